// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystrokepreview.h"

#include "browserform.h"
#include "browserpreview.h"
#include "browserstarter.h"
#include "interfaces/externalservices.h"
#include "keystrokes.h"
#include "previewrules.h"

#include "app/blanks.h"
#include "app/userdata.h"
#include "documents/documentcodec.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The title must stay TEST, since preview finds the browser's window by captions that contain it.
const QString TestPage = QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>");

// Lets relative links resolve against the document's own folder although the preview file lies
// elsewhere. The closing "/" matters: without it a browser drops the last folder name when
// resolving. "&" is escaped before the quote, or the "&" of "&quot;" would be escaped again.
QString baseTag(const QString& documentFileName)
{
    const QString folder = QFileInfo(documentFileName).absolutePath();
    QString href = QUrl::fromLocalFile(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
                       .toString(QUrl::FullyEncoded);
    href.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return QStringLiteral("<BASE HREF=\"") + href + QStringLiteral("\">");
}

} // namespace

KeystrokePreview::KeystrokePreview(const QString& keystrokes, const ExternalServices& services, BrowserState& state,
                                   BrowserStarter& starter)
    : m_keystrokes(keystrokes), m_services(services), m_state(state), m_starter(starter)
{
}

// Parsed keys to the active window; a malformed element sends nothing.
void KeystrokePreview::sendKeys(const QString& element, const QString& typedPath, bool openFile)
{
    WindowDriver* windows = m_services.windows;
    const std::optional<KeySequence> keys = parseKeystrokes(element);
    if (!windows || !keys)
        return;
    KeySequence all = *keys;
    // With openFile the path is typed after the element's own keys and confirmed with Return, and
    // the call waits until the keys have been handed over.
    if (openFile) {
        all << literalKeys(typedPath);
        all << KeyAction{KeyAction::Press, QStringLiteral("Return")};
    }
    windows->sendKeys(all, openFile);
}

bool KeystrokePreview::activateCaption(const QString& caption)
{
    WindowDriver* windows = m_services.windows;
    return windows && windows->activateByCaption(caption);
}

bool KeystrokePreview::activateTask()
{
    WindowDriver* windows = m_services.windows;
    // 0 stands for no known browser process.
    const qint32 task = m_state.BrowserTaskId;
    return windows && task != 0 && windows->activateByProcess(task);
}

void KeystrokePreview::preview(BrowserWay way, const QString& text, const QString& documentFileName,
                               const FileFormat& format)
{
    const QString page = previewPage(text, documentFileName);
    const QString path = previewFilePath();
    // Stays 0 when there is no folder or the write fails; a browser that has to be started then
    // opens without a page.
    qint64 length = 0;
    if (!path.isEmpty() && writePreviewFile(path, page, format))
        length = QFileInfo(path).size();
    const std::array<QString, 4> keys = keystrokeElements(m_keystrokes);
    // Started with the preview file when it was written, else with no page.
    const auto startBrowser = [&] { m_starter.start(length > 0 ? QStringList{path} : QStringList{}, path); };

    // The window already showing the test page is tried first and gets keys without a path. A
    // browser that is merely running is given the path to open, and otherwise one is started. The
    // order matters for Netscape, because the plain caption "Netscape" also matches the test
    // page's window.
    switch (way) {
    case BrowserWay::Netscape:
        if (activateCaption(QStringLiteral("Netscape - [TEST]")))
            sendKeys(keys[0], path, false);
        else if (activateTask() || activateCaption(QStringLiteral("Netscape")))
            sendKeys(keys[1], path, true);
        else
            startBrowser();
        break;
    case BrowserWay::Explorer:
        if (activateCaption(QStringLiteral("TEST - Microsoft")))
            sendKeys(keys[2], path, false);
        else if (activateTask())
            sendKeys(keys[3], path, true);
        else
            startBrowser();
        break;
    case BrowserWay::Other:
        break;
    }
}

QString previewPage(const QString& text, const QString& documentFileName)
{
    QString page;
    if (trimBlanks(text).isEmpty()) {
        page = TestPage;
    } else {
        // Everything before "</TITLE>" gives way to a fixed beginning, so "<html><head><title>My
        // page</title>" becomes "<HTML><HEAD><TITLE>TEST</title>". A text without that tag is left
        // as it is.
        const qsizetype p = text.indexOf(QLatin1String("</TITLE>"), 0, Qt::CaseInsensitive);
        // A DOCTYPE in front stays, or the browser would show the page in quirks mode.
        const qsizetype doctype = text.indexOf(QLatin1String("<!DOCTYPE"), 0, Qt::CaseInsensitive);
        const qsizetype doctypeEnd = doctype >= 0 && doctype < p ? text.indexOf(QLatin1Char('>'), doctype) : -1;
        // The DOCTYPE is kept only when nothing but blanks precedes it and it closes before
        // "</TITLE>".
        const QString kept = doctypeEnd >= 0 && doctypeEnd < p && trimBlanks(text.left(doctype)).isEmpty()
            ? text.left(doctypeEnd + 1)
            : QString();
        page = p >= 0 ? kept + QStringLiteral("<HTML><HEAD><TITLE>TEST") + text.mid(p) : text;
    }
    if (documentFileName.isEmpty())
        return page;
    // The position is found in the rewritten page, since the new beginning moves everything behind
    // it.
    return page.insert(previewInsertPosition(page), baseTag(documentFileName));
}

std::array<QString, 4> keystrokeElements(const QString& keystrokes)
{
    // The added semicolons guarantee four parts: "a;b" gives "a", "b" and two empty elements.
    // Parts beyond the fourth are ignored.
    const QStringList parts = (keystrokes + QStringLiteral(";;;")).split(QLatin1Char(';'));
    return {parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), parts[3].trimmed()};
}

QString previewDirectory()
{
    return UserData::subfolder(QStringLiteral("temp"));
}

bool writePreviewFile(const QString& path, const QString& page, const FileFormat& format)
{
    // The page's own encoding, so its charset declaration stays true.
    return UserData::replaceFile(path, encodeDocument(page + QStringLiteral("\r\n"), format).bytes);
}

QString previewFilePath()
{
    // The name is fixed, so each preview replaces the last one and a reload in the browser shows
    // the new page. An empty result means there is no folder to write to.
    const QString dir = previewDirectory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/temp.htm");
}
