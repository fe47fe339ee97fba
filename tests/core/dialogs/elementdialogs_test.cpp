// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogtestsession.h"

#include "dialogs/anchordialog.h"
#include "dialogs/bulletdialog.h"
#include "dialogs/chardialog.h"
#include "dialogs/copyrightdialog.h"
#include "dialogs/elementtext.h"
#include "dialogs/emaildialog.h"
#include "dialogs/graphicdialog.h"
#include "dialogs/headingdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/signaturedialog.h"

#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// One use of a dialog: what the user does in it, what the document then holds, and the
// document's modified flag.
template <class Model>
struct Use {
    const char* name;
    // Runs while the form is shown and should end with ok() or close(), as a user would.
    std::function<void(Model&)> user;
    // The whole document afterwards. It starts empty, so this is just what the dialog inserted.
    QString expected;
    bool modified;
};

// Gives each use a new session, so that what a dialog remembers from one use can't leak into the
// next. The form name must be the one that the command shows, since play() ties the user's
// function to that name.
template <class Model>
void runUses(const QString& command, const QString& form, const std::vector<Use<Model>>& uses)
{
    for (const auto& u : uses) {
        // Names the failing use in the test output, as all of them share the same checks.
        SCOPED_TRACE(u.name);
        DialogTestSession t;
        t.play<Model>(form, u.user);
        t.run(command);
        EXPECT_EQ(t.text().text(), u.expected);
        EXPECT_EQ(t.modified(), u.modified);
    }
}

} // namespace

TEST(HeadingDialog, ComposesTheHeadingFromItsEntries)
{
    // List1 counts levels from 0, so 1, the default, gives H2 and 5 gives H6; list2 runs Left,
    // Center, Right. Each line end in the text becomes "<br>" plus a line end, even one at the
    // very end. Outer blanks are kept, but a text of blanks alone inserts nothing and leaves the
    // document unmodified.
    runUses<HeadingDialog>("mnuHeader", "Inputform1", {
        {"defaults", [](HeadingDialog& d) { d.Textinputbox = "Welcome"; d.ok(); },
         "<H2 ALIGN = Left> Welcome </H2> \r\n", true},
        {"two lines", [](HeadingDialog& d) { d.Textinputbox = "First\r\nSecond"; d.List1 = 0; d.list2 = 1; d.ok(); },
         "<H1 ALIGN = Center> First<br>\r\nSecond </H1> \r\n", true},
        {"trailing line end", [](HeadingDialog& d) { d.Textinputbox = "Line\r\n"; d.ok(); },
         "<H2 ALIGN = Left> Line<br>\r\n </H2> \r\n", true},
        {"blanks kept", [](HeadingDialog& d) { d.Textinputbox = " spaced "; d.List1 = 5; d.list2 = 2; d.ok(); },
         "<H6 ALIGN = Right>  spaced  </H6> \r\n", true},
        {"blank text", [](HeadingDialog& d) { d.Textinputbox = "  "; d.ok(); }, "", false},
        {"close", [](HeadingDialog& d) { d.Textinputbox = "x"; d.close(); }, "", false},
    });
}

// Shows the form twice in one session. The first showing changes both lists and presses OK, yet
// the second must start again from level 1 and alignment 0.
TEST(HeadingDialog, StartsFromTheSelectionAndTheDefaultsEveryTime)
{
    DialogTestSession t;
    t.page("a SEL b", 2, 3);
    QStringList seen;
    t.play<HeadingDialog>("Inputform1", [&](HeadingDialog& d) {
        // Recorded before the handler changes anything, so it shows the state in which the form
        // opened.
        seen << QStringLiteral("%1|%2|%3").arg(d.Textinputbox).arg(d.List1).arg(d.list2);
        d.List1 = 4;
        d.list2 = 2;
        d.ok();
    });
    t.run("mnuHeading2");
    EXPECT_EQ(t.text().text(), "a <H5 ALIGN = Right> SEL </H5> \r\n b");
    // The heading has replaced the selection, so this time the text box starts empty.
    t.run("mnuHeader");
    EXPECT_EQ(seen, (QStringList{"SEL|1|0", "|1|0"}));
}

