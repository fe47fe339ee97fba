// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodingcommands.h"

#include "charsets.h"
#include "documentfile.h"
#include "documentsstate.h"
#include "documenttable.h"
#include "fileidentity.h"
#include "filestamp.h"
#include "filewatcher.h"
#include "metacharset.h"
#include "opensave.h"
#include "recoveryjournal.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFile>

namespace {

// Carries out two commands on the active document: reading its file again in a listed encoding,
// and saving it in one. Both take their format from Charsets::listed() and record the choice as
// the cell's EncodingDecision. Reopening records it last, once the whole text has arrived, and a
// failure before that leaves the earlier decision standing. Saving records it first, then calls
// the save, and puts the earlier decision back when that reports an error.
const QString CrLf = QStringLiteral("\r\n");

void tell(Session& s, const QString& prompt, int icon)
{
    s.shell().msgBox(prompt, Msg::OkOnly + icon, s.ApplicationTitle);
}

// The charset the text declares at its start.
QByteArray declaredIn(const EditBuffer& box)
{
    // A declaration beyond the first ScanBytes positions counts as none.
    return MetaCharset::find(box.textRange(0, int(MetaCharset::ScanBytes)).toUtf8());
}

} // namespace

void runReopenWithEncoding(Session& s, int listedIndex)
{
    const std::vector<Charsets::Listed>& listed = Charsets::listed();
    DocumentWindow* window = s.activeDocument();
    // The index is checked here because it is used below to subscript the list; one outside it
    // does nothing, like a missing window.
    if (!window || listedIndex < 0 || listedIndex >= int(listed.size()))
        return;
    const int index = s.ActiveDocument;
    const QString path = window->dialogcontrol().FileName;
    const QString label = listed[size_t(listedIndex)].label;
    if (path.isEmpty()) {
        tell(s,
             QStringLiteral("This document has not been saved to a file, so there is nothing to reopen as %1.")
                 .arg(label),
             Msg::Information);
        return;
    }
    // Any answer but OK leaves before the file is read. Without unsaved changes there is nothing
    // to lose, so no question comes up.
    if (s.hasUnsavedChanges(index) &&
        s.shell().msgBox(QStringLiteral("Reopen %1 as %2?%3The changes made since it was last saved are lost.")
                             .arg(path, label, CrLf),
                         Msg::OkCancel + Msg::Exclamation, s.ApplicationTitle) != Msg::Ok)
        return;
    DocumentsState& state = s.subsystems().documents();
    // Taken before the read: a change during it differs from this and is looked at again.
    const FileStamp stamp = FileStamp::of(path);
    s.shell().setBusyPointer(true);
    // The read comes before the text box is touched, so a file that fails here leaves the window's
    // text, decision and modified flag as they were.
    const DocumentFile::ReadResult read =
        DocumentFile::readAs(path, listed[size_t(listedIndex)].format, state.maxOpenBytes());
    s.shell().setBusyPointer(false);
    if (!read.ok) {
        tell(s, read.error, Msg::Exclamation);
        return;
    }
    EditBuffer& box = window->textbox();
    bool transferred = true;
    s.shell().setBusyPointer(true);
    box.setTextUtf8(read.utf8Size,
                    [&](const EditBuffer::Utf8Sink& sink) { transferred = DocumentFile::transfer(read, sink); });
    s.shell().setBusyPointer(false);
    if (!transferred) {
        // What was read may be incomplete: nothing of it counts as the saved file.
        tell(s, QStringLiteral("Cannot open %1:%2%3").arg(path, CrLf, read.file->errorString()), Msg::Exclamation);
        // The text shown may be only part of the file, so it must count as unsaved. The decision,
        // identity and stamps stay those of the earlier read.
        s.setModified(index, true);
        return;
    }
    // The save point and the cell's flag are both reset: FileWatcher counts a document as unsaved
    // when either one says so.
    box.setSavePoint();
    state.setDecision(index, read.decision);
    s.setModified(index, false);
    s.subsystems().recoveryJournal().forget(index);
    // The file as read now is the window's own: another program's earlier change to it is
    // neither asked about at the next save nor read again over the chosen encoding.
    state.setIdentity(index, FileIdentity::of(path));
    if (Document* document = s.table().at(index))
        s.subsystems().fileWatcher().track(*document, stamp);
}

void runSaveWithEncoding(Session& s, int listedIndex)
{
    const std::vector<Charsets::Listed>& listed = Charsets::listed();
    DocumentWindow* window = s.activeDocument();
    if (!window || listedIndex < 0 || listedIndex >= int(listed.size()))
        return;
    const int index = s.ActiveDocument;
    DocumentsState& state = s.subsystems().documents();
    // Kept whole, problem text included, so that a failed save can restore it.
    const EncodingDecision before = state.decisionOf(index);
    EncodingDecision chosen;
    chosen.format = listed[size_t(listedIndex)].format;
    // Only the encoding is being chosen; without this the line ending setting would come from the
    // listed format instead of the page.
    chosen.format.bareLineFeeds = before.format.bareLineFeeds;
    chosen.reason = EncodingDecision::Reason::Chosen;
    chosen.declared = declaredIn(window->textbox());
    // A page declaring another encoding does not stop the save. The mismatch is only recorded:
    // declaring "utf-8" while Shift_JIS is chosen gives the problem text: the page declares
    // "utf-8".
    chosen.problem = EncodingRules::disagreement(chosen.declared, chosen.format);
    state.setDecision(index, chosen);
    const bool untitled = window->dialogcontrol().FileName.isEmpty();
    const SaveTarget target{index, false};
    const QString result = untitled ? SaveDocumentAs(s, target) : SaveDocument(s, target);
    // The window is compared as well, so that the old decision is not put on a cell that by now
    // holds another window.
    if (result == QLatin1String("error") && s.openDocument(index) == window)
        state.setDecision(index, before);
}
