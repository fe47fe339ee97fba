// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "encodingfield.h"
#include "filedropfilter.h"
#include "masterform.h"
#include "mdistacking.h"
#include "scintillaeditbuffer.h"
#include "toolbarimage.h"
#include "toolbarstrip.h"
#include "tooltipstrip.h"
#include "twips.h"

#include "app/appcommands.h"
#include "app/contextmenu.h"
#include "app/controlname.h"
#include "app/menutable.h"
#include "app/quicktags.h"
#include "app/secondshortcuts.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "app/toolbarcommands.h"
#include "app/tooltipmodel.h"
#include "documents/filedrop.h"
#include "external/platformservices.h"
#include "interfaces/shell.h"
#include "search/searchstate.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget* greyStrip(const char* name, int heightTwips, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    w->setPalette(pal);
    w->setFixedHeight(Twips::toPxY(heightTwips));
    return w;
}

// A child window's system menu closes on Ctrl+W as well as Ctrl+F4; two actions on one key
// make Qt run neither, so the second key of File > Close is left to that entry alone.
void leaveSecondShortcutsToTheMenus(QMdiSubWindow* frame)
{
    QMenu* menu = frame->systemMenu();
    if (!menu)
        return;
    for (QAction* a : menu->actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        const auto taken = [](const QKeySequence& k) {
            for (const SecondShortcut& s : secondShortcuts())
                if (k == QKeySequence(s.key))
                    return true;
            return false;
        };
        if (keys.removeIf(taken) > 0)
            a->setShortcuts(keys);
    }
}

// The geometry a document window got from its load steps, while it still has it.
constexpr char LoadGeometry[] = "tagloomLoadGeometry";

} // namespace

MainWindow::MainWindow(Session& session, int screenWidthTwips) : m_session(session)
{
    setObjectName("MDIForm1");
    setWindowTitle(session.VersionTitle.isEmpty() ? QStringLiteral("Tagloom") : session.VersionTitle);
    setWindowIcon(QIcon::fromTheme("tagloom", QIcon(":/icons/tagloom.svg")));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new ToolbarStrip(screenWidthTwips, central);
    const int screenWidthPx = Twips::toPxX(screenWidthTwips);
    m_tooltipStrip = new TooltipStrip(session.Slogan, screenWidthPx, central);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName("MDIClient");
    m_mdi->viewport()->installEventFilter(this);
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    m_statusStrip = greyStrip("Picture3", 315, central);
    m_statusbar = new QLabel(m_statusStrip);
    m_statusbar->setObjectName("Statusbar");
    m_statusbar->setTextFormat(Qt::PlainText);
    m_statusbar->setGeometry(Twips::rect(60, 30, 6615, 225));
    new EncodingField(m_statusStrip, session.controls());

    column->addWidget(m_toolbar);
    column->addWidget(m_tooltipStrip);
    column->addWidget(m_mdi, 1);
    column->addWidget(m_statusStrip);
    setCentralWidget(central);

    buildMenus();
    for (int i = 0; i < 17; ++i)
        applyControlState(arrayName("Thebutton", i));
    for (int i = 0; i < 10; ++i)
        applyControlState(arrayName("Thebutton2", i));
    connect(&session.controls(), &ControlStates::stateChanged, this, &MainWindow::applyControlState);

    MdiStacking::of(m_mdi);  // before the window's own handler: it sees activations first
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowActivated);
    connect(&session.table(), &DocumentTable::opened, this, [this] { updateTitle(); });
    connect(&session.table(), &DocumentTable::closed, this, [this](Document& closing) { updateTitle(&closing); });
    connect(&session, &Session::activeDocumentChanged, this, [this] { updateTitle(); });
    connect(m_toolbar, &ToolbarStrip::imageClicked, this, &MainWindow::onImageClicked);
    connect(m_toolbar, &ToolbarStrip::quickTagClicked, this,
            [this](int i) { m_session.commands().run(arrayName("Thebutton2", i)); });
    QLineEdit* utility = m_toolbar->utility();
    session.subsystems().toolbarFocus().focusUtility = [utility] { utility->setFocus(Qt::OtherFocusReason); };
    connectTooltip();
    installPlatformServices(session);

    // Files dropped anywhere on the window open as documents.
    m_fileDrops = new FileDropFilter([this](const QStringList& paths) { openDroppedFiles(m_session, paths); }, this);
    m_fileDrops->watch(this);
    m_fileDrops->watch(m_mdi->viewport());
}

