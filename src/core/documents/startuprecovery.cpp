// SPDX-License-Identifier: GPL-3.0-or-later
#include "startuprecovery.h"

#include "documentsstate.h"
#include "filewatcher.h"
#include "journalcadence.h"
#include "opensave.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Brings back unsaved work at start-up and then opens the files named on the command line.
// runStartupRecovery() adopts the orphaned entries, shows them in a modal dialog and acts on the
// choice; for Recover All it passes each entry to restoreEntry(), which fills a window and marks
// it modified. Only entries that were restored and written to the current journal are deleted. The
// file names it returns go to openCommandLineFiles(), which must run afterwards so that a
// recovered file is not opened a second time.
const QString CrLf = QStringLiteral("\r\n");

void tell(Session& s, const QString& prompt, int icon)
{
    s.shell().msgBox(prompt, Msg::OkOnly + icon, s.ApplicationTitle);
}

// The window for a recovered document: the active one while it is a fresh empty window
// (the first one after start-up), otherwise a new one.
DocumentWindow* windowForRecovery(Session& s)
{
    DocumentWindow* window = s.activeDocument();
    // Text, unsaved changes or a file name each rule the window out. As restoreEntry() marks its
    // window modified, the first entry can take the start-up window while the next one, even with
    // empty text, gets its own.
    if (window && window->textbox().length() == 0 && !s.hasUnsavedChanges(s.ActiveDocument) &&
        window->dialogcontrol().FileName.isEmpty())
        return window;
    if (s.appendDocument(QStringLiteral("Untitled ")) < 0)
        return nullptr;
    return s.activeDocument();
}

bool isSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Comparing absolute paths first also matches a file that no longer exists, for which
    // canonicalFilePath() returns an empty string.
    if (QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath())
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    // This finds the same file behind a symbolic link. The test for empty keeps two different
    // missing files from counting as equal.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

RecoveryForm::Row RecoveryForm::rowOf(const OrphanEntry& orphan)
{
    Row r;
    // The header could not be parsed, so the path of the entry file is the only thing left to
    // show; the size reads as zero because textBytes was never set.
    if (!orphan.readable) {
        r.caption = QStringLiteral("(unreadable entry)");
        r.file = orphan.path;
    } else {
        r.caption =
            orphan.entry.caption.trimmed().isEmpty() ? QStringLiteral("Untitled") : orphan.entry.caption.trimmed();
        r.file = orphan.entry.fileName;
    }
    r.changed = QLocale::system().toString(orphan.entry.changed, QLocale::ShortFormat);
    r.size = QLocale::system().formattedDataSize(orphan.entry.textBytes, 1, QLocale::DataSizeTraditionalFormat);
    return r;
}

void reportJournalUnavailable(Session& s, const QString& reason)
{
    tell(s, JournalCadence::unavailablePrompt(reason), Msg::Exclamation);
}

int restoreEntry(Session& s, const QString& entryPath)
{
    QString why;
    // The dialog worked from headers alone. The text is read and checked against its recorded
    // length only here, so an entry listed as readable can still fail.
    const std::optional<RecoveryEntry> entry = RecoveryFormat::load(entryPath, false, &why);
    if (!entry) {
        tell(s,
             QStringLiteral("The unsaved work kept in %1 cannot be recovered:%2%3%2It stays there for the next start.")
                 .arg(entryPath, CrLf, why),
             Msg::Exclamation);
        return -1;
    }
    s.controls().setEnabled("mnuSaveas", true);
    s.controls().setEnabled("mnuPrint", true);
    DocumentWindow* window = windowForRecovery(s);
    if (!window)
        return -1;
    const int index = s.indexOf(window);
    s.applyEditorFont(*window);
    window->textbox().setText(QString::fromUtf8(entry->text));
    window->dialogcontrol().FileName = entry->fileName;
    window->setCaption(entry->caption);
    EncodingDecision recovered;
    recovered.format = entry->format;
    recovered.reason = EncodingDecision::Reason::Recovered;
    s.subsystems().documents().setDecision(index, recovered);
    // The entry's word for which file its name meant: a save checks the path against it.
    s.subsystems().documents().setIdentity(index, entry->identity);
    // The recovered text differs from what was last saved, so the document must count as unsaved.
    // Otherwise the next collect() would remove its journal entry.
    s.setModified(index, true);
    // Watched from now on, against the file as it was when the work was kept, so a file
    // changed since then is reported and Save asks before writing over it. An entry that
    // records no stamp (written by an older build) is compared with the file as it is now.
    if (Document* document = s.table().at(index); document && !entry->fileName.isEmpty()) {
        FileWatcher& watcher = s.subsystems().fileWatcher();
        if (entry->stamp.known)
            watcher.track(*document, entry->stamp);
        else
            watcher.track(*document);
        watcher.checkAll();
    }
    if (!entry->fileName.isEmpty())
        s.controls().setEnabled("mnuSave", true);
    s.ShowDocumentCommands();
    return index;
}

