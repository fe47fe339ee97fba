// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserpreview.h"

#include "browsercommand.h"
#include "browserform.h"
#include "interfaces/externalservices.h"
#include "keystrokes.h"
#include "livepreview.h"
#include "previewrules.h"

#include "app/blanks.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "app/userdata.h"
#include "documents/documentcodec.h"
#include "documents/documentsstate.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString TestPage = QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>");

QString baseTag(const QString& documentFileName)
{
    const QString folder = QFileInfo(documentFileName).absolutePath();
    QString href = QUrl::fromLocalFile(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
                       .toString(QUrl::FullyEncoded);
    href.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return QStringLiteral("<BASE HREF=\"") + href + QStringLiteral("\">");
}

// Parsed keys to the active window; a malformed element sends nothing.
void sendKeys(Session& s, const QString& element, const QString& typedPath, bool openFile)
{
    WindowDriver* windows = s.subsystems().external().windows;
    const std::optional<KeySequence> keys = parseKeystrokes(element);
    if (!windows || !keys)
        return;
    KeySequence all = *keys;
    if (openFile) {
        all << literalKeys(typedPath);
        all << KeyAction{KeyAction::Press, QStringLiteral("Return")};
    }
    windows->sendKeys(all, openFile);
}

bool activateCaption(Session& s, const QString& caption)
{
    WindowDriver* windows = s.subsystems().external().windows;
    return windows && windows->activateByCaption(caption);
}

bool activateTask(Session& s)
{
    WindowDriver* windows = s.subsystems().external().windows;
    const qint32 task = s.subsystems().browser().BrowserTaskId;
    return windows && task != 0 && windows->activateByProcess(task);
}

void startBrowser(Session& s, const QString& path, qint64 length)
{
    startPreviewBrowser(s, length > 0 ? QStringList{path} : QStringList{}, path);
}

} // namespace

BrowserWay browserWay(const QString& browserPath)
{
    if (browserPath.contains(QLatin1String("netscape"), Qt::CaseInsensitive))
        return BrowserWay::Netscape;
    if (browserPath.contains(QLatin1String("explor"), Qt::CaseInsensitive))
        return BrowserWay::Explorer;
    return BrowserWay::Other;
}

QString previewPage(const QString& text, const QString& documentFileName)
{
    QString page;
    if (trimBlanks(text).isEmpty()) {
        page = TestPage;
    } else {
        const qsizetype p = text.indexOf(QLatin1String("</TITLE>"), 0, Qt::CaseInsensitive);
        // A DOCTYPE in front stays, or the browser would show the page in quirks mode.
        const qsizetype doctype = text.indexOf(QLatin1String("<!DOCTYPE"), 0, Qt::CaseInsensitive);
        const qsizetype doctypeEnd = doctype >= 0 && doctype < p ? text.indexOf(QLatin1Char('>'), doctype) : -1;
        const QString kept = doctypeEnd >= 0 && doctypeEnd < p && trimBlanks(text.left(doctype)).isEmpty()
            ? text.left(doctypeEnd + 1)
            : QString();
        page = p >= 0 ? kept + QStringLiteral("<HTML><HEAD><TITLE>TEST") + text.mid(p) : text;
    }
    if (documentFileName.isEmpty())
        return page;
    return page.insert(previewInsertPosition(page), baseTag(documentFileName));
}