TEST(RuleDialog, ComposesTheRule)
{
    // The size is list1 plus 1: 1 gives SIZE=2 and 5 gives SIZE=6. An empty width leaves the WIDTH
    // attribute out, and NOSHADE appears only when the box is checked.
    runUses<RuleDialog>("mnuHorizontal", "Ruleform", {
        {"defaults", [](RuleDialog& d) { d.ok(); }, "<HR SIZE=3 WIDTH=100% ALIGN=Center>\r\n", true},
        {"thin, no width, left, no shade",
         [](RuleDialog& d) { d.list1 = 1; d.widthbox = ""; d.List3 = "Left"; d.Shadecheck = true; d.ok(); },
         "<HR SIZE=2 ALIGN=Left NOSHADE>\r\n", true},
        {"plain width", [](RuleDialog& d) { d.widthbox = "300"; d.list1 = 5; d.ok(); },
         "<HR SIZE=6 WIDTH=300 ALIGN=Center>\r\n", true},
        {"close", [](RuleDialog& d) { d.close(); }, "", false},
    });
}

TEST(RuleDialog, AWidthThatIsNoNumberKeepsTheDialogOpen)
{
    DialogTestSession t;
    t.play<RuleDialog>("Ruleform", [](RuleDialog& d) {
        d.widthbox = "12px";
        d.ok();
        // The refused form stays open with the entry as typed, so that the user can correct it.
        EXPECT_TRUE(d.isShown());
        EXPECT_EQ(d.widthbox, "12px");
        d.close();
    });
    t.run("mnuHorizontal");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Width value is not valid");
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
    EXPECT_EQ(t.shell.messages[0].title, t.s().ApplicationTitle);
    EXPECT_EQ(t.text().text(), "");
}

TEST(NumberEntry, AcceptsPlainNumbersAndPercentWhereAllowed)
{
    struct Case {
        const char* text;
        // The expected results without and with permission for a percent sign.
        bool plain, percent;
    };
    // Blanks around the number are accepted but not inside it, and at least one digit is needed,
    // so "." and "%" fail. With permission one "%" may follow the number; a sign, an exponent or a
    // second point is refused either way.
    const Case cases[] = {{"300", true, true},   {"2.5", true, true},  {" 120 ", true, true}, {".5", true, true},
                          {"50%", false, true},  {"100%", false, true}, {"%", false, false}, {".", false, false},
                          {"1.2.3", false, false}, {"5%%", false, false}, {"-3", false, false}, {"1e3", false, false},
                          {"5 0", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ElementText::isNumberEntry(c.text, false), c.plain);
        EXPECT_EQ(ElementText::isNumberEntry(c.text, true), c.percent);
    }
    // Keys are filtered one by one as they are typed. Backspace, code 8, has to pass or the user
    // couldn't delete.
    EXPECT_TRUE(RuleDialog::acceptsWidthKey('7'));
    EXPECT_TRUE(RuleDialog::acceptsWidthKey(QChar(8)));
    EXPECT_FALSE(RuleDialog::acceptsWidthKey('a'));
    EXPECT_FALSE(RuleDialog::acceptsWidthKey(QChar(22)));  // Ctrl+V
    // The first argument is the index of the entry. Width, 2, takes "%" and border, 6, doesn't;
    // entry 1 is the free description, where "%" is ordinary text.
    EXPECT_TRUE(GraphicDialog::acceptsKey(2, '%'));
    EXPECT_FALSE(GraphicDialog::acceptsKey(6, '%'));
    EXPECT_TRUE(GraphicDialog::acceptsKey(1, '%'));
}