QStringList runStartupRecovery(Session& s)
{
    RecoveryJournal& journal = s.subsystems().recoveryJournal();
    const std::vector<OrphanEntry> orphans = journal.adoptOrphans();
    // A journal that did not start has no root and adopts nothing, so it ends here without a
    // dialog.
    if (orphans.empty())
        return {};
    RecoveryForm& form = s.subsystems().recoveryForm();
    form.rows.clear();
    for (const OrphanEntry& o : orphans)
        form.rows.push_back(RecoveryForm::rowOf(o));
    // The form object is reused, so an earlier choice is reset. A dialog closed without a button
    // then counts as Later, which deletes nothing.
    form.choice = RecoveryForm::Choice::Later;
    form.setShown(true);
    s.shell().showForm(form, FormShow::Modal);

    QStringList recovered;
    // The choice is read right after showForm(), which relies on the modal call returning only
    // once the dialog is closed.
    switch (form.choice) {
    case RecoveryForm::Choice::Later:
        journal.releaseOrphans();
        break;
    case RecoveryForm::Choice::DiscardAll:
        journal.discardOrphans();
        break;
    case RecoveryForm::Choice::RecoverAll: {
        QStringList failed;
        for (const OrphanEntry& o : orphans) {
            const int index = restoreEntry(s, o.path);
            if (index < 0) {
                // Paths in failed are spared by discardOrphans() below, so these entries are
                // offered again at the next start.
                failed << o.path;
                continue;
            }
            // The recovered text is in this process's journal before the old entry goes.
            if (journal.isStarted() && !journal.writeNow(index))
                failed << o.path;
            // Listed even if the journal write failed, because the document is open all the same.
            // An entry that could not be restored never gets here, so its file can still be opened
            // from the command line. Untitled documents have no name to compare.
            if (!o.entry.fileName.isEmpty())
                recovered << o.entry.fileName;
        }
        // With three entries of which one failed, the other two are deleted and the folder of the
        // failed one is unlocked but kept.
        journal.discardOrphans(failed);
        break;
    }
    }
    return recovered;
}

void openCommandLineFiles(Session& s, const QStringList& files, const QStringList& recovered)
{
    for (const QString& file : files) {
        // Arguments may be relative to the current folder, so the path is made absolute for the
        // comparison and the message is not tied to how it was typed.
        const QString path = QFileInfo(file).absoluteFilePath();
        const auto same =
            std::find_if(recovered.begin(), recovered.end(), [&](const QString& r) { return isSameFile(r, path); });
        if (same != recovered.end()) {
            tell(s,
                 QStringLiteral("%1 was recovered with changes that were never saved, and that text is open.%2"
                                "The file on disk was not opened a second time: save the recovered document to "
                                "keep its text, or close it without saving to keep the file as it is.")
                     .arg(*same, CrLf),
                 Msg::Information);
            // Only this file is skipped; the remaining arguments are still opened.
            continue;
        }
        openFromCommandLine(s, file);
    }
}