MainWindow::~MainWindow()
{
    // The child windows outlive this part of the window while they are torn down: none of
    // their signals (a document window's activation as it closes) may reach it any more.
    m_mdi->disconnect(this);
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (QWidget* content = sub->widget())
            content->disconnect(this);
    m_toolbar->disconnect(this);
    m_tooltipStrip->disconnect(this);
    m_session.subsystems().tooltip().disconnect(this);
    m_session.controls().disconnect(this);
    m_session.table().disconnect(this);
    m_session.disconnect(this);
}

void MainWindow::connectTooltip()
{
    TooltipModel& tip = m_session.subsystems().tooltip();
    const ToolbarLayout& layout = m_toolbar->layout();
    connect(m_toolbar, &ToolbarStrip::imageHovered, this, [this, &tip, &layout](int i) {
        const QString text = QString::fromLatin1(toolbarImage(i).tooltip);
        tip.controlMoved(text, layout.imageLeft[size_t(i)], m_tooltipStrip->textWidthTwips(text));
    });
    connect(m_toolbar, &ToolbarStrip::quickTagHovered, this, [this, &tip, &layout](int i) {
        const QString text = quickTag(i).tooltip;
        tip.controlMoved(text, layout.quickTagLeft[size_t(i)], m_tooltipStrip->textWidthTwips(text));
    });
    connect(m_toolbar, &ToolbarStrip::stripHovered, this, [&tip] { tip.hide(); });
    connect(m_tooltipStrip, &TooltipStrip::hovered, this, [&tip] { tip.hide(); });
    QTimer* timer1 = m_toolbar->timer1();
    QTimer* timer2 = m_toolbar->timer2();
    connect(timer1, &QTimer::timeout, this, [&tip] { tip.timer1Tick(); });
    connect(timer2, &QTimer::timeout, this, [&tip] { tip.timer2Tick(); });
    // The timers follow the model: Timer1 runs on while on, Timer2 starts anew at each switch-on.
    auto timer2Starts = std::make_shared<int>(tip.timer2Starts());
    connect(&tip, &TooltipModel::changed, this, [this, &tip, timer1, timer2, timer2Starts] {
        if (!tip.timer1On())
            timer1->stop();
        else if (!timer1->isActive())
            timer1->start();
        if (!tip.timer2On()) {
            timer2->stop();
        } else if (*timer2Starts != tip.timer2Starts() || !timer2->isActive()) {
            *timer2Starts = tip.timer2Starts();
            timer2->start();
        }
        m_tooltipStrip->showTooltip(tip.visible(), tip.left(), tip.width(), tip.caption());
    });
}