TEST(GraphicDialog, ComposesTheImageTag)
{
    // Entries 0 to 6 are SRC, ALT, WIDTH, HEIGHT, HSPACE, VSPACE and BORDER. Empty ones are left
    // out, except SRC, which is written even without a value. Alignment 0 writes no ALIGN. A quote
    // would end the value, so it becomes %22 in the address but &quot; in the description; "&" and
    // "<" stay as typed.
    runUses<GraphicDialog>("mnuGraphic", "Graphicform", {
        {"source and alignment", [](GraphicDialog& d) { d.Entry[0] = "a.gif"; d.Alignmentlist = 4; d.ok(); },
         "<IMG SRC=\"a.gif\" ALIGN=Left>", true},
        {"every field, filled backwards, trimmed",
         [](GraphicDialog& d) {
             // The entries are filled from last to first, and the tag still comes out in its fixed
             // order, with ALIGN between ALT and WIDTH.
             d.Entry[6] = "0";
             d.Entry[5] = " 2";
             d.Entry[4] = "1 ";
             d.Entry[3] = "20";
             d.Entry[2] = " 50% ";
             d.Alignmentlist = 2;
             d.Entry[1] = "  A pic ";
             d.Entry[0] = "p.gif";
             d.ok();
         },
         "<IMG SRC=\"p.gif\" ALT=\"A pic\" ALIGN=Middle WIDTH=50% HEIGHT=20 HSPACE=1 VSPACE=2 BORDER=0>", true},
        {"centred, empty source", [](GraphicDialog& d) { d.Centeredbox = true; d.ok(); },
         "<CENTER> <IMG SRC=\"\"> </CENTER>", true},
        {"a quote typed in the source or the description stays inside its value",
         [](GraphicDialog& d) { d.Entry[0] = "a\"b.gif?x=1#y"; d.Entry[1] = "Say \"cheese\" & <smile>"; d.ok(); },
         "<IMG SRC=\"a%22b.gif?x=1#y\" ALT=\"Say &quot;cheese&quot; & <smile>\">", true},
        {"close", [](GraphicDialog& d) { d.Entry[0] = "a.gif"; d.close(); }, "", false},
    });
}

// Entries 4 and 6 are both wrong here, but checking stops at the first, so there is one message
// and one focus request.
TEST(GraphicDialog, TheFirstEntryThatIsNoNumberIsRefusedAndFocused)
{
    DialogTestSession t;
    std::vector<int> focused;
    t.play<GraphicDialog>("Graphicform", [&](GraphicDialog& d) {
        // Connected before ok(), since the request is sent while ok() runs.
        QObject::connect(&d, &GraphicDialog::focusEntry, [&](int i) { focused.push_back(i); });
        d.Entry[2] = "50%";
        d.Entry[4] = "5%";  // "%" only counts in width and height
        d.Entry[6] = "x";
        d.ok();
        EXPECT_TRUE(d.isShown());
        EXPECT_EQ(d.Entry[4], "5%");
        d.close();
    });
    t.run("mnuGraphic");
    EXPECT_EQ(focused, std::vector<int>{4});
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Invalid entry");
    EXPECT_EQ(t.text().text(), "");
}

// Three showings in one session, whose order matters: the second sees what OK left behind and then
// closes, and the third sees what that close reset.
TEST(GraphicDialog, OkKeepsAlignmentAndCenteringButCloseStartsAfresh)
{
    DialogTestSession t;
    t.play<GraphicDialog>("Graphicform", [](GraphicDialog& d) {
        d.Entry[0] = "a.gif";
        d.Entry[1] = "alt";
        d.Alignmentlist = 3;
        d.Centeredbox = true;
        d.ok();
    });
    t.run("mnuGraphic");
    t.play<GraphicDialog>("Graphicform", [](GraphicDialog& d) {
        // OK clears the source and the description, while alignment and centering carry over to
        // the next image.
        EXPECT_EQ(d.Entry[0], "");
        EXPECT_EQ(d.Entry[1], "");
        EXPECT_EQ(d.Alignmentlist, 3);
        EXPECT_TRUE(d.Centeredbox);
        d.close();
    });
    t.run("mnuGraphic");
    t.play<GraphicDialog>("Graphicform", [](GraphicDialog& d) {
        EXPECT_EQ(d.Alignmentlist, 0);
        EXPECT_FALSE(d.Centeredbox);
        d.close();
    });
    t.run("mnuGraphic");
}

