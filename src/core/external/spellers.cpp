// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellers.h"

#include "automation.h"
#include "dialogfailure.h"
#include "interfaces/externalservices.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "app/settingsstore.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

namespace {

// Hands the active document to a spelling checker, either through the clipboard to an automation
// object or by starting a separate program. The program's path lives in the session's SpellerPath;
// a path picked in the file dialog is stored there and in the settings. The picker returns 0 for a
// choice, CancelledError for a cancel and another number for a failure, so callers sort out the
// last two before they read FileName. The program is started without arguments and gets no text
// from here, which is why an unsaved document raises a save prompt first.
ProgramStarter::Result startSpeller(Session& s)
{
    if (ProgramStarter* starter = s.subsystems().external().starter)
        return starter->start(s.SpellerPath.trimmed(), {});
    return {false, 0, QStringLiteral("No program can be started here")};
}

// Returns the dialog's outcome with the speller's filter and folder set.
int chooseSpeller(Session& s, bool clearName)
{
    // This dialog object keeps its values between uses, so the fields that matter here are set
    // again on each run. CancelError must be on for a cancel to come back as CancelledError.
    CommonDialog& d = s.subsystems().speller().dialogcontrol2;
    d.CancelError = true;
    d.Flags = 0;
    if (clearName)
        d.FileName.clear();
    d.Filter = QStringLiteral("Speller(*.exe)|*.exe");
    d.InitDir = QStringLiteral("/usr/bin");
    return s.shell().runCommonDialog(d, CommonDialog::Action::Open);
}

} // namespace

// The comparison ignores case and looks at eight characters only: "Not Specified" is cut to "NOT
// SPEC" and counts as unset, as does a path of blanks.
bool spellerPathSet(const QString& path)
{
    return !path.trimmed().isEmpty() && path.left(8).toUpper() != QLatin1String("NOT SPEC");
}

void runWordSpeller(Session& s)
{
    Shell& shell = s.shell();
    shell.setBusyPointer(true);
    std::unique_ptr<AutomationObject> word = s.subsystems().automation().create(QStringLiteral("Word.Basic"));
    // Cleared even when there is no text box, so that the paste below does not pick up whatever
    // was on the clipboard before.
    shell.clearClipboard();
    EditBuffer* box = shell.activeChildTextBox();
    if (box)
        shell.setClipboardText(box->text());
    shell.setBusyPointer(false);
    // Without the automation object these steps are skipped, and the clipboard still holds the
    // text put there above. The order matters: FileNew opens the document the others work on, and
    // EditCopy needs the selection made just before it.
    if (word) {
        word->call(QStringLiteral("FileNew"));
        word->call(QStringLiteral("EditPaste"));
        word->call(QStringLiteral("ToolsSpelling"));
        word->call(QStringLiteral("EditSelectAll"));
        word->call(QStringLiteral("EditCopy"));
        word->call(QStringLiteral("FileClose"), {2});
    }
    word.reset();
    if (box) {
        const QString checked = shell.clipboardText();
        // Assigning the text moves the caret to 0 and forgets the undo step, so an unchanged text
        // is left alone.
        if (checked != box->text())
            box->setText(checked);
        if (DocumentWindow* w = s.openDocument(s.ActiveDocument))
            w->focusTextbox();
    }
    shell.setBusyPointer(false);
}

void runOtherSpeller(Session& s)
{
    Shell& shell = s.shell();
    if (s.isModified(s.ActiveDocument)) {
        DocumentWindow* w = s.openDocument(s.ActiveDocument);
        const QString f = w ? w->dialogcontrol().FileName : QString();
        const QString lead = QStringLiteral("Before you use the speller, you must save the document.  ");
        const QString prompt = f.isEmpty() ? lead + QStringLiteral("OK to save the file now?")
                                           : lead + QStringLiteral("OK to save the ") + f
                                                 + QStringLiteral(" file now?");
        const int answer = shell.msgBox(prompt, Msg::YesNoCancel + Msg::Question, QStringLiteral("Speller"));
        // Only Cancel stops here; after No the speller still runs, with the document left unsaved.
        if (answer == Msg::Cancel)
            return;
        if (answer == Msg::Yes)
            s.commands().run(f.isEmpty() ? QStringLiteral("mnuSaveas") : QStringLiteral("mnuSave"));
    }
    if (spellerPathSet(s.SpellerPath)) {
        if (!startSpeller(s).started)
            shell.msgBox(QStringLiteral("Speller application not found: ") + s.SpellerPath,
                         Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
        return;
    }
    const int rc = chooseSpeller(s, false);
    if (rc == CommonDialog::CancelledError)
        return;
    if (rc != 0) {
        shell.msgBox(dialogFailureText(rc), Msg::OkOnly, s.ApplicationTitle);
        return;
    }
    // Stored before the start, so the choice stays even when the program does not start, and the
    // next run uses it without asking.
    s.SpellerPath = s.subsystems().speller().dialogcontrol2.FileName;
    s.settings().write("Defaults", "Speller", s.SpellerPath);
    const ProgramStarter::Result r = startSpeller(s);
    if (!r.started)
        shell.msgBox(r.error, Msg::OkOnly, s.ApplicationTitle);
}

// Only picks and stores the path; nothing is started. The file name is cleared first, so the
// dialog does not offer the earlier choice.
void runSelectSpeller(Session& s)
{
    const int rc = chooseSpeller(s, true);
    if (rc == CommonDialog::CancelledError)
        return;
    if (rc != 0) {
        s.shell().msgBox(dialogFailureText(rc) + QLatin1Char(' ') + QString::number(rc), Msg::OkOnly,
                         s.ApplicationTitle);
        return;
    }
    s.SpellerPath = s.subsystems().speller().dialogcontrol2.FileName.trimmed();
    s.settings().write("Defaults", "Speller", s.SpellerPath);
}