void MainWindow::buildMenus()
{
    QSet<QString> menus;
    for (const MenuEntry& e : menuTable())
        if (!e.parent.isEmpty())
            menus.insert(e.parent);

    for (const MenuEntry& e : menuTable()) {
        QMenu* parent = m_menus.value(e.parent);
        if (e.isSeparator()) {
            if (parent)
                parent->addSeparator();
            continue;
        }
        m_parents.insert(e.name, e.parent);
        m_children[e.parent] << e.name;
        QAction* action = nullptr;
        if (menus.contains(e.name)) {
            QMenu* m = parent ? parent->addMenu(e.caption)
                              : (e.name == QLatin1String("mnupopup") ? new QMenu(e.caption, this)
                                                                     : menuBar()->addMenu(e.caption));
            m->setObjectName(e.name);
            m_menus.insert(e.name, m);
            action = m->menuAction();
            const QString name = e.name;
            connect(m, &QMenu::aboutToShow, this, [this, name] {
                m_session.commands().run(name);
                if (name == QLatin1String("mnuWindows"))
                    fillWindowList();
            });
        } else {
            action = new QAction(e.caption, this);
            if (!e.shortcut.isEmpty())
                action->setShortcut(QKeySequence(e.shortcut));
            if (parent)
                parent->addAction(action);
            const QString name = e.name;
            connect(action, &QAction::triggered, this, [this, name] { m_session.commands().run(name); });
        }
        action->setObjectName(e.name);
        m_actions.insert(e.name, action);
        // Shortcuts work whether or not a menu shows: every entry is also an action of the window.
        if (!menus.contains(e.name) && !e.shortcut.isEmpty())
            addAction(action);
    }
    for (const MenuEntry& e : menuTable())
        if (!e.isSeparator())
            applyActionState(e.name);
    addSecondShortcuts();
}

// Second keys are actions of the window outside every menu, so the menus show the entries'
// own keys; each is on exactly while its entry is, so a key of an entry that is off goes on
// to the text box as it did before.
void MainWindow::addSecondShortcuts()
{
    auto follow = [this](QAction* entry, const QString& key, const std::function<void()>& run) {
        auto* second = new QAction(this);
        second->setObjectName(entry->objectName() + QStringLiteral(" ") + key);
        second->setShortcut(QKeySequence(key));
        second->setEnabled(entry->isEnabled());
        connect(entry, &QAction::enabledChanged, second, &QAction::setEnabled);
        connect(second, &QAction::triggered, this, run);
        addAction(second);
    };
    for (const SecondShortcut& s : secondShortcuts())
        if (QAction* entry = m_actions.value(s.entry))
            follow(entry, s.key, [entry] { entry->trigger(); });
    if (QAction* search = m_actions.value("mnuSearch"))
        follow(search, QString::fromLatin1(FindNextAgainKey), [this] { runFindNextAgain(m_session); });
}

bool MainWindow::effectivelyEnabled(const QString& name) const
{
    for (QString n = name; !n.isEmpty(); n = m_parents.value(n))
        if (!m_session.controls().isEnabled(n))
            return false;
    return true;
}

void MainWindow::applyActionState(const QString& name)
{
    QAction* a = m_actions.value(name);
    if (!a)
        return;
    const ControlStates::State s = m_session.controls().state(name);
    if (name.startsWith(QLatin1String("mnuLastFile(")))
        a->setText(QString(s.caption).replace(QLatin1Char('&'), QLatin1String("&&")));  // a path, shown as it is
    else if (!m_menus.contains(name))
        a->setText(s.caption);
    a->setVisible(s.visible);
    // An entry runs, by menu or shortcut, only while it and every menu above it are enabled.
    a->setEnabled(effectivelyEnabled(name));
    for (const QString& child : m_children.value(name))
        applyActionState(child);
}

void MainWindow::applyControlState(const QString& name)
{
    if (m_actions.contains(name)) {
        applyActionState(name);
        return;
    }
    const ControlStates::State s = m_session.controls().state(name);
    if (QWidget* w = findChild<QWidget*>(name)) {
        w->setVisible(s.visible);
        w->setEnabled(s.enabled);
    }
}

void MainWindow::fillWindowList()
{
    QMenu* windows = m_menus.value("mnuWindows");
    for (QAction* a : m_windowListActions) {
        windows->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> list = m_mdi->subWindowList();
    if (list.isEmpty())
        return;
    m_windowListActions << windows->addSeparator();
    int n = 1;
    for (QMdiSubWindow* sub : list) {
        QString title = sub->windowTitle().trimmed();
        if (title.isEmpty())
            title = sub->windowTitle();
        // A path's "&" is shown as it is, not taken as the entry's access key.
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(n++).arg(title));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        m_windowListActions << a;
    }
}

