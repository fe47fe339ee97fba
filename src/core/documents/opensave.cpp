// SPDX-License-Identifier: GPL-3.0-or-later
#include "opensave.h"

#include "charsets.h"
#include "convertedtext.h"
#include "documentsstate.h"
#include "documentstream.h"
#include "fileidentity.h"
#include "filestamp.h"
#include "filewatcher.h"
#include "finallineend.h"
#include "recoveryjournal.h"

#include "app/controlname.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString Error = QStringLiteral("error");
const QString OpenFilter = QStringLiteral("HTML(*.htm)|*.htm|Text(*.txt|*.txt");
const QString SaveFilter = QStringLiteral("HTML(*.htm)|*.htm");
const QString Blanks = QStringLiteral("   ");
const QString CrLf = QStringLiteral("\r\n");

void enableSaveAsAndPrint(Session& s)
{
    s.controls().setEnabled("mnuSaveas", true);
    s.controls().setEnabled("mnuPrint", true);
}

// Open and the recent entries: a window of its own for the file unless the active document
// is still empty; then pending events run so that the table points at that window.
void prepareWindow(Session& s)
{
    EditBuffer* text = s.activeText();
    if (text && text->length() > 0)
        s.appendDocument(QStringLiteral("Untitled "));
    s.shell().processPendingEvents();
}

void tell(Session& s, const QString& prompt, int icon = Msg::NoIcon)
{
    s.shell().msgBox(prompt, Msg::OkOnly + icon, s.ApplicationTitle);
}

// Reads a file, with the busy pointer up meanwhile (a large page takes a moment).
DocumentFile::ReadResult readFile(Session& s, const QString& path)
{
    s.shell().setBusyPointer(true);
    DocumentFile::ReadResult read =
        DocumentFile::read(path, s.subsystems().documents().maxOpenBytes(), s.subsystems().documents().guesser);
    s.shell().setBusyPointer(false);
    return read;
}

// Puts the file's text into the active child window's text box as read, unchanged since.
// The text goes from the file to the box in pieces, with no copy of all of it on the way.
bool showFileText(Session& s, const DocumentFile::ReadResult& read)
{
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box)
        return false;
    s.shell().setBusyPointer(true);
    bool transferred = true;
    if (read.ok)
        box->setTextUtf8(read.utf8Size, [&](const EditBuffer::Utf8Sink& sink) { transferred = DocumentFile::transfer(read, sink); });
    else
        box->setText(QString());
    s.shell().setBusyPointer(false);
    if (!transferred) {
        box->setText(QString());
        tell(s, QStringLiteral("Cannot open %1:%2%3").arg(read.file->fileName(), CrLf, read.file->errorString()),
             Msg::Exclamation);
    }
    box->setSavePoint();
    s.subsystems().documents().setDecision(s.ActiveDocument, read.ok ? read.decision : EncodingDecision{});
    return true;
}

// The text a save writes: a closing window's own text, otherwise the active child window's
// text box (none while the frames designer is in front). A document is never written with
// another window's text.
EditBuffer* textToSave(Session& s, DocumentWindow& window, const SaveTarget& target)
{
    if (target.closing)
        return &window.textbox();
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box)
        return nullptr;
    return &window.textbox();
}