// A picked path is split at its last "/": the name goes into the source entry and the folder into
// ImageDirectory, where the next browse starts.
TEST(GraphicDialog, BrowseTakesTheFileNameAndRemembersItsFolder)
{
    struct Case {
        const char* picked;
        const char* entry;
        const char* directory;
    };
    // A path without a folder leaves the stored one alone, and a file under the root stores "/".
    // If the name is still the preset pattern, or is empty as in "/web/", no file was chosen, so
    // both entry and folder stay. In names, blanks, quotes and "#" are percent-encoded, whereas
    // letters such as "ö" are kept.
    const Case cases[] = {{"/web/Pics/Logo.GIF", "Logo.GIF", "/web/Pics"}, {"/tile.gif", "tile.gif", "/"},
                          {"plain.gif", "plain.gif", "/before"}, {"/web/*.gif;*.jpg", "", "/before"},
                          {"/web/", "", "/before"},
                          // A file name as a link writes it: a blank or quote no longer ends the value.
                          {"/web/my \"best\" #1.gif", "my%20%22best%22%20%231.gif", "/web"},
                          {"/web/Bild größer.png", "Bild%20größer.png", "/web"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        DialogTestSession t;
        t.s().ImageDirectory = "/before";
        t.shell.chooseFile(c.picked);
        QString entry;
        t.play<GraphicDialog>("Graphicform", [&entry](GraphicDialog& d) {
            d.browse();
            // Copied out while the form is shown, so that it can be checked after the run.
            entry = d.Entry[0];
            d.close();
        });
        t.run("mnuGraphic");
        EXPECT_EQ(entry, c.entry);
        ASSERT_EQ(t.shell.dialogRuns.size(), 1u);
        // The settings as they were when the dialog opened, before the scripted answer changed
        // them.
        const CommonDialog& asked = t.shell.dialogRuns[0].before;
        EXPECT_EQ(asked.InitDir, "/before");
        // This preset pattern is what comes back when the user confirms without naming a file.
        EXPECT_EQ(asked.FileName, "*.gif;*.jpg");
        EXPECT_EQ(asked.Filter, "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg|PNG (*.png)|*.png|SVG (*.svg)|*.svg|"
              "WebP (*.webp)|*.webp|All files (*)|*");
        EXPECT_TRUE(asked.CancelError);
        EXPECT_EQ(t.s().ImageDirectory, c.directory);
    }
}

// A cancel must leave the entry and the stored folder as they were, and it is no error, so no
// message appears.
TEST(GraphicDialog, CancelledBrowseChangesNothing)
{
    DialogTestSession t;
    t.s().ImageDirectory = "/pics";
    t.shell.cancelNextDialog();
    t.play<GraphicDialog>("Graphicform", [](GraphicDialog& d) {
        d.Entry[0] = "kept.gif";
        d.browse();
        EXPECT_EQ(d.Entry[0], "kept.gif");
        d.close();
    });
    t.run("mnuGraphic");
    EXPECT_EQ(t.s().ImageDirectory, "/pics");
    EXPECT_TRUE(t.shell.messages.empty());
}

// The mark picks the image, from 0 for blue to 5 for purple in the cases checked here. Unlike the
// text, it lasts from one showing to the next in a session.
TEST(BulletDialog, WritesTheMarkedBulletAndKeepsItsColour)
{
    DialogTestSession t;
    t.page("Our news", 0, 8);
    t.play<BulletDialog>("Bulletform", [](BulletDialog& d) {
        EXPECT_EQ(d.Textinputbox, "Our news");
        EXPECT_EQ(d.marked, 0);
        d.mark(1);
        d.ok();
    });
    t.run("mnuBullet");
    EXPECT_EQ(t.text().text(), "<IMG SRC = \"red.gif\" ALT = \"-\"> Our news");
    // This dialog inserts its text without setting the modified flag, unlike the heading, rule and
    // image dialogs.
    EXPECT_FALSE(t.modified());

    t.play<BulletDialog>("Bulletform", [](BulletDialog& d) {
        EXPECT_EQ(d.marked, 1);
        EXPECT_EQ(d.Textinputbox, "");  // refilled from the (now empty) selection
        // The mark is kept even though the form is then closed without OK; the third showing
        // writes purple without marking anything.
        d.mark(5);
        d.close();
    });
    t.run("mnuBullet");
    // Empties the document so that the last comparison sees only the new bullet.
    t.page("");
    t.play<BulletDialog>("Bulletform", [](BulletDialog& d) { d.ok(); });
    t.run("mnuBullet");
    EXPECT_EQ(t.text().text(), "<IMG SRC = \"purple.gif\" ALT = \"-\"> ");
    EXPECT_EQ(BulletDialog::imageFile(0), "blue.gif");
    EXPECT_EQ(BulletDialog::imageFile(4), "orange.gif");
}

TEST(LinkDialog, ComposesTheLink)
{
    // Box 0 is the reference, 1 the visible text and 2 the anchor. The inner function captures by
    // value because the parameters are gone once fill returns; the string literals they point to
    // last for the whole program.
    auto fill = [](const char* ref, const char* anchor, const char* visible) {
        return [=](LinkDialog& d) {
            d.Textinputbox[0] = ref;
            d.Textinputbox[2] = anchor;
            d.Textinputbox[1] = visible;
            d.ok();
        };
    };
    // The reference is trimmed and followed by one blank, then by "#" and the anchor if there is
    // one: "page.htm" and "top" give "page.htm #top". A "#" typed before the anchor isn't doubled.
    // An anchor alone is written without quotes, so a blank or ">" in it has to be encoded. The
    // visible text goes in as typed, markup included. With neither reference nor anchor nothing is
    // inserted, yet the document is marked modified.
    runUses<LinkDialog>("mnuLink", "HTextform", {
        {"reference and anchor", fill("page.htm", "top", "Home"), "<A HREF=\"page.htm #top\">Home</A>", true},
        {"reference only", fill(" page.htm ", "", "Home"), "<A HREF=\"page.htm \">Home</A>", true},
        {"anchor only", fill("", "top", "Home"), "<A HREF= #top> Home </A>", true},
        {"anchor with #", fill("", " #top ", "Home"), "<A HREF= #top> Home </A>", true},
        {"initial reference", [](LinkDialog& d) { d.Textinputbox[1] = "Web"; d.ok(); },
         "<A HREF=\"http://www \">Web</A>", true},
        {"neither", fill("", "", "Home"), "", true},
        {"blanks kept in the text", fill("x", "", " Home "), "<A HREF=\"x \"> Home </A>", true},
        {"a quote in the reference, blanks and a quote in the anchor",
         fill("a\"b.htm?q=1", "my \"place\"", "<b>Go</b> & \"see\""),
         "<A HREF=\"a%22b.htm?q=1 #my%20%22place%22\"><b>Go</b> & \"see\"</A>", true},
        {"an anchor alone with a blank and \">\"", fill("", "#a b>c", "Home"), "<A HREF= #a%20b%3Ec> Home </A>", true},
        {"close", [](LinkDialog& d) { d.Textinputbox[1] = "Home"; d.close(); }, "", false},
    });
}

// A blank visible text would leave a link with nothing to click, so OK reports it, keeps the form
// open and leaves the document unmodified.
TEST(LinkDialog, RefusesAVisibleTextOfBlanks)
{
    DialogTestSession t;
    t.play<LinkDialog>("HTextform", [](LinkDialog& d) {
        d.Textinputbox[1] = "   ";
        d.ok();
        EXPECT_TRUE(d.isShown());
        d.close();
    });
    t.run("mnuLink");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "You must enter the visible text.");
    EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
    EXPECT_EQ(t.shell.messages[0].title, "Hypertext");
    EXPECT_FALSE(t.modified());
}

