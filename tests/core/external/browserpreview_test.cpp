// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeexternal.h"

#include "support/testsession.h"

#include "documents/documentsstate.h"
#include "external/browserform.h"
#include "external/browserpreview.h"
#include "external/keystrokepreview.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(PreviewPage, TitleForcedToTest)
{
    struct Case {
        const char* text;
        const char* page;
    };
    // When a title is found, what stands before its text is replaced by a fixed opening with TEST,
    // and the closing tag keeps its own letter case: "junk <title>a</title><p>b" loses "junk". A
    // doctype survives only at the very top. Without a title the text passes unchanged, and the
    // empty file name given below means that no BASE tag is added.
    const Case cases[] = {
        {"   ", "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>"},
        {"  \r\n  ", "  \r\n  "},  // only blanks count as nothing
        {"", "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>"},
        {"<HTML><HEAD><TITLE>My page</TITLE></HEAD><BODY>x</BODY></HTML>",
         "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY>x</BODY></HTML>"},
        {"junk <title>a</title><p>b", "<HTML><HEAD><TITLE>TEST</title><p>b"},
        {"<P>no title here", "<P>no title here"},
        {"<!DOCTYPE html><html><head><title>A</title></head>", "<!DOCTYPE html><HTML><HEAD><TITLE>TEST</title></head>"},
        {"<P><!DOCTYPE x><title>A</title>", "<HTML><HEAD><TITLE>TEST</title>"},  // not at the top: dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(previewPage(QString::fromLatin1(c.text), {}), QString::fromLatin1(c.page)) << c.text;
}

TEST(PreviewPage, SavedPagesGetTheBaseOfTheirFolder)
{
    struct Case {
        const char* text;
        const char* page;
    };
    const QString file = QStringLiteral("/home/ann/my site/index.htm");
    const Case cases[] = {
        {"<HTML><HEAD><TITLE>A</TITLE></HEAD><BODY><IMG SRC=\"a.gif\"></BODY></HTML>",
         "<HTML><HEAD><BASE HREF=\"file:///home/ann/my%20site/\"><TITLE>TEST</TITLE></HEAD><BODY><IMG "
         "SRC=\"a.gif\"></BODY></HTML>"},
        {"<html><head lang=en><p>x", "<html><head lang=en><BASE HREF=\"file:///home/ann/my%20site/\"><p>x"},
        {"<P>x", "<BASE HREF=\"file:///home/ann/my%20site/\"><P>x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(previewPage(QString::fromLatin1(c.text), file), QString::fromLatin1(c.page)) << c.text;
    EXPECT_EQ(previewPage("<P>x", "/index.htm"), "<BASE HREF=\"file:///\"><P>x");
}

TEST(PreviewPage, BaseGoesAfterTheHeadTagNeverBeforeTheDoctype)
{
    struct Case {
        const char* page;
        const char* before;  // the text the BASE tag follows
    };
    // The tag goes after HEAD, else after HTML, else after the doctype, else to the front. Tag
    // names must match whole, so HEADER, htmlx and headx do not count, and a line break ends a
    // name as well as a blank does.
    const Case cases[] = {
        {"<!DOCTYPE html><html><body>x", "<!DOCTYPE html><html>"},
        {"<!doctype html>\r\n<P>x", "<!doctype html>"},
        {"<!DOCTYPE html><HTML lang=en><header>h</header>", "<!DOCTYPE html><HTML lang=en>"},
        {"<html><header>h</header><head><meta></head>", "<html><header>h</header><head>"},
        {"<HEADER>x</HEADER><P>y", ""},
        {"<!DOCTYPE html><head\n id=a><title>", "<!DOCTYPE html><head\n id=a>"},
        {"<htmlx><headx>", ""},
    };
    for (const Case& c : cases) {
        const QString page = previewPage(QString::fromLatin1(c.page), "/site/a.htm");
        // If the tag were missing, indexOf would give -1 and left would return the whole page,
        // which is longer than the expected text in each case, so the check would still fail.
        const qsizetype base = page.indexOf("<BASE ");
        EXPECT_EQ(page.left(base).toStdString(), c.before) << c.page;
    }
}

TEST(BrowserKeystrokes, SplitIntoFourTrimmedElements)
{
    using E = std::array<QString, 4>;
    // In this order the elements are Netscape's reload and open-file keys, then Explorer's reload
    // and open-file keys.
    EXPECT_EQ(keystrokeElements("%(VR);%(FF);%(VR);^O"), (E{"%(VR)", "%(FF)", "%(VR)", "^O"}));
    EXPECT_EQ(keystrokeElements("%(VR)"), (E{"%(VR)", "", "", ""}));
    // The empty third element keeps its place, so that d stays fourth; e and f are dropped.
    EXPECT_EQ(keystrokeElements(" a ; b;;d;e;f"), (E{"a", "b", "", "d"}));
    EXPECT_EQ(keystrokeElements(""), (E{"", "", "", ""}));
}

// Letter case and the .exe ending do not matter. The way decides whether the browser is driven by
// keystrokes and the preview file, or gets a served address.
TEST(BrowserWay, ChosenByTheProgramPath)
{
    EXPECT_EQ(browserWay("C:/Program Files/Plus!/IEXPLORE.EXE"), BrowserWay::Explorer);
    EXPECT_EQ(browserWay("/opt/iexplore.exe"), BrowserWay::Explorer);
    EXPECT_EQ(browserWay("/opt/nav/NETSCAPE.EXE"), BrowserWay::Netscape);
    EXPECT_EQ(browserWay("/opt/Netscape/netscape"), BrowserWay::Netscape);
    EXPECT_EQ(browserWay("/usr/bin/firefox"), BrowserWay::Other);
}

// Gives each test a session with one document, a recorded program starter and a made-up desktop.
// No preview server is set here; a test whose browser takes the served way has to add one.
struct PreviewTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeStarter starter;
    FakeWindows windows;
    QString previewPath;

    PreviewTest()
    {
        ExternalServices& x = s.subsystems().external();
        x.starter = &starter;
        x.windows = &windows;
        // Sends the preview file into the session's own temporary folder. This runs after
        // t.start(), which the member initializer has already called, so the tests rely on the
        // folder being looked up later.
        qputenv("TAGLOOM_DATA_HOME", t.dir.filePath("data/Tagloom").toLocal8Bit());
        previewPath = t.dir.filePath("data/Tagloom/temp/temp.htm");
        t.newDocument("Mine");
    }
    // The environment belongs to the whole process, so a value left behind would point later tests
    // at this test's folder.
    ~PreviewTest() override { qunsetenv("TAGLOOM_DATA_HOME"); }
    // Runs the browser command with the given path and returns the file it wrote, decoded as
    // UTF-8. A file that can't be opened gives an empty string, the same as an empty file.
    QString preview(const QString& browser)
    {
        s.BrowserPath = browser;
        t.run("mnuOpenBrowser");
        QFile f(previewPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Returns the undecoded bytes, for checks on encoding. The marker text keeps a missing file
    // from passing as an empty one.
    QByteArray previewBytes()
    {
        QFile f(previewPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(PreviewTest, WritesThePageAndStartsTheBrowserWithIt)
{
    t.text().setText("<HTML><HEAD><TITLE>My page</TITLE></HEAD><BODY>x</BODY></HTML>");
    // Cleared here so that the check further down can tell whether previewing marks the document
    // as changed.
    s.setModified(s.ActiveDocument, false);
    // The title is replaced in the written file only, and the file ends with a line break the
    // document text does not have.
    EXPECT_EQ(preview("/opt/nav/netscape"), "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY>x</BODY></HTML>\r\n");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/opt/nav/netscape");
    EXPECT_EQ(starter.starts[0].arguments, QStringList{previewPath});
    // 4242 is the process id the fake starter hands out. It is kept so that a later preview can
    // look for this browser's window by process.
    EXPECT_EQ(s.subsystems().browser().BrowserTaskId, 4242);
    EXPECT_EQ(QFileInfo(t.dir.filePath("data/Tagloom/preview")).permissions() & 0x0077, 0);  // nobody else's
    EXPECT_FALSE(QFileInfo::exists(s.AppDirectory + "temp"));  // never the program's folder
    EXPECT_FALSE(s.isModified(s.ActiveDocument));
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(PreviewTest, PreviewFileReplacesALinkInsteadOfWritingThroughIt)
{
    const QString victim = t.dir.filePath("victim.txt");
    {
        // The inner block closes the file, so its text is on disk before the preview runs.
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("precious");
    }
    // No preview has run yet, so the folder must be made here before a link can be put in the
    // file's place.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(previewPath).path()));
    ASSERT_TRUE(QFile::link(victim, previewPath));
    t.text().setText("<P>x");
    preview("/opt/nav/netscape");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "precious");
    // Both halves matter: the link's target keeps its text, and the path now holds a regular file
    // with the page.
    EXPECT_FALSE(QFileInfo(previewPath).isSymLink());
    EXPECT_EQ(previewBytes(), "<P>x\r\n");
}

TEST_F(PreviewTest, PreviewFileKeepsTheDocumentsEncoding)
{
    FileFormat ansi;
    ansi.encoding = FileFormat::Encoding::Windows1252;
    s.subsystems().documents().setFormat(s.ActiveDocument, ansi);
    t.text().setText(QString::fromUtf8("<META CHARSET=windows-1252><P>caf\u00e9 \u20ac"));
    preview("/opt/nav/netscape");
    // In Windows-1252 the accented e is the single byte E9 and the euro sign is 80. UTF-8 would
    // take two and three bytes, so only a comparison of raw bytes shows which encoding was used.
    EXPECT_EQ(previewBytes(), "<META CHARSET=windows-1252><P>caf\xe9 \x80\r\n");
}

TEST_F(PreviewTest, BrowserThatEndsAtOnceIsReported)
{
    preview("/opt/nav/netscape");
    ASSERT_TRUE(starter.lastWatch);
    // Plays the part of the started program: the callback handed to startWatched gets the exit
    // status and the printed text, and both must reach the message.
    starter.lastWatch(1, "Running as root without --no-sandbox is not supported.");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt,
              "/opt/nav/netscape ended right after it started (exit status 1).  It printed: Running as root "
              "without --no-sandbox is not supported.");
    EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
}

TEST_F(PreviewTest, EachWayFallsBackInTurn)
{
    struct Case {
        const char* browser;
        QStringList captions;
        bool taskAlive;
        const char* activated;  // joined with " "
        const char* keys;       // "" when none sent; "<path>" stands for the preview path
        bool wait;
        bool started;
    };
    // The order is: a window already showing the TEST page is reloaded; else the remembered
    // process is activated and the path typed into its open-file box; else, for Netscape only, a
    // window whose caption starts with "Netscape" is used the same way; else the browser is
    // started. In the third row process 77 is gone, so "Netscape - [Other]" matches by its
    // beginning. Keys are sent with wait only when a path is typed.
    const Case cases[] = {
        {"/nav/NETSCAPE.EXE", {"Netscape - [TEST]"}, true, "caption:Netscape - [TEST]", "Alt_L+ v r Alt_L-", false, false},
        {"/nav/NETSCAPE.EXE", {"Netscape - [Other]"}, true, "pid:77", "Alt_L+ f f Alt_L- '<path>' Return", true, false},
        {"/nav/NETSCAPE.EXE", {"Netscape - [Other]"}, false, "caption:Netscape", "Alt_L+ f f Alt_L- '<path>' Return", true, false},
        {"/nav/NETSCAPE.EXE", {"Editor"}, false, "", "", false, true},
        {"/ie/IEXPLORE.EXE", {"TEST - Microsoft Internet Explorer"}, true, "caption:TEST - Microsoft", "Alt_L+ v r Alt_L-", false, false},
        {"/ie/IEXPLORE.EXE", {"Other - Microsoft"}, true, "pid:77", "Control_L+ o Control_L- '<path>' Return", true, false},
        {"/ie/IEXPLORE.EXE", {"Other - Microsoft"}, false, "", "", false, true},
    };
    for (const Case& c : cases) {
        // Assigning to the same object empties the captions, processes and records while the
        // pointer held by the services stays valid.
        windows = {};
        starter.starts.clear();
        windows.captions = c.captions;
        // Set anew in each round, because a round that starts the browser replaces the id with the
        // starter's.
        s.subsystems().browser().BrowserTaskId = 77;
        if (c.taskAlive)
            windows.processes.insert(77);
        preview(QString::fromUtf8(c.browser));
        const std::string label = std::string(c.browser) + " " + c.captions.join(",").toStdString();
        EXPECT_EQ(windows.activated.join(" ").toStdString(), c.activated) << label;
        if (*c.keys) {
            ASSERT_EQ(windows.sent.size(), 1u) << label;
            // The temporary folder is known only at run time, so the path is filled in here.
            EXPECT_EQ(windows.sent[0].keys, QString::fromUtf8(c.keys).replace("<path>", previewPath)) << label;
            EXPECT_EQ(windows.sent[0].wait, c.wait) << label;
        } else {
            EXPECT_TRUE(windows.sent.empty()) << label;
        }
        EXPECT_EQ(starter.starts.size(), c.started ? 1u : 0u) << label;
    }
}

// F4 takes one way by the browser's path: the keystroke browsers get the preview file and
// never the server, the others get the served page and never the file.
TEST_F(PreviewTest, TheBrowserPathChoosesOneWay)
{
    FakePreviewServer server;
    s.subsystems().external().previewServer = &server;
    struct Case {
        const char* browser;
        bool served;
    };
    // The served one last: its server keeps listening once started.
    const Case cases[] = {{"/opt/nav/netscape", false}, {"/ie/IEXPLORE.EXE", false}, {"/usr/bin/firefox", true}};
    for (const Case& c : cases) {
        starter.starts.clear();
        // Removed before each round, so that the file's existence afterwards shows what this round
        // wrote.
        QFile::remove(previewPath);
        preview(QString::fromUtf8(c.browser));
        ASSERT_EQ(starter.starts.size(), 1u) << c.browser;
        const QString opened = starter.starts[0].arguments.value(0);
        EXPECT_TRUE(c.served ? opened.startsWith("http://127.0.0.1:8123/launch/") : opened == previewPath)
            << opened.toStdString();
        EXPECT_EQ(bool(server.handler), c.served) << c.browser;
        EXPECT_EQ(QFileInfo::exists(previewPath), !c.served) << c.browser;
    }
    // The first round leaves process id 4242 behind, but the desktop lists no process or caption,
    // so the Explorer round finds nothing to activate and starts its browser.
    EXPECT_TRUE(windows.sent.empty());
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(PreviewTest, OpenFileElementMissingTypesOnlyThePath)
{
    // Only the first element is given, so Netscape's open-file element is empty. With no window
    // captioned TEST and process 9 alive, the path is typed with no keys ahead of it.
    s.BrowserKeystrokes = "%(VR)";
    s.subsystems().browser().BrowserTaskId = 9;
    windows.processes = {9};
    preview("/nav/netscape");
    ASSERT_EQ(windows.sent.size(), 1u);
    EXPECT_EQ(windows.sent[0].keys, "'" + previewPath + "' Return");
}

TEST_F(PreviewTest, SecondPreviewReloadsTheWindowTheFirstOpened)
{
    preview("/ie/iexplore");
    EXPECT_EQ(starter.starts.size(), 1u);
    // Stands for the window the first preview opened. The second one finds it by caption and sends
    // the reload keys, so the number of starts stays at one.
    windows.captions = {"TEST - Microsoft Internet Explorer"};
    preview("/ie/iexplore");
    EXPECT_EQ(starter.starts.size(), 1u);
    ASSERT_EQ(windows.sent.size(), 1u);
    EXPECT_EQ(windows.sent[0].keys, "Alt_L+ v r Alt_L-");
}

TEST_F(PreviewTest, StartFailureShowsTheLongMessage)
{
    // With an error set, the fake still records the call but reports failure. The message must
    // name the preview file, so that the user can open it by hand.
    starter.error = "No such file or directory";
    preview("/opt/nav/netscape");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt,
              "/opt/nav/netscape file could not be opened.  If the browser is already running, please open it by "
              "pressing Alt+Tab once or several times.  Then, from the browser's File menu, open the "
                  + previewPath
                  + " file.  After, you should be able to swith between the browser and the editor by clicking on "
                    "the Browser button.");
    EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
    EXPECT_EQ(t.shell.messages[0].title, s.ApplicationTitle);
}

TEST_F(PreviewTest, NoBrowserOpensTheSetupInstead)
{
    // A path of blanks counts as no browser: the setup form appears, and neither a program start
    // nor a preview file may follow.
    preview("  ");
    EXPECT_EQ(t.shell.formsShown, QStringList({"Inputform2", "Browserform"}));
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_FALSE(QFileInfo::exists(previewPath));
}

TEST_F(PreviewTest, BrowserSetupStoresBothFields)
{
    Browserform* shown = nullptr;
    t.shell.onForm("Browserform", [&shown](FormModel& f) { shown = static_cast<Browserform*>(&f); });
    s.BrowserKeystrokes = "%(VR);%(FF);%(VR);^O";
    t.run("mnuChangeBrowser");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Keystrokesfield, "%(VR);%(FF);%(VR);^O");
    EXPECT_TRUE(shown->Instructions.endsWith("Technical Support  For detail, please click on the Instructions "
                                             "button below."));
    // The script has to be in place before browse() is called; its checks run when the dialog
    // opens, and returning 0 accepts the chosen file.
    t.shell.scriptNextDialog([](CommonDialog& d) {
        EXPECT_EQ(d.InitDir, "/usr/bin");
        EXPECT_EQ(d.Filter, "Executable Files(*.exe)|*.exe");
        EXPECT_TRUE(d.CancelError);
        d.FileName = "/usr/bin/firefox";
        return 0;
    });
    shown->browse();
    EXPECT_EQ(shown->Exefield, "/usr/bin/firefox");
    // Button 1 shows the instructions and leaves the form open, with nothing stored yet.
    shown->okButton(1);
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith(
        "There are four (4) keystroke elements, each separated by a semi-colon:\r\n    Keys for Reloading"));
    EXPECT_TRUE(shown->isShown());
    shown->Keystrokesfield = " ^r ";
    // Button 0 trims the keystrokes, stores both fields in the session and in the settings, and
    // closes the form. It also writes a small page titled TEST to the preview path.
    shown->okButton(0);
    EXPECT_FALSE(shown->isShown());
    EXPECT_EQ(s.BrowserPath, "/usr/bin/firefox");
    EXPECT_EQ(s.BrowserKeystrokes, "^r");
    EXPECT_EQ(t.settings->read("Defaults", "Browser"), "/usr/bin/firefox");
    EXPECT_EQ(t.settings->read("Defaults", "SendKeys"), "^r");
    QFile f(previewPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<HTML><HEAD><TITLE>TEST</TITLE></HEAD></BODY></HTML>\r\n");
}

TEST_F(PreviewTest, BrowserSetupCloseAndCancelChangeNothing)
{
    Browserform* shown = nullptr;
    t.shell.onForm("Browserform", [&shown](FormModel& f) { shown = static_cast<Browserform*>(&f); });
    t.run("mnuChangeBrowser");
    ASSERT_TRUE(shown);
    t.shell.cancelNextDialog();
    shown->browse();
    shown->Exefield = "/usr/bin/other";
    // Button 2 closes the form and drops the edit made just above.
    shown->okButton(2);
    EXPECT_FALSE(shown->isShown());
    EXPECT_EQ(s.BrowserPath, "");
    // The fallback value tells a key that was never written from one stored as an empty string.
    EXPECT_EQ(t.settings->read("Defaults", "Browser", "absent"), "absent");
    EXPECT_TRUE(t.shell.messages.empty());
}

} // namespace