// A converted encoding that cannot hold the text stops the save: the user learns the first
// character it cannot hold, and where, and may save as UTF-8 instead (format then says so).
bool convertedEncodingHolds(Session& s, const EditBuffer& box, const QString& path, FileFormat& format)
{
    QString text = box.text();
    if (format.bareLineFeeds)
        text.replace(CrLf, QStringLiteral("\n"));
    const qsizetype at = ConvertedText::encode(text, format).firstUnheld;
    if (at < 0)
        return true;
    const char32_t code = QStringView(text).mid(at).toUcs4().value(0);
    qsizetype line = 1;
    for (qsizetype i = 0; i < at; ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++line;
    const QString character = QString::fromUcs4(&code, 1);
    const int answer = s.shell().msgBox(
        QStringLiteral("%1 cannot be saved as %2: it cannot hold the character \"%3\" (U+%4) in line %5, nor "
                       "perhaps others after it.%6Save it as UTF-8 instead, which holds every character? (No "
                       "writes nothing.)")
            .arg(path, Charsets::displayName(format), character,
                 QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper())
            .arg(line)
            .arg(CrLf),
        Msg::YesNo + Msg::Exclamation, s.ApplicationTitle);
    if (answer != Msg::Yes)
        return false;
    FileFormat utf8;
    utf8.bareLineFeeds = format.bareLineFeeds;
    format = utf8;
    return true;
}

struct Written {
    bool ok = false;
    DocumentFile::WriteResult result;
    bool inPlace = false;   // the file was written in place: a failure may have cut it short
    bool journaled = false; // the recovery journal held the text before
    bool declined = false;  // the encoding cannot hold the text and the user kept it unsaved
};

// Takes the text, writes it in the document's format (with a final line end when it lacks
// one), and marks what was written as saved. When the format cannot hold the text, the user
// is told that it goes out as UTF-8.
Written writeDocument(Session& s, DocumentWindow& window, const SaveTarget& target, const QString& path)
{
    Written w;
    EditBuffer* box = textToSave(s, window, target);
    if (!box) {
        w.result.failure = DocumentFile::WriteResult::Failure::Unreachable;
        w.result.reason = QStringLiteral("There is no document text to save: the active window is not a "
                                         "document window.");
        return w;
    }
    DocumentsState& state = s.subsystems().documents();
    const FileFormat asked = state.formatOf(target.index);
    bool holds = true;
    if (asked.encoding == FileFormat::Encoding::Windows1252) {
        DocumentStream::Windows1252Check check;
        box->readTextUtf8([&check](const char* data, qsizetype size) { check.feed(data, size); });
        holds = check.holds();
    }
    bool fellBack = false;
    FileFormat format = formatToWrite(asked, holds, &fellBack);
    if (asked.encoding == FileFormat::Encoding::Other && !convertedEncodingHolds(s, *box, path, format)) {
        w.declined = true;
        return w;
    }
    if (fellBack)
        tell(s,
             QStringLiteral("%1 holds characters that its encoding, Windows-1252, cannot store.%2"
                            "It is saved as UTF-8, so that every character is kept.")
                 .arg(path, CrLf),
             Msg::Information);
    // The line end goes in as CR LF, the text's own form; the encoder writes it as the file's.
    const int length = box->length();
    const QByteArray lineEnd =
        needsFinalLineEnd(box->textRange(std::max(0, length - 1), std::min(length, 1))) ? QByteArray("\r\n") : QByteArray();
    // A writable file in a folder that cannot be written can only be written in place, which
    // a failure part way cuts short: the journal holds the text first.
    w.inPlace = DocumentFile::needsWriteInPlace(path);
    if (w.inPlace)
        w.journaled = s.subsystems().recoveryJournal().writeNow(target.index);
    s.shell().setBusyPointer(true);
    // From the box's own bytes, encoded a piece at a time, into the file.
    w.result = DocumentFile::write(
        path,
        [&](const DocumentStream::Sink& sink) {
            DocumentStream::Encoder encoder(format, sink);
            box->readTextUtf8([&encoder](const char* data, qsizetype size) { encoder.feed(data, size); });
            encoder.feed(lineEnd.constData(), lineEnd.size());
            encoder.finish();
        },
        state.writer(), w.inPlace);
    s.shell().setBusyPointer(false);
    if (!w.result.ok())
        return w;
    box->setSavePoint();
    state.setFormat(target.index, format);
    state.setIdentity(target.index, FileIdentity::of(path));
    s.subsystems().recoveryJournal().forget(target.index);
    // What was written is Tagloom's own: the watcher does not take it for another program's.
    // (Save As has named the window's new path already, so the watch moves there.)
    if (Document* document = s.table().at(target.index))
        s.subsystems().fileWatcher().track(*document);
    w.ok = true;
    return w;
}

QString failedSaveText(const QString& path, const Written& w)
{
    if (!w.inPlace)
        return QStringLiteral("Could not save %1:%2%3%2The file on disk is as it was before.")
            .arg(path, CrLf, w.result.reason);
    return QStringLiteral("Could not save %1:%2%3%2Its folder cannot be written, so the file was written in place "
                          "and may now be incomplete. The text is still in the window%4.")
        .arg(path, CrLf, w.result.reason,
             w.journaled ? QStringLiteral(" and in the recovery journal") : QString());
}

// A save of a document's file that another program changed since it was opened or last
// saved asks first; No, the default, saves nothing. A file that went away is simply made
// anew; a path that is no longer a file fails the save with its own reason.
bool confirmUnchangedOnDisk(Session& s, int index, const QString& path)
{
    const Document* document = s.table().at(index);
    if (!document || !document->diskStamp().known || !document->diskStamp().exists)
        return true;
    const FileStamp now = FileStamp::of(path);
    if (!now.regularFile || now == document->diskStamp())
        return true;
    const QString prompt =
        QStringLiteral("The file %1 was changed by another program since you opened it. Save over it?").arg(path);
    return s.shell().msgBox(prompt, Msg::YesNo + Msg::Exclamation + Msg::DefaultButton2, s.ApplicationTitle) ==
           Msg::Yes;
}

// A save of a document's path asks first when the path now leads to another file than the
// one opened or last saved (a link planted in its folder); No, the default, saves nothing.
// Otherwise it asks when another program changed the file.
bool confirmSameFile(Session& s, int index, const QString& path)
{
    const FileIdentity now = FileIdentity::of(path);
    if (!now.leadsElsewhereThan(s.subsystems().documents().identityOf(index)))
        return confirmUnchangedOnDisk(s, index, path);
    const QString prompt =
        QStringLiteral("%1 is no longer the file you opened: it now leads to %2. Save there?").arg(path, now.target);
    return s.shell().msgBox(prompt, Msg::YesNo + Msg::Exclamation + Msg::DefaultButton2, s.ApplicationTitle) ==
           Msg::Yes;
}

// The file and its document window: caption, Save, the document commands, and which file
// the path named (and its state, which the watcher compares the file with from now on).
void showOpenedFile(Session& s, DocumentWindow& window)
{
    const QString& path = window.dialogcontrol().FileName;
    const FileIdentity identity = path.isEmpty() ? FileIdentity{} : FileIdentity::of(path);
    s.subsystems().documents().setIdentity(s.indexOf(&window), identity);
    if (Document* document = s.table().of(&window))
        s.subsystems().fileWatcher().track(*document);
    s.controls().setEnabled("mnuSave", true);
    window.setCaption(Blanks + window.dialogcontrol().FileName);
    s.ShowDocumentCommands();
}

void openLikeRecentEntry(Session& s, const QString& path, bool fromCommandLine)
{
    enableSaveAsAndPrint(s);
    prepareWindow(s);
    DocumentWindow* window = s.activeDocument();
    if (!window)
        return;
    s.applyEditorFont(*window);
    window->dialogcontrol().FileName = path;
    if (!path.isEmpty()) {
        const bool missing = !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
        if (missing && path.contains(QChar::ReplacementCharacter)) {
            // A name whose bytes are not UTF-8 reaches us with those bytes replaced: the file
            // is not "missing", and saving by this name would write a different one. The
            // empty document gets no name, so Save asks for one.
            showFileText(s, {});
            tell(s, QStringLiteral("%1 cannot be opened: its name holds bytes that are not UTF-8.%2"
                                   "Rename the file, then open it again.").arg(path, CrLf),
                 Msg::Exclamation);
            showOpenedFile(s, *window);
            window->dialogcontrol().FileName.clear();
            return;
        }
        if (fromCommandLine && missing) {
            showFileText(s, {});
            tell(s, QStringLiteral("%1 does not exist yet.%2Saving the document creates it.").arg(path, CrLf),
                 Msg::Information);
        } else {
            const DocumentFile::ReadResult read = readFile(s, path);
            showFileText(s, read);
            if (!read.ok) {
                tell(s, read.error, Msg::Exclamation);
                // Something is at that path that was not read (too long, no permission, not
                // a file): the empty document keeps the caption, but not the name, so that
                // Save goes through Save As and its overwrite question instead of replacing
                // the file unasked.
                if (!missing) {
                    showOpenedFile(s, *window);
                    window->dialogcontrol().FileName.clear();
                    return;
                }
            }
        }
    } else {
        showFileText(s, {});
    }
    showOpenedFile(s, *window);
}

QString askToSavePrompt(DocumentWindow& window)
{
    return QStringLiteral("Do you want to save") + CrLf + QStringLiteral("changes to document") + CrLf +
           window.dialogcontrol().FileName;
}

enum class Answer { Go, Stop };

// Asks about one document's unsaved changes; Yes saves it. Stop: Cancel, or a save that
// wrote nothing.
Answer askToSave(Session& s, int index, bool closing)
{
    DocumentWindow* window = s.openDocument(index);
    if (!window || !s.hasUnsavedChanges(index))
        return Answer::Go;
    if (closing && index != s.ActiveDocument)
        window->bringToFront();
    const int answer = s.shell().msgBox(askToSavePrompt(*window), Msg::YesNoCancel + Msg::Question, s.ApplicationTitle);
    if (answer == Msg::Cancel)
        return Answer::Stop;
    if (answer != Msg::Yes)
        return Answer::Go;
    const SaveTarget target{index, closing};
    const QString result =
        window->dialogcontrol().FileName.isEmpty() ? SaveDocumentAs(s, target) : SaveDocument(s, target);
    return result == Error ? Answer::Stop : Answer::Go;
}

} // namespace