TEST(SmallDialogs, ComposeTheirLinesAndMarkTheDocument)
{
    // The name is trimmed and a quote in it escaped, but a typed "#" stays. OK on an empty box
    // inserts nothing and still marks the document modified; close doesn't.
    runUses<AnchorDialog>("mnuAnchor", "Anchorform", {
        {"name", [](AnchorDialog& d) { d.Textinputbox = " my place "; d.ok(); }, " <A NAME = \"my place\"></A>", true},
        {"# kept", [](AnchorDialog& d) { d.Textinputbox = "#top"; d.ok(); }, " <A NAME = \"#top\"></A>", true},
        {"quote", [](AnchorDialog& d) { d.Textinputbox = "say \"hi\""; d.ok(); }, " <A NAME = \"say &quot;hi&quot;\"></A>", true},
        {"empty", [](AnchorDialog& d) { d.ok(); }, "", true},
        {"close", [](AnchorDialog& d) { d.Textinputbox = "x"; d.close(); }, "", false},
    });
    // The trimmed address serves both as the target and as the visible text. Here even close marks
    // the document modified.
    runUses<EmailDialog>("mnuEmail", "Emailform", {
        {"address", [](EmailDialog& d) { d.Textinputbox = " me@example.org "; d.ok(); },
         " <A HREF = mailto:me@example.org>me@example.org</A>", true},
        {"empty", [](EmailDialog& d) { d.ok(); }, "", true},
        {"close", [](EmailDialog& d) { d.Textinputbox = "x"; d.close(); }, "", true},
    });
    // The date comes from the session's fixed day, which keeps the expected text the same whenever
    // the test runs. The untouched box holds "webmaster@", and close marks the document here too.
    runUses<SignatureDialog>("mnuSignature", "Sig_Form", {
        {"address", [](SignatureDialog& d) { d.Textinputbox = "  a@example.org "; d.ok(); },
         "<Address>\r\nLast Updated 03-Nov-96  <A HREF = mailto:a@example.org>a@example.org</A>\r\n</Address>\r\n", true},
        {"default", [](SignatureDialog& d) { d.ok(); },
         "<Address>\r\nLast Updated 03-Nov-96  <A HREF = mailto:webmaster@>webmaster@</A>\r\n</Address>\r\n", true},
        {"close", [](SignatureDialog& d) { d.close(); }, "", true},
    });
    // The text is inserted untrimmed, with its trailing blank; one of blanks alone inserts
    // nothing.
    runUses<CopyrightDialog>("mnuCopyright", "C_Form", {
        {"text untrimmed", [](CopyrightDialog& d) { d.Textinputbox = "1996 Me "; d.ok(); }, "Copyright &copy; 1996 Me ", true},
        {"empty", [](CopyrightDialog& d) { d.Textinputbox = " "; d.ok(); }, "", true},
        {"close", [](CopyrightDialog& d) { d.Textinputbox = "x"; d.close(); }, "", false},
    });
}

