// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserform.h"

#include "browsercommand.h"
#include "browserpreview.h"
#include "dialogfailure.h"
#include "interfaces/externalservices.h"
#include "keystrokepreview.h"
#include "livepreview.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "app/settingsstore.h"
#include "documents/documentcodec.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>

// Holds the texts and the behaviour of the browser setup form. load copies the session's browser
// line and keystrokes into the form's fields, and the user edits those copies, so nothing reaches
// the session until ok runs. ok then updates the session, the stored settings and the live
// preview, and unloads the form; the cancel path unloads without storing. Changes are announced
// through changed() when load or browse fills the fields.
const QString Browserform::InstructionsText =
    QStringLiteral("The Keystrokes represent the shortcut keys required to reload ")
    + QStringLiteral("the document in the browser.  Do NOT change without advice from Technical Support  ")
    + QStringLiteral("For detail, please click on the Instructions button below.");

// Built once by a lambda called on the spot, when the static members are initialised. The empty
// strings become blank lines in the joined text.
const QString Browserform::LongInstructions = [] {
    const QStringList lines{
        QStringLiteral("There are four (4) keystroke elements, each separated by a semi-colon:"),
        QStringLiteral("    Keys for Reloading File in Netscape"),
        QStringLiteral("    Keys for Opening File in Netscape"),
        QStringLiteral("    Keys for Reloading File in Other browser"),
        QStringLiteral("    Keys for Opening File in Other browser"),
        QString(),
        QStringLiteral("ALT key is represented by a % symbol; CTRL is represented by a ^ symbol; Shift is "
                       "represented by a + symbol; {Enter} represents the ENTER key.  "),
        QString(),
        QStringLiteral("Example: %(VR) sends the V and R keys while ALT is pressed.  ^F send the F key while "
                       "CTRL is pressed."),
    };
    return lines.join(QStringLiteral("\r\n"));
}();

// load picks this note when there is no window driver or the driver says it is not available.
const QString Browserform::NoKeystrokesText =
    QStringLiteral("This desktop does not let programs activate other windows or send them keystrokes: "
                   "for Netscape and Explorer the browser is started anew with the page. Other browsers "
                   "reload the page themselves.");

// load picks this note when a driver works but does not see every window.
const QString Browserform::XwaylandKeystrokesText =
    QStringLiteral("This desktop runs on Wayland: only browser windows shown through Xwayland can be "
                   "activated and sent keystrokes. A browser running natively on Wayland is not found, so "
                   "Netscape and Explorer open the page anew (a new tab or window) at each preview. Other "
                   "browsers reload the page themselves.");

const QString Browserform::CommandLineText =
    QStringLiteral("Arguments may follow the program, read as a shell reads them (quotes and "
                   "backslashes), though no shell runs. Examples: chromium --no-sandbox, firefox -P web");

// The fields stay empty until load runs, so load has to come before the form is shown.
Browserform::Browserform(Session& session) : FormModel(QStringLiteral("Browserform")), m_session(session) {}

void Browserform::load()
{
    Exefield = m_session.BrowserPath;
    Keystrokesfield = m_session.BrowserKeystrokes;
    Instructions = InstructionsText;
    WindowDriver* windows = m_session.subsystems().external().windows;
    // Three cases, from least to most capable: no usable driver, a driver that sees only part of
    // the windows, and full support, which clears the note. The null test must come first, as the
    // driver is optional.
    if (!windows || !windows->available())
        KeystrokesNote = NoKeystrokesText;
    else if (!windows->seesEveryWindow())
        KeystrokesNote = XwaylandKeystrokesText;
    else
        KeystrokesNote.clear();
    // Taken from the running live preview, the same place ok compares against, so an untouched box
    // leads to no change there.
    LiveReloadcheck = m_session.subsystems().browserPreview().live().liveReload();
    emit changed();
}

void Browserform::browse()
{
    dialogcontrol.CancelError = true;
    dialogcontrol.Flags = 0;
    // Programs live here on Linux; the filter shows executable files of any name.
    dialogcontrol.InitDir = QStringLiteral("/usr/bin");
    dialogcontrol.Filter = QStringLiteral("Executable Files(*.exe)|*.exe");
    const int rc = m_session.shell().runCommonDialog(dialogcontrol, CommonDialog::Action::Open);
    // Zero means a file was chosen. The field is replaced as a whole, so arguments typed earlier
    // are dropped. A cancelled dialog leaves the field alone and says nothing; other codes show a
    // message.
    if (rc == 0) {
        // The line is read as a command line: a path with blanks or quotes is quoted.
        Exefield = quoteForCommandLine(dialogcontrol.FileName);
        emit changed();
    } else if (rc != CommonDialog::CancelledError) {
        m_session.shell().msgBox(dialogFailureText(rc), Msg::OkOnly + Msg::Exclamation, m_session.ApplicationTitle);
    }
}

// Index 0 stores and closes, 1 shows the help and 2 closes without storing; other indexes do
// nothing.
void Browserform::okButton(int index)
{
    switch (index) {
    case 0: ok(); break;
    case 1:
        // The dialog stays open: the author reads the explanation, then decides.
        m_session.shell().msgBox(LongInstructions, Msg::OkOnly, m_session.ApplicationTitle);
        break;
    case 2: unload(); break;
    default: break;
    }
}

void Browserform::ok()
{
    Session& s = m_session;
    // Trimmed before both uses, so the session and the settings hold the same text. A line of
    // blanks is stored as empty, which makes the next preview command open this form instead.
    s.BrowserPath = Exefield.trimmed();
    s.BrowserKeystrokes = Keystrokesfield.trimmed();
    s.settings().write("Defaults", "Browser", s.BrowserPath);
    s.settings().write("Defaults", "SendKeys", s.BrowserKeystrokes);
    // The setter is called only for a real change, so pressing OK for another field does not touch
    // live reload.
    if (LiveReloadcheck != s.subsystems().browserPreview().live().liveReload())
        s.subsystems().browserPreview().live().setLiveReload(LiveReloadcheck);
    // Puts a small test page in place when the preview file does not exist yet; an existing file
    // is left as it is. An empty path means there is nowhere to write, and the step is skipped.
    const QString path = previewFilePath();
    if (!path.isEmpty() && !QFileInfo::exists(path))
        writePreviewFile(path, QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD></BODY></HTML>"), {});
    // Comes last, after the fields have been read and stored.
    unload();
}
