// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

// Shows the built-in help pages beside a list of topics. The page table feeds both the list and
// pagePath, which turns a topic into a resource path. List clicks, the Contents button and outside
// callers go through showTopic, while links and Back change the browser directly; sourceChanged
// then leads to syncList, so the highlighted row follows the page whichever way it was reached.
// The empty topic stands for the contents page.
const QList<HelpWindow::Page>& HelpWindow::pages()
{
    static const QList<Page> list = {
        {"", "Contents", ""},
        {"file", "File menu", "mnuFile"},
        {"edit", "Edit menu", "mnuEdit"},
        {"insert", "Insert menu", "mnuInsert"},
        {"format", "Format menu", "mnuFormat"},
        {"tools", "Tools menu", "mnuTools"},
        {"windows", "Windows menu", "mnuWindows"},
        {"help", "Help menu", "mnuHelp"},
        {"toolbar", "Toolbar, quick tags and context menu", "mnupopup"},
    };
    return list;
}

QString HelpWindow::pagePath(const QString& topic)
{
    // Only topics in the table become a file name: "file" gives ":/help/file.html". Unknown topics
    // get the index, and so does the empty one, which would otherwise match its own entry and give
    // ":/help/.html".
    for (const Page& p : pages())
        if (topic == QLatin1String(p.topic) && !topic.isEmpty())
            return QStringLiteral(":/help/%1.html").arg(topic);
    return QStringLiteral(":/help/index.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle("Tagloom Help");
    setWindowIcon(QIcon::fromTheme("tagloom", QIcon(":/icons/tagloom.svg")));
    resize(860, 620);

    m_topics = new QListWidget(this);
    m_topics->setObjectName("HelpTopics");
    m_topics->setMaximumWidth(240);
    for (const Page& p : pages()) {
        auto* item = new QListWidgetItem(QString::fromLatin1(p.title), m_topics);
        // The row carries its topic key, so handlers do not depend on the visible title or the row
        // number.
        item->setData(Qt::UserRole, QString::fromLatin1(p.topic));
    }
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("HelpText");
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    // The look every help page shares.
    m_browser->document()->setDefaultStyleSheet(
        "body { font-family: sans-serif; }\n"
        "h1 { font-size: 16pt; color: #000080; }\n"
        "h2 { font-size: 12pt; color: #000080; }\n"
        "td, th { padding: 3px 8px; vertical-align: top; }\n"
        "th { text-align: left; background: #c0c0c0; }\n"
        ".key { font-weight: bold; white-space: nowrap; }\n");

    auto* back = new QPushButton("&Back", this);
    back->setObjectName("HelpBack");
    auto* contents = new QPushButton("&Contents", this);
    contents->setObjectName("HelpContents");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("HelpClose");
    // There is no history yet; from here on backwardAvailable switches the button.
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* panes = new QHBoxLayout;
    panes->addWidget(m_topics);
    panes->addWidget(m_browser, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addLayout(panes, 1);

    connect(m_topics, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString()); });
    connect(m_topics, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(QString()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::syncList);
    // Comes last, since it needs the filled list and the browser.
    showTopic(QString());
}

void HelpWindow::showTopic(const QString& topic)
{
    const QUrl url(QStringLiteral("qrc") + pagePath(topic));
    // Asking for the page already shown does not load it again, so the reader keeps their place.
    if (m_browser->source() != url)
        m_browser->setSource(url);
    // Needed when the source did not change, since no signal arrives then and the highlight may
    // have been moved to another row.
    syncList();
}

void HelpWindow::syncList()
{
    const QString path = m_browser->source().path();
    for (int i = 0; i < m_topics->count(); ++i) {
        const QString topic = m_topics->item(i)->data(Qt::UserRole).toString();
        // The resource path without its colon equals the path of the qrc URL: ":/help/edit.html"
        // becomes "/help/edit.html". If no row matches, the highlight stays where it was.
        if (pagePath(topic).mid(1) == path) {
            // Keeps the list's signals silent while only the highlight moves.
            const QSignalBlocker block(m_topics);
            m_topics->setCurrentRow(i);
            return;
        }
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