Masterform* MainWindow::createDocumentWindow()
{
    auto* form = new Masterform(m_session);
    QMdiSubWindow* frame = m_mdi->addSubWindow(form);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    leaveSecondShortcutsToTheMenus(frame);
    form->attachTo(frame);
    frame->setWindowTitle(form->caption());
    connect(form, &Masterform::captionChanged, this, [this] { updateTitle(); });
    frame->setWindowIcon(form->windowIcon());
    m_fileDrops->watch(form->editor());
    m_fileDrops->watch(form->editor()->viewport());
    connect(form, &Masterform::textboxRightClicked, this, [this](const QPoint& at) {
        if (contextMenuOpensOn(m_session, MouseButton::Right))
            contextMenu()->popup(at);
    });
    connect(form, &Masterform::textboxMouseMoved, this, [this] {
        m_session.hideTooltip();
    });
    const QRect load = documentLoadGeometry();
    frame->setGeometry(load);
    frame->setProperty(LoadGeometry, load);
    frame->show();
    form->focusTextbox();
    return form;
}

// Load steps: at the frame's top left, the screen's width, its height less 1965 twips;
// kept inside the MDI area so the window's edges stay in reach.
QRect MainWindow::documentLoadGeometry() const
{
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    const QSize area = m_mdi->viewport()->size();
    int w = screen.width();
    int h = screen.height() - Twips::toPxY(1965);
    if (area.width() > 100 && area.height() > 100) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
    }
    return QRect(0, 0, std::max(w, 200), std::max(h, 150));
}

// The window manager maximizes the main window after it shows, so pages opened at start-up
// were sized for the smaller area: windows still at their load geometry take the new one.
// A window the user (or Cascade, Tile) moved or sized keeps what it has.
void MainWindow::followAreaSize()
{
    const QRect load = documentLoadGeometry();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        const QVariant was = sub->property(LoadGeometry);
        if (!was.isValid() || sub->isMaximized() || sub->isMinimized())
            continue;
        if (sub->geometry() != was.toRect()) {
            sub->setProperty(LoadGeometry, QVariant());
            continue;
        }
        sub->setGeometry(load);
        sub->setProperty(LoadGeometry, load);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_mdi && watched == m_mdi->viewport())
        followAreaSize();
    return QMainWindow::eventFilter(watched, event);
}

QMdiSubWindow* MainWindow::addChildWindow(QWidget* content)
{
    QMdiSubWindow* frame = m_mdi->addSubWindow(content);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    leaveSecondShortcutsToTheMenus(frame);
    frame->show();
    return frame;
}

QWidget* MainWindow::activeChild() const
{
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* window)
{
    updateTitle();
    if (!window)
        return;
    if (auto* form = qobject_cast<Masterform*>(window->widget())) {
        m_session.documentActivated(*form);
    }
}

// The frame's caption, followed by the active document's as a desktop's window list and
// task bar show it: "Tagloom v4.0 - [/web/index.htm]". The active document is the one
// activated last, also while a dialog or message box has the activation.
void MainWindow::updateTitle(const Document* closing)
{
    QString title = m_session.VersionTitle;
    const Document* active = m_session.activeDocumentEntry();
    auto* form = active && active != closing ? dynamic_cast<Masterform*>(&active->window()) : nullptr;
    if (form) {
        const QString caption = form->caption().trimmed();
        if (!caption.isEmpty())
            title += QStringLiteral(" - [") + caption + QLatin1Char(']');
    }
    setWindowTitle(title);
}

void MainWindow::onImageClicked(int index)
{
    m_toolbar->image(index)->showNormalPicture();
    m_session.shell().processPendingEvents();
    m_session.commands().run(arrayName("Thebutton", index));
    m_session.hideTooltip();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (runMainWindowClose(m_session))
        event->accept();
    else
        event->ignore();
}