bool startPreviewBrowser(Session& s, const QStringList& arguments, const QString& target)
{
    Shell& shell = s.shell();
    shell.setBusyPointer(true);
    // The setting may carry the browser's own arguments ahead of the page.
    const BrowserCommand command = browserCommand(s.BrowserPath);
    if (command.program.isEmpty()) {
        shell.setBusyPointer(false);
        shell.msgBox(QStringLiteral("The browser line \"") + s.BrowserPath.trimmed()
                         + QStringLiteral("\" cannot be read: ") + command.error
                         + QStringLiteral(". Correct it in Tools > Select Browser."),
                     Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
        return false;
    }
    const QString program = command.program;
    ProgramStarter::Result r;
    if (ProgramStarter* starter = s.subsystems().external().starter) {
        // Reported later, from the event loop: the session outlives the started program's watch.
        r = starter->startWatched(program, command.arguments + arguments, [&s, program](int status, const QString& firstLine) {
            s.shell().msgBox(browserEndedText(program, status, firstLine), Msg::OkOnly + Msg::Exclamation,
                             s.ApplicationTitle);
        });
    }
    if (r.started) {
        s.subsystems().browser().BrowserTaskId = qint32(r.processId);
        return true;
    }
    shell.setBusyPointer(false);
    // Paths keep their case: upper-cased they would name other files here.
    shell.msgBox(s.BrowserPath + QStringLiteral(" file could not be opened.  If the browser is ")
                     + QStringLiteral("already running, please open it by pressing Alt+Tab once or ")
                     + QStringLiteral("several times.  Then, from the browser's File menu, open the ") + target
                     + QStringLiteral(" file.  After, you should be able to swith ")
                     + QStringLiteral("between the browser and the editor by clicking on the Browser button."),
                 Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
    return false;
}

QString browserEndedText(const QString& program, int status, const QString& firstLine)
{
    QString text = program + QStringLiteral(" ended right after it started (exit status %1).").arg(status);
    text += firstLine.isEmpty() ? QStringLiteral("  It printed nothing.") : QStringLiteral("  It printed: ") + firstLine;
    return text;
}

std::array<QString, 4> keystrokeElements(const QString& keystrokes)
{
    const QStringList parts = (keystrokes + QStringLiteral(";;;")).split(QLatin1Char(';'));
    return {parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), parts[3].trimmed()};
}

QString previewDirectory(Session&)
{
    return UserData::subfolder(QStringLiteral("temp"));
}

bool writePreviewFile(const QString& path, const QString& page, const FileFormat& format)
{
    // The page's own encoding, so its charset declaration stays true.
    return UserData::replaceFile(path, encodeDocument(page + QStringLiteral("\r\n"), format).bytes);
}

QString previewFilePath(Session& s)
{
    const QString dir = previewDirectory(s);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/temp.htm");
}

void runBrowserPreview(Session& s)
{
    if (s.BrowserPath.trimmed().isEmpty()) {
        showBrowserSetup(s);
        return;
    }
    // The active child's text; with the frames designer in front, the active document's.
    EditBuffer* box = s.shell().activeChildTextBox();
    DocumentWindow* document = s.openDocument(s.ActiveDocument);
    if (!box && document)
        box = &document->textbox();
    const QString text = box ? box->text() : QString();
    if (browserWay(s.BrowserPath) == BrowserWay::Other) {
        s.subsystems().livePreview().preview(document, text);
        s.shell().setBusyPointer(false);
        return;
    }
    const QString fileName = document ? document->dialogcontrol().FileName : QString();
    const QString page = previewPage(text, fileName);
    const FileFormat format = document ? s.subsystems().documents().formatOf(s.indexOf(document)) : FileFormat{};

    const QString path = previewFilePath(s);
    qint64 length = 0;
    if (!path.isEmpty() && writePreviewFile(path, page, format))
        length = QFileInfo(path).size();
    const std::array<QString, 4> keys = keystrokeElements(s.BrowserKeystrokes);

    switch (browserWay(s.BrowserPath)) {
    case BrowserWay::Netscape:
        if (activateCaption(s, QStringLiteral("Netscape - [TEST]")))
            sendKeys(s, keys[0], path, false);
        else if (activateTask(s) || activateCaption(s, QStringLiteral("Netscape")))
            sendKeys(s, keys[1], path, true);
        else
            startBrowser(s, path, length);
        break;
    case BrowserWay::Explorer:
        if (activateCaption(s, QStringLiteral("TEST - Microsoft")))
            sendKeys(s, keys[2], path, false);
        else if (activateTask(s))
            sendKeys(s, keys[3], path, true);
        else
            startBrowser(s, path, length);
        break;
    case BrowserWay::Other:
        break;
    }
    s.shell().setBusyPointer(false);
}

void showBrowserSetup(Session& s)
{
    BrowserState& state = s.subsystems().browser();
    if (!state.form)
        state.form = std::make_unique<Browserform>(s);
    if (!state.form->isShown())
        state.form->load();
    s.shell().showForm(*state.form, FormShow::Modeless);
}
