// SPDX-License-Identifier: GPL-3.0-or-later
#include "findinfilespanel.h"

#include "site/pageopener.h"
#include "site/sitefiles.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "documents/documentsstate.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Searches a folder's files from a dock panel and lists the hits as a tree, one row per file with
// its hits below. startSearch() turns the input fields into a request for m_search, whose found
// signal brings batches of files to addFiles() and whose finished signal brings the summary to
// onFinished(). The rows hold only indexes into m_files, so the tree and m_files must be filled
// and cleared together. openItem() and checkedChanges() use these indexes to get from a row back
// to its hits.
constexpr int FileRole = Qt::UserRole;     // index into the results' files
constexpr int HitRole = Qt::UserRole + 1;  // index into that file's hits; -1 on a file's row

// Joins a number, with English digit grouping, and the fitting noun: 1 gives "1 hit", 1200 gives
// "1,200 hits" and 0 gives "0 hits".
QString count(qsizetype n, const char* one, const char* many)
{
    return QLocale(QLocale::English).toString(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// A line as the results show it: tabs and line breaks as blanks, so a row stays one line.
QString oneLine(QString text)
{
    // Each character is replaced by one blank, so a CR LF pair becomes two and the length stays
    // the same.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

} // namespace

FindInFilesPanel::FindInFilesPanel(Session& session, QWidget* parent)
    : QDockWidget(QStringLiteral("Find in Files"), parent), m_session(session)
{
    setObjectName("findInFilesPanel");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    auto* form = new QFormLayout;
    m_pattern = new QLineEdit(body);
    m_pattern->setObjectName("siteFindText");
    m_replaceWith = new QLineEdit(body);
    m_replaceWith->setObjectName("siteReplaceText");
    m_folderBox = new QLineEdit(body);
    m_folderBox->setObjectName("siteFindFolder");
    m_patterns = new QLineEdit(FilePatterns::defaultPatterns(), body);
    m_patterns->setObjectName("siteFindPatterns");
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd:"), body);
    // A label's access key works only through its buddy: here Alt+N moves the focus to the text
    // field.
    findLabel->setBuddy(m_pattern);
    m_replaceLabel = new QLabel(QStringLiteral("Rep&lace with:"), body);
    m_replaceLabel->setBuddy(m_replaceWith);
    auto* folderLabel = new QLabel(QStringLiteral("F&older:"), body);
    folderLabel->setBuddy(m_folderBox);
    auto* patternsLabel = new QLabel(QStringLiteral("File &patterns:"), body);
    patternsLabel->setBuddy(m_patterns);
    form->addRow(findLabel, m_pattern);
    form->addRow(m_replaceLabel, m_replaceWith);
    form->addRow(folderLabel, m_folderBox);
    form->addRow(patternsLabel, m_patterns);
    column->addLayout(form);

    // Access keys kept clear of the menu bar's (F, E, I, M, T, W, H).
    auto* row = new QHBoxLayout;
    m_matchCase = new QCheckBox(QStringLiteral("Match &Case"), body);
    m_matchCase->setObjectName("siteMatchCase");
    m_wholeWord = new QCheckBox(QStringLiteral("Whole Wo&rd"), body);
    m_wholeWord->setObjectName("siteWholeWord");
    m_regex = new QCheckBox(QStringLiteral("Regular E&xpression"), body);
    m_regex->setObjectName("siteRegex");
    m_find = new QPushButton(QStringLiteral("Fin&d"), body);
    m_find->setObjectName("siteFindButton");
    m_find->setDefault(true);
    m_stop = new QPushButton(QStringLiteral("&Stop"), body);
    m_stop->setObjectName("siteStopButton");
    // startSearch() enables this button and onFinished() disables it again; the Find button runs
    // the opposite way.
    m_stop->setEnabled(false);
    m_apply = new QPushButton(QStringLiteral("Replace Chec&ked"), body);
    m_apply->setObjectName("siteReplaceButton");
    m_apply->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(m_matchCase), static_cast<QWidget*>(m_wholeWord),
                       static_cast<QWidget*>(m_regex)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(m_find);
    row->addWidget(m_stop);
    row->addWidget(m_apply);
    column->addLayout(row);

    m_progress = new QProgressBar(body);
    m_progress->setObjectName("siteFindProgress");
    m_progress->setTextVisible(false);
    m_progress->hide();
    column->addWidget(m_progress);
    m_results = new QTreeWidget(body);
    m_results->setObjectName("siteFindResults");
    m_results->setHeaderLabels({QStringLiteral("File, line:column"), QStringLiteral("Text"), QStringLiteral("Change")});
    m_results->setUniformRowHeights(true);
    m_results->header()->setStretchLastSection(true);
    column->addWidget(m_results, 1);
    m_status = new QLabel(body);
    m_status->setObjectName("siteFindStatus");
    m_status->setTextFormat(Qt::PlainText);
    column->addWidget(m_status);
    setWidget(body);

    connect(m_pattern, &QLineEdit::returnPressed, this, &FindInFilesPanel::startSearch);
    connect(m_find, &QPushButton::clicked, this, &FindInFilesPanel::startSearch);
    connect(m_stop, &QPushButton::clicked, this, &FindInFilesPanel::stopSearch);
    // The panel itself changes no file on this click; checkedChanges() tells which hits are to be
    // replaced.
    connect(m_apply, &QPushButton::clicked, this, &FindInFilesPanel::replaceRequested);
    connect(m_results, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openItem(item); });
    connect(&m_search, &SiteSearch::found, this, &FindInFilesPanel::addFiles);
    connect(&m_search, &SiteSearch::progress, this, [this](int done, int total) {
        // A range of 0 to 0 would show the busy bar, so the maximum is kept at 1 or more even when
        // the total is 0.
        m_progress->setRange(0, std::max(total, 1));
        m_progress->setValue(done);
    });
    connect(&m_search, &SiteSearch::finished, this, &FindInFilesPanel::onFinished);
}

void FindInFilesPanel::showFor(bool replace, const QString& folder)
{
    m_replace = replace;
    setWindowTitle(replace ? QStringLiteral("Replace in Files") : QStringLiteral("Find in Files"));
    m_replaceLabel->setVisible(replace);
    m_replaceWith->setVisible(replace);
    m_apply->setVisible(replace);
    m_results->setColumnHidden(2, !replace);
    // A folder already in the box is kept while results are listed, so that it still fits them. It
    // is replaced when the box is empty or the tree has no rows, but not during a search.
    if (!isSearching() && (m_folderBox->text().isEmpty() || m_results->topLevelItemCount() == 0))
        m_folderBox->setText(QDir::toNativeSeparators(folder));
    // A selection of one line in the active page is what the user wants to find.
    if (EditBuffer* box = m_session.openDocument(m_session.ActiveDocument)
                              ? &m_session.openDocument(m_session.ActiveDocument)->textbox()
                              : nullptr) {
        // A selection of 200 characters or more, or one with a line feed, is passed over, and the
        // field keeps its earlier text.
        const QString selected = box->selLength() > 0 && box->selLength() < 200 ? box->selText() : QString();
        if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')))
            m_pattern->setText(selected);
    }
    show();
    raise();
    m_pattern->setFocus(Qt::ShortcutFocusReason);
    m_pattern->selectAll();
}

bool FindInFilesPanel::isSearching() const
{
    return m_search.isRunning();
}

// Drops everything that belongs to one search, and disables replacing because no hits are left to
// apply.
void FindInFilesPanel::clearResults()
{
    m_results->clear();
    m_files.clear();
    m_windowTexts.clear();
    m_apply->setEnabled(false);
}

void FindInFilesPanel::setStatus(const QString& text)
{
    m_status->setText(text);
}

void FindInFilesPanel::startSearch()
{
    // Return in the text field still leads here while the Find button is disabled, so a second
    // start has to be stopped at this point.
    if (isSearching())
        return;
    clearResults();
    SiteSearchRequest r;
    r.folder = QDir::fromNativeSeparators(m_folderBox->text().trimmed());
    // An empty folder stays empty, since the result of absoluteFilePath() is undefined for an
    // empty path.
    if (!r.folder.isEmpty())
        r.folder = QFileInfo(r.folder).absoluteFilePath();
    r.patterns = m_patterns->text();
    r.options = {m_pattern->text(), m_matchCase->isChecked(), m_wholeWord->isChecked(), m_regex->isChecked()};
    // The hidden field may still hold text from an earlier replace, which a plain find must not
    // pass on.
    r.replaceWith = m_replace ? m_replaceWith->text() : QString();
    r.guesser = m_session.subsystems().documents().guesser;
    // Open pages are searched as their windows hold them, saved or not.
    for (DocumentWindow* w : m_session.openDocuments()) {
        const QString file = w->dialogcontrol().FileName;
        // A page without a file name has no path to serve as its key, so it is left out.
        if (!file.isEmpty())
            r.openTexts.insert(QFileInfo(file).absoluteFilePath(), w->textbox().text());
    }
    m_windowTexts = r.openTexts;
    // shownPath() works from this copy, because the user may edit the folder box while hits are
    // still coming in.
    m_folder = r.folder;
    m_status->setText(QStringLiteral("Searching..."));
    // An empty range shows a busy bar until the first progress signal brings a total.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_find->setEnabled(false);
    m_stop->setEnabled(true);
    // The buttons and the bar are set before this call, so a finished signal sent from within
    // start() would still put them back correctly.
    m_search.start(r);
}

void FindInFilesPanel::stopSearch()
{
    // The controls are put back in onFinished(), not here, and the hits found so far stay listed.
    m_search.cancel();
}

QString FindInFilesPanel::shownPath(const QString& path) const
{
    // With the folder /site, the file /site/news/a.htm is shown as news/a.htm, using the
    // platform's separators.
    return QDir::toNativeSeparators(QDir(m_folder).relativeFilePath(path));
}

void FindInFilesPanel::addFiles(const QList<FileHits>& files)
{
    const Qt::ItemFlags checkable = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    for (const FileHits& f : files) {
        // Counts on over all batches: with 3 files already stored, the first file of the next
        // batch gets index 3.
        const int index = int(m_files.size());
        m_files.push_back(f);
        auto* file = new QTreeWidgetItem(m_results);
        file->setText(0, shownPath(f.path) + QStringLiteral("  (") + count(f.hits.size(), "hit", "hits")
                             + (f.fromWindow ? QStringLiteral(", as its window holds it)") : QStringLiteral(")")));
        file->setToolTip(0, f.path);
        file->setData(0, FileRole, index);
        file->setData(0, HitRole, -1);
        if (m_replace) {
            // The automatic third state makes the file's box follow its hits, showing partly
            // checked when they differ, and a click on it sets all of them.
            file->setFlags(checkable | Qt::ItemIsAutoTristate);
            file->setCheckState(0, Qt::Checked);
        }
        for (qsizetype h = 0; h < f.hits.size(); ++h) {
            const TextHit& hit = f.hits[h];
            auto* item = new QTreeWidgetItem(file);
            item->setText(0, QStringLiteral("%1:%2").arg(hit.line).arg(hit.column));
            item->setText(1, oneLine(hit.lineText));
            if (m_replace) {
                item->setText(2, oneLine(hit.matched) + QStringLiteral("  \u2192  ") + oneLine(hit.replacement));
                item->setFlags(checkable);
                // Every change starts out checked, so the user unticks what should stay as it is.
                item->setCheckState(0, Qt::Checked);
            }
            item->setData(0, FileRole, index);
            item->setData(0, HitRole, int(h));
        }
        file->setExpanded(true);
    }
    // Gives the keyboard a row to start from, but only once, so later batches do not move the
    // user's current row.
    if (m_results->currentItem() == nullptr && m_results->topLevelItemCount() > 0)
        m_results->setCurrentItem(m_results->topLevelItem(0));
}

void FindInFilesPanel::onFinished(const SiteSearchSummary& s)
{
    m_progress->hide();
    m_find->setEnabled(true);
    m_stop->setEnabled(false);
    // An error text takes the place of the whole summary; hits that were already listed stay in
    // the tree.
    if (!s.error.isEmpty()) {
        m_status->setText(s.error);
    } else {
        QStringList parts;
        // For 3 hits in one of 1200 files the line reads "3 hits in 1 file of 1,200 files
        // searched", and the parts below are added only where they apply.
        parts << count(s.hits, "hit", "hits") + QStringLiteral(" in ") + count(s.filesWithHits, "file", "files")
                     + QStringLiteral(" of ") + count(s.files, "file", "files") + QStringLiteral(" searched");
        if (s.binary > 0)
            parts << count(s.binary, "binary file", "binary files") + QStringLiteral(" skipped");
        if (!s.tooLarge.isEmpty())
            parts << count(s.tooLarge.size(), "file", "files") + QStringLiteral(" too large to search skipped");
        if (!s.unreadable.isEmpty())
            parts << QStringLiteral("unreadable: ") + s.unreadable.join(QStringLiteral("; "));
        // The number is written out here and does not come from the summary, so it must be kept
        // equal to the search's own limit.
        if (s.truncated)
            parts << QStringLiteral("the results stop at the first %1 hits").arg(QLocale(QLocale::English).toString(100000));
        if (s.cancelled)
            parts << QStringLiteral("stopped");
        m_status->setText(parts.join(QStringLiteral(", ")) + QLatin1Char('.'));
    }
    // A stopped search counts too: the files found before the stop can be replaced in.
    m_apply->setEnabled(m_replace && !m_files.isEmpty());
    emit searchFinished(s);
}

void FindInFilesPanel::openItem(QTreeWidgetItem* item)
{
    const int file = item->data(0, FileRole).toInt();
    // A file's row holds -1, which becomes 0, so activating it opens the file's first hit.
    const int hit = std::max(item->data(0, HitRole).toInt(), 0);
    if (file < 0 || file >= m_files.size() || m_files[file].hits.isEmpty())
        return;
    const FileHits& f = m_files[file];
    // The index is held within the list: with 4 hits, an index of 7 would give the last one, 3.
    const TextHit& h = f.hits[std::min<qsizetype>(hit, f.hits.size() - 1)];
    if (!PageOpener::showAt(m_session, f.path, h.offset, h.length))
        m_status->setText(QStringLiteral("%1 could not be opened.").arg(f.path));
}

// In find mode the rows have no check state, which reads as unchecked, so the result is empty.
QList<FileHits> FindInFilesPanel::checkedChanges() const
{
    QList<FileHits> out;
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* file = m_results->topLevelItem(i);
        // This is a copy, so cutting down its hits below leaves m_files complete for the other
        // rows.
        FileHits chosen = m_files[file->data(0, FileRole).toInt()];
        QList<TextHit> hits;
        // The hits' own boxes decide, not the file's, which may be only partly checked. The chosen
        // hits keep the order of the tree.
        for (int k = 0; k < file->childCount(); ++k)
            if (file->child(k)->checkState(0) == Qt::Checked)
                hits << chosen.hits[file->child(k)->data(0, HitRole).toInt()];
        // A file with no checked hit is left out, so each entry returned has at least one change.
        if (hits.isEmpty())
            continue;
        chosen.hits = hits;
        out << chosen;
    }
    return out;
}
