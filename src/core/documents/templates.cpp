// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates.h"

#include "documentfile.h"
#include "documentsstate.h"

#include "app/installedfiles.h"
#include "app/userdata.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Locates the template folders and runs the two commands built on them, one that puts a text file
// into the active text box and one that saves the selection as a new template. Both commands fill
// in the same dialogcontrol4 before showing it, so each sets its flags, filter and start folder
// anew. Reading starts from the shipped folder where there is one, while new templates start in
// the user's folder. A failure ends the command with a message, and a cancelled dialog ends it
// silently.
const QString CrLf = QStringLiteral("\r\n");

void tell(Session& s, const QString& prompt, int icon)
{
    s.shell().msgBox(prompt, Msg::OkOnly + icon, s.ApplicationTitle);
}

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

namespace TemplateFolders {

QString shipped(Session& s)
{
    return InstalledFiles::dataPath(s.AppDirectory, QStringLiteral("Template"));
}

QString user(Session& s)
{
    // The documents' own data folder setting wins; the general user data folder stands in only
    // when that setting is empty.
    QString base = s.subsystems().documents().userDataFolder();
    if (base.isEmpty())
        base = UserData::folder();
    return base + QStringLiteral("/Template");
}

QString readFolder(Session& s)
{
    const QString app = shipped(s);
    // The shipped folder is also the answer when neither folder exists, so the result may name a
    // folder that is not there.
    if (isFolder(app) || !isFolder(user(s)))
        return app;
    return user(s);
}

QString writeFolder(Session& s)
{
    // Never the program's folder, even when it can be written: deleting a build tree or
    // updating the program must not take the user's templates along.
    const QString mine = user(s);
    // The parent comes first, since "Template" is created inside it; if the parent cannot be
    // ensured, the inner folder is not attempted. The path is returned either way.
    if (UserData::ensurePrivateFolder(QFileInfo(mine).path()))
        UserData::ensurePrivateFolder(mine);
    return mine;
}

QStringList existing(Session& s)
{
    QStringList folders;
    for (const QString& f : {shipped(s), user(s)})
        if (isFolder(f))
            folders << f;
    return folders;
}

QString resolve(Session& s, const QString& chosen)
{
    const QFileInfo info(chosen);
    // Only a file directly in the shipped folder is redirected; one in a subfolder or elsewhere is
    // used as chosen. Both sides are made absolute because AppDirectory could be relative, and
    // they are compared as text, without following symbolic links.
    if (info.absolutePath() != QFileInfo(shipped(s)).absoluteFilePath())
        return chosen;
    const QString mine = user(s) + QLatin1Char('/') + info.fileName();
    // The user's copy must be a regular file (or a link to one); a folder of the same name does
    // not replace the shipped template.
    return QFileInfo(mine).isFile() ? mine : chosen;
}

} // namespace TemplateFolders

void runInsertFileCommand(Session& s)
{
    CommonDialog& dialog = s.subsystems().documents().dialogcontrol4;
    dialog.CancelError = true;
    dialog.Flags = 0;
    dialog.Filter = QStringLiteral("Text(*.txt|*.txt");
    dialog.InitDir = TemplateFolders::readFolder(s);
    dialog.sidebarFolders = TemplateFolders::existing(s);
    const int outcome = s.shell().runCommonDialog(dialog, CommonDialog::Action::Open);
    if (outcome == CommonDialog::CancelledError)
        return;
    if (outcome != 0) {
        tell(s, QStringLiteral("The file dialog could not be shown."), Msg::Exclamation);
        return;
    }
    // The file read may differ from the one picked: resolve swaps a shipped template for the
    // user's file of the same name.
    const DocumentFile::ReadResult read = DocumentFile::read(
        TemplateFolders::resolve(s, dialog.FileName), DocumentFile::MaxBytes, s.subsystems().documents().guesser);
    if (!read.ok) {
        tell(s, read.error, Msg::Exclamation);
        return;
    }
    // With no active document only the font step is skipped; the text box is looked up separately
    // below and has its own check.
    if (DocumentWindow* window = s.activeDocument())
        s.applyEditorFont(*window);
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box) {
        tell(s, QStringLiteral("There is no document window to insert the file into."), Msg::Exclamation);
        return;
    }
    box->setSelText(read.content().text);
    s.controls().setEnabled("mnuSave", true);
    s.ShowDocumentCommands();
}

void runCreateTemplateCommand(Session& s)
{
    EditBuffer* text = s.activeText();
    // Checked before the dialog opens, so nobody picks a file name for an empty template.
    if (!text || text->selLength() == 0) {
        tell(s, QStringLiteral("Please select the text of the new template."), Msg::Exclamation);
        return;
    }
    CommonDialog& dialog = s.subsystems().documents().dialogcontrol4;
    dialog.CancelError = true;
    dialog.Flags = 0;
    dialog.InitDir = TemplateFolders::writeFolder(s);
    dialog.sidebarFolders = TemplateFolders::existing(s);
    dialog.Filter = QStringLiteral("Templates(*.txt)|*.txt");
    const int outcome = s.shell().runCommonDialog(dialog, CommonDialog::Action::Save);
    if (outcome == CommonDialog::CancelledError)
        return;
    if (outcome != 0) {
        tell(s, QStringLiteral("The file dialog could not be shown."), Msg::NoIcon);
        return;
    }
    s.shell().processPendingEvents();
    const QString path = dialog.FileName;
    const QFileInfo existing(path);
    // exists() follows links and is false for a link whose target is missing, so isSymLink() is
    // needed to ask before writing to such a name too.
    if (existing.exists() || existing.isSymLink()) {
        const int answer = s.shell().msgBox(QStringLiteral("File already exists.  OK to over-write existing file?"),
                                            Msg::OkCancel + Msg::Exclamation, QStringLiteral("Please Note"));
        // Clearing the name keeps the refused path from staying behind in the shared dialog.
        if (answer != Msg::Ok) {
            dialog.FileName.clear();
            return;
        }
    }
    // Looked up again because the dialog and the pending events ran in between, and the pointer
    // fetched at the start may no longer be the active box.
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box) {
        tell(s, QStringLiteral("There is no document window whose selection could become the template."), Msg::NoIcon);
        return;
    }
    // The template is stored as UTF-8 with a line end added: a selection of "abc" gives 5 bytes.
    const QByteArray bytes = (box->selText() + CrLf).toUtf8();
    const DocumentFile::WriteResult written = DocumentFile::write(path, bytes, s.subsystems().documents().writer());
    if (!written.ok())
        tell(s, QStringLiteral("Could not save the template %1:%2%3").arg(path, CrLf, written.reason), Msg::NoIcon);
}
