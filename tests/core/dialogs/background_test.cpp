// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogtestsession.h"

#include "dialogs/backgrounddialog.h"
#include "dialogs/bodytag.h"

#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

namespace {

// Text around the tag that the dialog must leave byte for byte, double blanks and ">" included.
const QString Before = QStringLiteral("<HTML>  <HEAD>\r\n<TITLE>a  b</TITLE>\r\n</HEAD>\r\n");
// The second body tag holds a double blank, which OK would close up in the tag it edits. If the
// dialog took this tag instead of the first, or both, the comparison of the whole text would fail.
const QString After = QStringLiteral("\r\n<P>x  y > z</P>\r\n<body  x>\r\n</BODY>  \r\n");

// Fills all six fields at once. The boxes stand in the order BGCOLOR, TEXT, LINK, ALINK, VLINK,
// and the same index is used for their preview colours.
void setAll(BackgroundDialog& d, std::array<const char*, 5> colors, const char* image)
{
    for (int i = 0; i < 5; ++i)
        d.Colorbox[i] = colors[i];
    d.backimage = image;
}

} // namespace

TEST(HexTripletToColor, ReadsRedGreenBlue)
{
    // Red lies in the lowest byte of the result, so the byte order is the reverse of the HTML
    // text: "123456" has red 0x12, green 0x34 and blue 0x56, and gives 0x563412.
    EXPECT_EQ(HexTripletToColor("FF0000"), 0x0000FF);
    EXPECT_EQ(HexTripletToColor("0000FF"), 0xFF0000);
    EXPECT_EQ(HexTripletToColor("123456"), 0x563412);
    EXPECT_EQ(HexTripletToColor("abcdef"), 0xEFCDAB);
    // Anything but exactly six ASCII hex digits gives no colour at all, rather than black.
    EXPECT_EQ(HexTripletToColor("GG0000"), std::nullopt);
    EXPECT_EQ(HexTripletToColor("FF00"), std::nullopt);
    EXPECT_EQ(HexTripletToColor(QString::fromUtf8("FF00٣٣")), std::nullopt);  // non-ASCII digits
}

// Opens the dialog on a page, checks what it read and closes it without OK. Neither the text nor
// the modified flag may change, and no message may appear.
TEST(BackgroundDialog, ReadsTheTagIntoTheBoxesAndSelectsIt)
{
    struct Case {
        const char* tag;
        std::array<const char*, 5> colors;
        const char* image;
        // Stays empty when the box holds no valid hex triplet. That differs from 0, which is
        // black, as the case with LINK=000000 shows.
        std::optional<int> back;
        std::optional<int> linkText;  // the preview colour of `Colorbox`(2)
    };
    // Colours come out in upper case without "#" or outer blanks, so " #FF0000 " is read as
    // FF0000, while the image name keeps its case. A name such as "white" lands in the box as
    // WHITE but has no preview colour. The last case shows that a word inside a quoted value, TEXT
    // in "my TEXT.gif", isn't taken for an attribute.
    const Case cases[] = {
        {"<body bgcolor=\"#ffffff\">", {"FFFFFF", "", "", "", ""}, "", 0xFFFFFF, {}},
        {"<BODY BGCOLOR = \" #FF0000 \" TEXT=\"#00FF00\" LINK=\"#0000FF\" ALINK=\"#123456\" VLINK=\"#ABCDEF\" "
         "BACKGROUND=\"Back.GIF\">",
         {"FF0000", "00FF00", "0000FF", "123456", "ABCDEF"}, "Back.GIF", 0x0000FF, 0xFF0000},
        {"<BODY ALINK=\"#111111\" VLINK=\"#222222\">", {"", "", "", "111111", "222222"}, "", {}, {}},
        {"<BODY BGCOLOR=#FFFFFF LINK=000000>", {"FFFFFF", "", "000000", "", ""}, "", 0xFFFFFF, 0},
        {"<BODY BGCOLOR=\"white\" LINK=\"#GG0000\">", {"WHITE", "", "GG0000", "", ""}, "", {}, {}},
        {"<BODY\r\nBGCOLOR=\"#FFFFFF\"\r\n\tLINK='#000080'>", {"FFFFFF", "", "000080", "", ""}, "", 0xFFFFFF, 0x800000},
        {"<BODY BACKGROUND=\"my TEXT.gif\">", {"", "", "", "", ""}, "my TEXT.gif", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        DialogTestSession t;
        const QString tag = QString::fromUtf8(c.tag);
        t.page(Before + tag + After);
        // Only registers the checks; they run during t.run() below, when the command shows the
        // form. The captured references must therefore stay alive until that call returns.
        t.play<BackgroundDialog>("Background", [&](BackgroundDialog& d) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(d.Colorbox[i], c.colors[i]) << i;
            EXPECT_EQ(d.backimage, c.image);
            EXPECT_EQ(d.boxBackColor, c.back);
            EXPECT_EQ(d.boxTextColor[2], c.linkText);
            // The selection covers the tag exactly, from "<" to ">", with nothing of the text
            // around it.
            EXPECT_EQ(t.text().selText(), tag);
            d.close();
        });
        t.run("mnuBackground");
        EXPECT_TRUE(t.shell.messages.empty());
        EXPECT_EQ(t.text().text(), Before + tag + After);
        EXPECT_FALSE(t.modified());
    }
}