TEST(SmallDialogs, StartFromTheSelection)
{
    DialogTestSession t;
    t.page("pick me", 0, 4);
    QStringList seen;
    t.play<EmailDialog>("Emailform", [&](EmailDialog& d) { seen << d.Textinputbox; d.ok(); });
    t.run("mnuEmail");
    EXPECT_EQ(t.text().text(), " <A HREF = mailto:pick>pick</A> me");
    // The e-mail dialog has replaced the selection, so the page is set again. The two dialogs
    // after it only close, so they can share this selection.
    t.page("pick me", 0, 4);
    t.play<CopyrightDialog>("C_Form", [&](CopyrightDialog& d) { seen << d.Textinputbox; d.close(); });
    t.run("mnuCopyright");
    // The selection fills the visible text, box 1, while the reference keeps its own default.
    t.play<LinkDialog>("HTextform", [&](LinkDialog& d) { seen << d.Textinputbox[1] + "|" + d.Textinputbox[0]; d.close(); });
    t.run("mnuLink");
    EXPECT_EQ(seen, (QStringList{"pick", "pick", "pick|http://www"}));
}

TEST(CharDialog, PicksInsertReferencesAndHide)
{
    const QStringList entries = CharDialog::entries();
    // Asserted before the list is indexed below.
    ASSERT_EQ(entries.size(), CharDialog::EntryCount);
    EXPECT_EQ(entries[0], "  <");
    EXPECT_EQ(entries[3], "  ''");
    EXPECT_EQ(entries[4], QStringLiteral("  ") + QChar(161));
    EXPECT_EQ(entries[98], QStringLiteral("  ") + QChar(255));

    struct Case {
        int position;
        int code;
    };
    // The first four positions are the special cases <, >, & and the quote. From position 4 on the
    // code is the position plus 157: 4 gives 161, 12 gives 169 and 98 gives 255.
    for (Case c : {Case{0, 60}, Case{1, 62}, Case{2, 38}, Case{3, 34}, Case{12, 169}, Case{98, 255}}) {
        SCOPED_TRACE(c.position);
        DialogTestSession t;
        t.page("ab", 1, 0);
        t.run("mnuSpecial");
        // This form is still open after run() returns, so the test works on the dialog itself
        // instead of registering a handler with play().
        CharDialog& d = t.s().subsystems().charDialog();
        EXPECT_TRUE(d.isShown());
        d.pick(c.position);
        EXPECT_FALSE(d.isShown());
        // The reference goes in at the caret between "a" and "b", with a blank on each side.
        EXPECT_EQ(t.text().text(), QStringLiteral("a &#%1; b").arg(c.code));
        EXPECT_FALSE(t.modified());
    }
}

// The flags are the reverse of what one might expect: a pick inserts text and leaves the document
// unmodified, while a close changes no text and marks it.
TEST(CharDialog, CloseMarksTheDocumentModified)
{
    DialogTestSession t;
    t.run("mnuSpecial");
    EXPECT_EQ(t.shell.formsShown, (QStringList{"Inputform2", "Charform"}));
    t.s().subsystems().charDialog().close();
    EXPECT_TRUE(t.modified());
    EXPECT_EQ(t.text().text(), "");
}