void updateRecentFiles(Session& s, const QString& path)
{
    ControlStates& c = s.controls();
    int found = 3;
    for (int i = 0; i < 4; ++i)
        if (c.caption(arrayName("mnuLastFile", i)) == path) {
            found = i;
            break;
        }
    for (int j = found; j >= 1; --j)
        c.setCaption(arrayName("mnuLastFile", j), c.caption(arrayName("mnuLastFile", j - 1)));
    c.setCaption(arrayName("mnuLastFile", 0), path);
}

void runOpenCommand(Session& s)
{
    enableSaveAsAndPrint(s);
    const int activeBefore = s.ActiveDocument;
    // With the preference on, the dialog starts in the folder of the page in front.
    QString pageFolder;
    if (s.DialogsInPageFolder != 0)
        if (DocumentWindow* front = s.openDocument(s.ActiveDocument); front && !front->dialogcontrol().FileName.isEmpty())
            pageFolder = DocumentFile::folderOf(front->dialogcontrol().FileName);
    prepareWindow(s);
    DocumentWindow* window = s.activeDocument();
    if (!window)
        return;
    CommonDialog& dialog = window->dialogcontrol();
    if (!s.DocumentDirectory.isEmpty())
        dialog.InitDir = s.DocumentDirectory;
    else if (!s.OpenDialogDirectory.isEmpty())
        dialog.InitDir = s.OpenDialogDirectory;
    if (!pageFolder.isEmpty())
        dialog.InitDir = pageFolder;
    s.applyEditorFont(*window);

    dialog.CancelError = true;
    dialog.Filter = OpenFilter;
    dialog.Flags = 0;
    const QString nameBefore = dialog.FileName;
    const int outcome = s.shell().runCommonDialog(dialog, CommonDialog::Action::Open);
    if (outcome == CommonDialog::CancelledError) {
        // The window prepared for the file goes; the one that was active before comes back.
        const int prepared = s.indexOf(window);
        if (window->requestClose() && prepared != activeBefore)
            if (DocumentWindow* before = s.openDocument(activeBefore))
                before->bringToFront();
        return;
    }
    if (outcome != 0)
        return;
    const QString path = dialog.FileName;
    s.OpenDialogDirectory = DocumentFile::folderOf(path);
    const DocumentFile::ReadResult read = readFile(s, path);
    if (!read.ok) {
        // The prepared window stays empty with its caption and keeps its name, so that a Save
        // cannot replace the file that was not read; the user learns why.
        dialog.FileName = nameBefore;
        tell(s, read.error, Msg::Exclamation);
        return;
    }
    if (!showFileText(s, read))
        return;
    showOpenedFile(s, *window);
    s.DocumentDirectory = DocumentFile::folderOf(path);
    updateRecentFiles(s, path);
}