// Each case edits the boxes and presses OK, then compares the whole page, so a change outside the
// tag fails as surely as a wrong tag.
TEST(BackgroundDialog, OkRewritesOnlyTheTag)
{
    struct Case {
        const char* name;
        QString before;
        std::function<void(BackgroundDialog&)> edit;
        QString after;
    };
    // Makes the tag too long to be read into the boxes. They stay empty, so OK removes BGCOLOR in
    // that case, although the user touched nothing, and keeps DATA.
    const QString longValue(400, QLatin1Char('x'));
    // An attribute already in the tag is rewritten where it stands, and a new one goes in by a
    // fixed order: LINK lands before ALINK, TEXT before an existing VLINK or at the front. An
    // empty box removes its attribute. Values are written in upper case with "#" and quotes, but
    // their digits aren't checked, so 12345 becomes "#12345". Runs of blanks shrink to one, even
    // inside a quoted value, while line breaks stay.
    const std::vector<Case> cases = {
        {"add text colour", "<BODY>", [](BackgroundDialog& d) { d.Colorbox[1] = "000000"; }, "<BODY TEXT=\"#000000\">"},
        {"remove the first", "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">",
         [](BackgroundDialog& d) { d.Colorbox[0] = ""; }, "<BODY TEXT=\"#000000\">"},
        {"remove all", "<BODY BGCOLOR=\"#FFFFFF\">", [](BackgroundDialog& d) { setAll(d, {"", "", "", "", ""}, ""); },
         "<BODY>"},
        {"link added before alink", "<BODY ALINK=\"#111111\" VLINK=\"#222222\">",
         [](BackgroundDialog& d) { d.Colorbox[2] = "333333"; },
         "<BODY LINK=\"#333333\" ALINK=\"#111111\" VLINK=\"#222222\">"},
        {"all six into a bare tag", "<BODY>",
         [](BackgroundDialog& d) { setAll(d, {"111111", "222222", "333333", "444444", "555555"}, " tile.gif "); },
         "<BODY BGCOLOR=\"#111111\" TEXT=\"#222222\" LINK=\"#333333\" ALINK=\"#444444\" VLINK=\"#555555\" "
         "BACKGROUND=\"tile.gif\">"},
        {"unchanged boxes, other attributes kept", "<body bgcolor=\"#ffffff\" onLoad=\"go()\" background=\"Back.GIF\">",
         [](BackgroundDialog&) {}, "<body BGCOLOR=\"#FFFFFF\" onLoad=\"go()\" BACKGROUND=\"Back.GIF\">"},
        {"unquoted values and a colour name", "<BODY BGCOLOR=#FFFFFF TEXT=black LINK=00FF00>",
         [](BackgroundDialog& d) { d.Colorbox[0] = "000000"; },
         "<BODY BGCOLOR=\"#000000\" TEXT=\"BLACK\" LINK=\"#00FF00\">"},
        {"a quote in the image stays inside the value", "<BODY>", [](BackgroundDialog& d) { d.backimage = "it\"s.gif"; },
         "<BODY BACKGROUND=\"it%22s.gif\">"},
        {"typed #", "<BODY>", [](BackgroundDialog& d) { d.Colorbox[0] = " #FF0000"; }, "<BODY BGCOLOR=\"#FF0000\">"},
        {"digits not checked", "<BODY>", [](BackgroundDialog& d) { d.Colorbox[4] = "12345"; }, "<BODY VLINK=\"#12345\">"},
        {"split over lines", "<BODY\r\nBGCOLOR=\"#FFFFFF\"\r\n TEXT=\"#000000\">",
         [](BackgroundDialog& d) { d.Colorbox[0] = "000000"; d.Colorbox[1] = ""; }, "<BODY\r\nBGCOLOR=\"#000000\"\r\n >"},
        {"blanks closed up", "<BODY  class=\"a  b\"   >", [](BackgroundDialog&) {}, "<BODY class=\"a b\" >"},
        {"blank before >", "<BODY >", [](BackgroundDialog&) {}, "<BODY>"},
        {"quote left open", "<BODY BGCOLOR=\"#FFFFFF>", [](BackgroundDialog& d) { d.Colorbox[1] = "000000"; },
         "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">"},
        {"too long: empty boxes remove", "<BODY BGCOLOR=\"#FFFFFF\" DATA=\"" + longValue + "\">",
         [](BackgroundDialog&) {}, "<BODY DATA=\"" + longValue + "\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTestSession t;
        // The selection lies in the leading text, away from the tag, so the dialog has to find the
        // tag by itself.
        t.page(Before + c.before + After, 3, 2);
        t.play<BackgroundDialog>("Background", [&](BackgroundDialog& d) {
            c.edit(d);
            d.ok();
            EXPECT_FALSE(d.isShown());
        });
        t.run("mnuBackground");
        EXPECT_EQ(t.text().text(), Before + c.after + After);
        // The caret ends up right behind the rewritten tag.
        EXPECT_EQ(t.text().selStart(), Before.size() + c.after.size());
        // OK replaces text here without setting the modified flag.
        EXPECT_FALSE(t.modified());
    }
}

// The tag is looked for twice, once when the form loads and again on OK, and each time may bring
// its own message. The cases therefore give one text for each step.
TEST(BackgroundDialog, AMissingOrOverlongTagIsReportedAndNothingOutsideChanges)
{
    struct Case {
        const char* name;
        QString page;
        QString loadMessage;
        QString okMessage;  // "" when OK goes ahead
    };
    const QString missing = "<BODY> code does not exist.";
    const QString tooLong = "Please check form.  The <BODY> code appears to be too long.";
    // A "<" before any ">" means that the tag isn't closed, so the ">" of the following P doesn't
    // count. The overlong tag is refused only on loading: OK shrinks its 400 blanks to one and
    // adds the new attribute.
    const std::vector<Case> cases = {
        {"no body", Before + "<P>text</P>", missing, missing},
        {"no closing >", Before + "<BODY BGCOLOR=\"#FFFFFF\"", missing,
         "The <BODY> tag has no closing \">\"; nothing was changed."},
        {"the next tag before any >", Before + "<BODY BGCOLOR=\"#FFFFFF\"\r\n<P>text</P>", missing,
         "The <BODY> tag has no closing \">\"; nothing was changed."},
        {"too long", Before + "<BODY " + QString(400, QLatin1Char(' ')) + ">", tooLong, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTestSession t;
        t.page(c.page, 2, 3);
        t.play<BackgroundDialog>("Background", [&](BackgroundDialog& d) {
            // A failed load must leave the user's own selection, 3 characters from position 2, as
            // it was.
            EXPECT_EQ(t.text().selStart(), 2);
            EXPECT_EQ(t.text().selLength(), 3);
            EXPECT_TRUE(d.Colorbox[0].isEmpty());
            d.Colorbox[1] = "000000";
            d.ok();
            // OK may already have hidden the form, so it is closed only if it is still shown.
            if (d.isShown())
                d.close();
        });
        t.run("mnuBackground");
        // The size is asserted first because the following lines index into the messages.
        ASSERT_GE(t.shell.messages.size(), 1u);
        EXPECT_EQ(t.shell.messages[0].prompt, c.loadMessage);
        EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
        EXPECT_EQ(t.shell.messages[0].title, t.s().ApplicationTitle);
        if (c.okMessage.isEmpty()) {
            EXPECT_EQ(t.shell.messages.size(), 1u);
            EXPECT_EQ(t.text().text(), Before + "<BODY TEXT=\"#000000\" >");
        } else {
            ASSERT_EQ(t.shell.messages.size(), 2u);
            EXPECT_EQ(t.shell.messages[1].prompt, c.okMessage);
            EXPECT_EQ(t.text().text(), c.page);
        }
    }
}

TEST(BackgroundDialog, ColourAndImageBrowse)
{
    // The shell answers dialogs in the order scripted here: two colours, one cancel, two files.
    // The calls in the handler below must keep that order, or each would get the answer meant for
    // another.
    DialogTestSession t;
    t.page("<BODY>");
    t.s().ImageDirectory = "/old";
    // The dialog's colour has red in its low byte, so 0x0000FF must reach the box as "FF0000".
    t.shell.scriptNextDialog([](CommonDialog& d) { d.Color = 0x0000FF; return 0; });
    t.shell.scriptNextDialog([](CommonDialog& d) { d.Color = 0xFF0000; return 0; });
    t.shell.cancelNextDialog();
    t.shell.chooseFile("/tiles/Tile.GIF");
    t.shell.chooseFile("/root.gif");
    t.play<BackgroundDialog>("Background", [&](BackgroundDialog& d) {
        d.colorsel(0);
        EXPECT_EQ(d.Colorbox[0], "FF0000");
        EXPECT_EQ(d.boxBackColor, 0x0000FF);
        d.colorsel(3);
        EXPECT_EQ(d.Colorbox[3], "0000FF");
        EXPECT_EQ(d.boxTextColor[3], 0xFF0000);
        // After a cancel the box and its preview both stay empty.
        d.colorsel(2);  // cancelled
        EXPECT_EQ(d.Colorbox[2], "");
        EXPECT_EQ(d.boxTextColor[2], std::nullopt);
        d.browseImage();
        EXPECT_EQ(d.backimage, "Tile.GIF");
        EXPECT_EQ(t.s().ImageDirectory, "/tiles");
        // This browse starts in the folder that the first one stored, "/tiles". A file directly
        // under the root stores "/", not an empty folder.
        d.browseImage();
        EXPECT_EQ(d.backimage, "root.gif");
        EXPECT_EQ(t.s().ImageDirectory, "/");
        d.ok();
    });
    t.run("mnuBackground");
    // The cancelled dialog counts as a run too, which is why the first file dialog has index 3.
    ASSERT_EQ(t.shell.dialogRuns.size(), 5u);
    EXPECT_EQ(t.shell.dialogRuns[0].before.Color, 0);  // black at first
    EXPECT_EQ(t.shell.dialogRuns[0].before.Flags, 1);
    EXPECT_TRUE(t.shell.dialogRuns[0].before.CancelError);
    EXPECT_EQ(t.shell.dialogRuns[1].before.Color, 0x0000FF);  // the last pick
    EXPECT_EQ(t.shell.dialogRuns[3].action, CommonDialog::Action::Open);
    EXPECT_EQ(t.shell.dialogRuns[3].before.InitDir, "/old");
    EXPECT_EQ(t.shell.dialogRuns[3].before.Filter, "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg|PNG (*.png)|*.png|SVG (*.svg)|*.svg|"
              "WebP (*.webp)|*.webp|All files (*)|*");
    EXPECT_EQ(t.shell.dialogRuns[4].before.InitDir, "/tiles");
    // Only the filled boxes reach the tag; LINK is absent because its pick was cancelled.
    EXPECT_EQ(t.text().text(), "<BODY BGCOLOR=\"#FF0000\" ALINK=\"#0000FF\" BACKGROUND=\"root.gif\">");
}