// Runs each command in two sessions: on an open document, where its text replaces the selection,
// and with the frame designer active, where nothing may be inserted.
TEST(OneStepCommands, InsertAtTheActiveChildWithoutMarkingIt)
{
    struct Case {
        const char* command;
        const char* selected;
        QString expected;
    };
    // Most selected text is simply replaced, but poppara keeps it and wraps it: "abc" becomes
    // "<P>abc </P>". The two date commands use different forms of the same day.
    const Case cases[] = {
        {"mnuBreak", "", "a<BR>b"},
        {"popbreak", "xy", "a<BR>b"},
        {"mnuParagraph2", "", "a<P>b"},
        {"poppara", "abc", "a<P>abc </P>b"},
        {"mnuReturn", "", "a<A HREF=  #TOP> [Return to Top] </A>\r\nb"},
        {"mnuDate2", "xy", "a03-Nov-96b"},
        {"mnuDate", "", "aNov 3, 1996b"},
        {"mnutagloom", "",
         "aThis page was created with <A HREF= \"http://www.veltrana.example.com/tagloom.html\">Tagloom</A>b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        DialogTestSession t;
        const QString sel = c.selected;
        // The selection starts behind "a" and covers just sel, so both outer letters must survive.
        // With an empty sel it is only a caret.
        t.page("a" + sel + "b", 1, int(sel.size()));
        t.run(c.command);
        EXPECT_EQ(t.text().text(), c.expected);
        EXPECT_FALSE(t.modified());

        DialogTestSession framed;
        framed.page("ab", 1);
        // Set before the command runs, as it decides whether there is a text to insert into.
        framed.shell.frameDesignerActive = true;
        framed.run(c.command);
        EXPECT_EQ(framed.text().text(), "ab");
    }
}

// The thanks appear even when the frame designer is active and no link can be inserted. The second
// half shows that the link's address comes from the settings.
TEST(CreditLink, ThanksEvenWithoutATextBoxAndReadsItsAddressFromTheSettings)
{
    DialogTestSession framed;
    framed.shell.frameDesignerActive = true;
    framed.run("mnutagloom");
    ASSERT_EQ(framed.shell.messages.size(), 1u);
    EXPECT_EQ(framed.shell.messages[0].prompt,
              "Thank you for creating a link to our web page!\r\nThe folks at Veltrana Inc.");
    EXPECT_EQ(framed.shell.messages[0].style, Msg::Exclamation);
    EXPECT_EQ(framed.shell.messages[0].title, "Thank You.");

    // A plain TestSession, because DialogTestSession already starts in its constructor and the
    // address has to be written before start().
    TestSession t;
    t.settings->write("Defaults", "HomePage", "http://mirror.example.org/a\"b/tagloom.html");
    t.start();
    t.newDocument("x");
    t.text().setText("");
    t.run("mnutagloom");
    // The quote in the stored address is written as %22, so that it can't end the HREF value
    // early.
    EXPECT_EQ(t.text().text(),
              "This page was created with <A HREF= \"http://mirror.example.org/a%22b/tagloom.html\">Tagloom</A>");
}

// The fixed form ignores the locale: two-digit day, English month, two-digit year. The medium form
// follows it, so the same day reads "Nov 3, 1996" or "3 Nov 1996".
TEST(Dates, FixedAndMediumForms)
{
    const QDate day(1996, 11, 3);
    EXPECT_EQ(ElementText::fixedDate(day, QLocale(QLocale::English, QLocale::UnitedStates)), "03-Nov-96");
    EXPECT_EQ(ElementText::fixedDate(QDate(2005, 1, 9), QLocale(QLocale::English)), "09-Jan-05");
    EXPECT_EQ(ElementText::fixedDate(day, QLocale(QLocale::German, QLocale::Germany)), "03-Nov-96");  // not "Nov."
    EXPECT_EQ(ElementText::mediumDate(day, QLocale(QLocale::English, QLocale::UnitedStates)), "Nov 3, 1996");
    EXPECT_EQ(ElementText::mediumDate(day, QLocale(QLocale::English, QLocale::UnitedKingdom)), "3 Nov 1996");
    // The exact German wording rests on Qt's locale data, so only the full year is required. The
    // day was a Sunday, so the absence of "Sonntag" shows that no weekday is written.
    const QString german = ElementText::mediumDate(day, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.contains("1996")) << german.toStdString();
    EXPECT_FALSE(german.contains("Sonntag")) << german.toStdString();
}