void runRecentFileCommand(Session& s, int index)
{
    openLikeRecentEntry(s, s.controls().caption(arrayName("mnuLastFile", index)), false);
}

void openFromCommandLine(Session& s, const QString& path)
{
    openLikeRecentEntry(s, QFileInfo(path).absoluteFilePath(), true);
}

void openDroppedFile(Session& s, const QString& path)
{
    openLikeRecentEntry(s, path, false);
}

QString SaveDocument(Session& s, SaveTarget target)
{
    DocumentWindow* window = s.openDocument(target.index);
    if (!window)
        return Error;
    const QString path = window->dialogcontrol().FileName;
    if (path.isEmpty()) {
        SaveDocumentAs(s, target);
        return {};
    }
    if (!confirmSameFile(s, target.index, path))
        return Error;
    const Written w = writeDocument(s, *window, target, path);
    if (!w.ok) {
        if (!w.declined)
            tell(s, failedSaveText(path, w));
        return Error;
    }
    s.setModified(target.index, false);
    return {};
}

QString SaveDocumentAs(Session& s, SaveTarget target)
{
    DocumentWindow* window = s.openDocument(target.index);
    if (!window)
        return Error;
    CommonDialog& dialog = window->dialogcontrol();
    dialog.Filter = SaveFilter;
    dialog.Flags = 0;
    dialog.CancelError = true;
    if (!dialog.FileName.isEmpty())
        dialog.InitDir = DocumentFile::folderOf(dialog.FileName);
    else if (!s.DocumentDirectory.isEmpty())
        dialog.InitDir = s.DocumentDirectory;
    else if (!s.OpenDialogDirectory.isEmpty())
        dialog.InitDir = s.OpenDialogDirectory;
    const QString nameBefore = dialog.FileName;
    if (s.shell().runCommonDialog(dialog, CommonDialog::Action::Save) != 0)
        return Error;
    s.shell().processPendingEvents();

    // A page named ".html" keeps its name; any other name becomes a ".htm" page.
    QString name = dialog.FileName;
    if (!name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
        !name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        name += QStringLiteral(".htm");
    dialog.FileName = name;

    // Anything at that path counts, also a file that cannot be read: it is never replaced unasked.
    const QFileInfo existing(name);
    if (existing.exists() || existing.isSymLink()) {
        const int answer = s.shell().msgBox(QStringLiteral("File already exists.  OK to over-write existing file?"),
                                            Msg::OkCancel + Msg::Exclamation, QStringLiteral("Please Note"));
        if (answer != Msg::Ok) {
            // The page keeps the file it had, which its caption still names.
            dialog.FileName = nameBefore;
            return Error;
        }
    }

    const Written w = writeDocument(s, *window, target, name);
    if (w.declined) {
        dialog.FileName = nameBefore;
        return Error;
    }
    if (!w.ok) {
        if (w.result.failure == DocumentFile::WriteResult::Failure::InvalidName) {
            dialog.FileName.clear();
            tell(s, name + QStringLiteral(" is not a valid file name.  Please enter correct file name."));
        } else {
            tell(s, failedSaveText(name, w));
        }
        return Error;
    }
    s.controls().setEnabled("mnuSave", true);
    window->setCaption(Blanks + name);
    s.setModified(target.index, false);
    s.DocumentDirectory = DocumentFile::folderOf(name);
    updateRecentFiles(s, name);
    return {};
}

void runSaveCommand(Session& s)
{
    SaveDocument(s, {s.ActiveDocument, false});
}

void runSaveAsCommand(Session& s)
{
    SaveDocumentAs(s, {s.ActiveDocument, false});
}

bool runClosePrompt(Session& s, int index)
{
    return askToSave(s, index, true) == Answer::Go;
}

bool runExitQuestion(Session& s)
{
    const int active = s.ActiveDocument;
    if (askToSave(s, active, false) == Answer::Stop)
        return false;
    for (DocumentWindow* window : s.openDocuments()) {
        const int index = s.indexOf(window);
        if (index != active && askToSave(s, index, true) == Answer::Stop)
            return false;
    }
    // A clean Exit: what was not saved was declined, so nothing is left to recover.
    s.subsystems().recoveryJournal().removeAll();
    return true;
}
