// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "core/external/fakeexternal.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "external/browserform.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"
#include "app/subsystems.h"

#include <QCheckBox>
#include <QLabel>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Tests the browser setup window and the live reload of a previewed page. The second test needs no
// browser: a FakeStarter records the launch, and the test plays the browser with the recorded
// address. It trades that address for a page path and cookie, opens the event stream on a socket,
// types, and waits for the reload event before it fetches the page again. shownWindow() finds a
// visible top-level window by object name, or returns null, so it can be polled while a window is
// coming up.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Off X11 (here the offscreen platform, as on Wayland) the setup says keystrokes cannot be
// used, and offers the live reload setting, off by default.
TEST(LivePreviewGui, BrowserSetupSaysWhenKeystrokesCannotBeUsed)
{
    GuiTestApp t;
    t.action("mnuChangeBrowser")->trigger();
    QWidget* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = shownWindow("Browserform")) != nullptr; }, 5000));
    auto* note = form->findChild<QLabel*>("KeystrokesNote");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), Browserform::NoKeystrokesText);
    EXPECT_FALSE(note->isHidden());
    auto* commandNote = form->findChild<QLabel*>("CommandLineNote");
    ASSERT_TRUE(commandNote);
    EXPECT_EQ(commandNote->text(), Browserform::CommandLineText);
    EXPECT_FALSE(commandNote->isHidden());
    auto* live = form->findChild<QCheckBox*>("LiveReloadcheck");
    ASSERT_TRUE(live);
    EXPECT_FALSE(live->isChecked());
    // Reached from the keyboard too, by its own access key.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }, 2000));
    QTest::keyClick(form, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return live->isChecked(); }, 2000)); // an access key clicks after a beat
    form->close();
}

// With live reload on, a pause in typing reloads the connected page with the typed text.
TEST(LivePreviewGui, PauseInTypingReloadsTheConnectedPage)
{
    GuiTestApp t;
    FakeStarter starter;
    // Set before mnuOpenBrowser is triggered, so the launch ends up in starts, where its address
    // can be read.
    t.s().subsystems().external().starter = &starter;
    t.s().BrowserPath = "/usr/bin/chromium";
    t.s().subsystems().browserPreview().live().setLiveReload(true);
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setText("<HTML><HEAD></HEAD><BODY>one</BODY></HTML>");
    t.action("mnuOpenBrowser")->trigger();
    ASSERT_EQ(starter.starts.size(), 1u);
    const QUrl url(starter.starts[0].arguments.value(0));
    const QByteArray host = "127.0.0.1:" + QByteArray::number(url.port());
    LivePreview& preview = t.s().subsystems().browserPreview().live();
    const PreviewResponse launch = preview.answer({"GET", host, url.path(QUrl::FullyEncoded).toLatin1()});
    const QByteArray page = launch.header("Location");
    // Set-Cookie carries attributes after the first semicolon; a Cookie request header takes just
    // the name and value before it.
    const QByteArray cookie = launch.header("Set-Cookie").split(';').value(0);
    // The path starts with a slash, so part 0 is empty and part 2 is the second segment: /a/b
    // gives b.
    const QByteArray token = page.split('/').value(2);

    QTcpSocket events;
    events.connectToHost(QStringLiteral("127.0.0.1"), quint16(url.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.state() == QAbstractSocket::ConnectedState; }, 5000));
    // The empty line ends the request; the socket then stays open to receive events.
    events.write("GET /events/" + token + " HTTP/1.1\r\nHost: " + host + "\r\nCookie: " + cookie + "\r\n\r\n");
    QByteArray stream;
    // readAll() empties the socket, so the pieces are gathered in stream; a word split between two
    // reads is still found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (stream += events.readAll()).contains("retry:"); }, 5000));

    editor->setFocus();
    // With the caret before "one", typing "two " makes the body read "two one".
    editor->setSelStart(int(editor->text().indexOf("one")));
    QTest::keyClicks(editor, "two ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return (stream += events.readAll()).contains("event: reload"); }, 5000));
    EXPECT_EQ(starter.starts.size(), 1u);
    const PreviewResponse shown = preview.answer({"GET", host, page, cookie});
    EXPECT_TRUE(shown.body.contains("<BODY>two one</BODY>")) << shown.body.constData();
}

} // namespace
