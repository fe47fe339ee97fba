// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "builders/gridmodel.h"
#include "builders/mailtoform.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the mailto dialog through a test session and checks the page text it writes, the messages
// it raises and the state it is left in. A test calls open() to load a page with a caret and run
// the menu command, picks an element type with selectionClick(), fills the identifier and the grid
// cells, then calls ok() and compares the whole document. The pick has to come before ok(), since
// OK writes nothing while no type is chosen. The helpers and tests share the dialog pointer m,
// which open() sets, so open() must run first.
const QString CrLf = QStringLiteral("\r\n");
// A mailto form with the caret place marked by "|".
const QString FormPage = "<BODY>" + CrLf + "<FORM METHOD=POST ACTION=\"mailto:a@b\">" + CrLf + "|" + CrLf + "</FORM>"
    + CrLf + "</BODY>";

// GoogleTest builds a new fixture for each test, so nothing leaks from one test to the next.
// Inside a test that loops over cases, though, the session and the dialog are shared, and open()
// does the resetting between cases.
struct MailtoTest : ::testing::Test {
    TestSession t;
    // Keeps t.start() to one call per test, however many cases call open().
    bool started = false;
    // Null until the first open(). The helpers below use it without a check.
    MailtoForm* m = nullptr;

    // A document with this text (its "|" marks the caret, else the caret is at the end), then
    // Insert > Mailto Form.
    MailtoForm& open(QString text = "<BODY>|</BODY>")
    {
        if (!started)
            t.start();
        started = true;
        // Tests count messages per case, so those of the case before have to go.
        t.shell.messages.clear();
        if (m)
            m->close();  // each case starts from a freshly loaded dialog
        t.newDocument("x");
        // The position is taken before the mark is removed. In the default text the bar is at
        // index 6, and once it is gone offset 6 is the place right after the BODY tag. Every bar
        // is removed, so a test text can't contain one of its own.
        const int caret = int(text.indexOf('|'));
        text.remove('|');
        t.text().setText(text);
        t.text().setSelStart(caret < 0 ? int(text.size()) : caret);
        // Clears the flag after the text is loaded, so that a later isModified() check doesn't see
        // the effect of this setup.
        t.s().setModified(t.s().ActiveDocument, false);
        t.run("mnuMailto");
        m = &t.s().subsystems().mailtoForm();
        return *m;
    }
    // The user clicks a cell of grid i and types into the cell editor.
    void type(int grid, int row, int col, const QString& text)
    {
        // The move makes the cell current and the click runs the dialog's click handling, such as
        // the default width. entryChanged() gets no row or column, so the text goes to the cell
        // chosen by these two steps and they must come first.
        GridModel& g = m->Thegrid(grid);
        g.userMoveTo(row, col);
        g.userClick();
        m->entryChanged(grid, text);
    }
    // Fills from column 0 to the right, which matters in the text box grid: clicking the prompt in
    // column 1 puts 40 in an empty width, and a third value then overwrites it. A row of "mail",
    // "E-mail:", "25", "60" therefore ends with width 25.
    void fillRow(int grid, int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            type(grid, row, c, cells[c]);
    }
    QString doc() { return t.text().text(); }
};

} // namespace

TEST_F(MailtoTest, OpensModelessWithItsDefaults)
{
    open();
    EXPECT_EQ(t.shell.formsShown.last(), "Mailtoform");
    EXPECT_TRUE(m->isShown());
    EXPECT_EQ(QList<int>({m->Left, m->Top, m->Width, m->Height}), QList<int>({360, 360, 8220, 5520}));
    EXPECT_EQ(m->Submitbox, "SEND");
    EXPECT_EQ(m->Resetbox, "RESET");
    EXPECT_EQ(m->Emailbox, "");
    EXPECT_TRUE(m->NewFormMode);
    // -1 means that no element type is chosen.
    EXPECT_EQ(m->SelectionIndex, -1);
    EXPECT_TRUE(m->SelectionlistVisible);
    EXPECT_EQ(m->focusControl(), "Emailbox");
    // Before a type is picked the list of types is visible and each page is hidden.
    for (bool shown : m->PageVisible)
        EXPECT_FALSE(shown);
    EXPECT_EQ(m->Sizelist2, "3");
    EXPECT_FALSE(m->Multiplebox2);
    EXPECT_EQ(m->Colsbox4, "50");
    EXPECT_EQ(m->Rowsbox4, "6");

    GridModel& g0 = m->Thegrid(0);
    // One of the 13 rows is the fixed header, which leaves rows 1 to 12 for entries.
    EXPECT_EQ(g0.rows(), 13);
    EXPECT_EQ(g0.fixedRows(), 1);
    EXPECT_EQ(g0.rowTexts(0), QStringList({"Name", "Prompt", "Width", "Max Len"}));
    EXPECT_EQ(QList<int>({g0.colWidth(0), g0.colWidth(1), g0.colWidth(2), g0.colWidth(3)}),
              QList<int>({840, 2100, 720, 960}));
    // The other three grids have a keyword and a prompt column and start on row 1, the first row
    // below the header.
    for (int i = 1; i <= 3; ++i) {
        GridModel& g = m->Thegrid(i);
        EXPECT_EQ(g.rowTexts(0), QStringList({"Keyword", "Prompt"})) << i;
        EXPECT_EQ(QList<int>({g.colWidth(0), g.colWidth(1)}), QList<int>({1200, 2400})) << i;
        EXPECT_EQ(QList<int>({g.row(), g.col()}), QList<int>({1, 0})) << i;
    }
}

// Follows one dialog through two rounds: the first creates a form, the second adds to it without
// reopening the dialog.
TEST_F(MailtoTest, NewFormWithTwoTextBoxes)
{
    // The caret is at offset 8, between the text and its line end, so the form must land before
    // that line end.
    open("Top line|" + CrLf + "</BODY>");
    m->selectionClick(MailtoForm::TextBoxes);
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_TRUE(m->PageVisible[0]);
    EXPECT_FALSE(m->SelectionlistVisible);
    // A control that belongs to an array is reported with its index in parentheses, here the cell
    // editor of page 0.
    EXPECT_EQ(m->focusControl(), "Entry(0)");

    m->Emailbox = "me@example.com";
    type(0, 1, 0, "name");
    type(0, 1, 1, "Name:");  // clicking the prompt sets the width to 40
    EXPECT_EQ(m->Thegrid(0).textAt(1, 2), "40");
    // Column 2 is skipped on purpose, so the automatic 40 must reach the SIZE attribute.
    type(0, 1, 3, "30");
    fillRow(0, 2, {"mail", "E-mail:", "25", "60"});
    m->ok();

    // The expected text is split where the caret should end up. The caret offset and the place of
    // the second group can then both be computed from the pieces.
    const QString form = "\r\n<FORM METHOD=POST ACTION=\"mailto:me@example.com\">\r\n\r\n"
                         "\r\nName: <INPUT TYPE=\"text\" NAME=\"name\" SIZE=\"40\" MAXLENGTH=\"30\"> <BR>"
                         "\r\nE-mail: <INPUT TYPE=\"text\" NAME=\"mail\" SIZE=\"25\" MAXLENGTH=\"60\"> <BR>"
                         "\r\n";
    const QString buttons = "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n<INPUT TYPE=\"reset\" VALUE=\"RESET\">"
                            "\r\n</FORM>";
    EXPECT_EQ(doc(), "Top line" + form + buttons + CrLf + "</BODY>");
    // The caret stands inside the form, before the two line ends above the buttons.
    EXPECT_EQ(t.text().selStart(), int(QString("Top line").size() + form.size()));
    EXPECT_FALSE(m->NewFormMode);
    EXPECT_FALSE(m->PageVisible[0]);
    // A successful OK empties the cell editor and the rows it wrote, so the next group starts from
    // a blank page.
    EXPECT_EQ(m->Entry[0], "");
    EXPECT_EQ(m->Thegrid(0).rowTexts(1), QStringList({"", "", "", ""}));
    EXPECT_EQ(m->Thegrid(0).rowTexts(2), QStringList({"", "", "", ""}));
    EXPECT_EQ(m->focusControl(), "");
    EXPECT_EQ(t.window(t.s().ActiveDocument)->focused, 1);
    EXPECT_FALSE(t.s().isModified(t.s().ActiveDocument));
    // The dialog stays open after OK, which is why activate() below is enough to go on without the
    // menu command.
    EXPECT_TRUE(m->isShown());

    // Back in the dialog, the next group lands inside that form, before the buttons.
    m->activate();
    EXPECT_TRUE(m->SelectionlistVisible);
    // The caret was left inside the new form, so this choice adds to it and asks nothing.
    m->selectionClick(MailtoForm::CheckBoxes);
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_FALSE(m->NewFormMode);
    m->thekey[3] = "pets";
    fillRow(3, 1, {"cat", "Cat"});
    m->ok();
    // One line end comes before the group, each element starts with its own, and one more follows
    // the group. That is why the text begins with two and ends with one.
    const QString boxes = "\r\n\r\n<INPUT TYPE=\"checkbox\" NAME=\"pets\" VALUE=\"cat\"> Cat <BR>\r\n";
    EXPECT_EQ(doc(), "Top line" + form + boxes + buttons + CrLf + "</BODY>");
}

TEST_F(MailtoTest, ElementsOfEachTypeAddedToAForm)
{
    struct Case {
        const char* label;
        // The type is also the index of its page, and for types below 4 of its grid, editor and
        // identifier.
        int type;
        // Takes the fixture as a parameter because the table is built before open() has run, when
        // m is still null. The lambdas read x.m only when the loop calls them.
        std::function<void(MailtoTest&)> fill;
        QString elements;
    };
    const Case cases[] = {
        {"radio buttons", MailtoForm::RadioButtons,
         [](MailtoTest& x) {
             x.m->thekey[1] = "size";
             x.fillRow(1, 1, {"S", "Small"});
             // Row 2 is left empty between the two entries and must leave no gap in the output.
             x.fillRow(1, 3, {"L", "Large"});
         },
         "\r\n<INPUT NAME=\"size\" TYPE=\"radio\" VALUE=\"S\"> Small <BR>"
         "\r\n<INPUT NAME=\"size\" TYPE=\"radio\" VALUE=\"L\"> Large <BR>"},
        {"multiple pull-down list of size 3", MailtoForm::PullDownList,
         [](MailtoTest& x) {
             x.m->thekey[2] = "id";
             x.m->Multiplebox2 = true;
             x.fillRow(2, 1, {"r", "Red"});
             // A keyword without a prompt still counts as an entry and gives an option with no
             // text.
             x.fillRow(2, 2, {"g", ""});
         },
         "\r\n<SELECT NAME=\"id\" SIZE=\"3\" MULTIPLE>\r\n <OPTION VALUE=\"r\">Red<BR>\r\n <OPTION VALUE=\"g\"><BR>"
         "\r\n</SELECT><BR>"},
        {"single pull-down list", MailtoForm::PullDownList,
         [](MailtoTest& x) {
             x.m->thekey[2] = "id";
             x.m->Sizelist2 = "1";
             x.fillRow(2, 1, {"r", "Red"});
         },
         "\r\n<SELECT NAME=\"id\" SIZE=\"1\">\r\n <OPTION VALUE=\"r\">Red<BR>\r\n</SELECT><BR>"},
        {"check boxes, untrimmed", MailtoForm::CheckBoxes,
         [](MailtoTest& x) {
             // Blanks around the identifier, the keyword and the prompt are kept. The prompt "Cat
             // " is followed by the usual blank before the BR tag, so two blanks appear there.
             x.m->thekey[3] = " pets ";
             x.fillRow(3, 1, {" cat", "Cat "});
         },
         "\r\n<INPUT TYPE=\"checkbox\" NAME=\" pets \" VALUE=\" cat\"> Cat  <BR>"},
        {"comment box defaults", MailtoForm::CommentBox, [](MailtoTest&) {},
         "\r\n<TEXTAREA NAME=\"comment\" ROWS=6 COLS= 50></TEXTAREA><BR>"},
    };
    for (const Case& c : cases) {
        // Reopening closes the dialog first, so a list size or identifier set by one case can't
        // reach the next.
        open(FormPage);
        m->selectionClick(c.type);
        ASSERT_FALSE(m->NewFormMode) << c.label;
        EXPECT_TRUE(m->PageVisible[size_t(c.type)]) << c.label;
        c.fill(*this);
        QString expected = FormPage;
        // The bar marks the caret, so putting the group in its place gives the page that OK should
        // produce.
        expected.replace("|", CrLf + c.elements + CrLf);
        m->ok();
        EXPECT_EQ(doc(), expected) << c.label;
        // The 4 is the two line ends around the group, two characters each. The caret thus stands
        // after the closing line end, still inside the form.
        EXPECT_EQ(t.text().selStart(), int(FormPage.indexOf('|') + 4 + c.elements.size())) << c.label;
        EXPECT_TRUE(t.shell.messages.empty()) << c.label;
        EXPECT_FALSE(m->PageVisible[size_t(c.type)]) << c.label;
        // The grid pages are emptied by OK, while the comment box page keeps its rows and columns,
        // so it is left out here.
        if (c.type != MailtoForm::CommentBox) {
            EXPECT_EQ(m->thekey[size_t(c.type)], "") << c.label;
            EXPECT_EQ(m->Entry[size_t(c.type)], "") << c.label;
            EXPECT_EQ(m->Thegrid(c.type).rowTexts(1), QStringList({"", ""})) << c.label;
        }
        EXPECT_FALSE(m->Multiplebox2) << c.label;
    }
    // The comment box keeps its values.
    EXPECT_EQ(m->Rowsbox4, "6");
}

// Entries are text: quotes, "<" and "&" come out as references, so every tag stays whole;
// other characters stay as typed.
TEST_F(MailtoTest, ValuesWithMarkupCharactersAreEscapedAndPromptsStayAsTyped)
{
    open("<BODY>|</BODY>");
    m->selectionClick(MailtoForm::RadioButtons);
    // The address goes into a quoted attribute, where a bare quote would end the value early. The
    // quote and the ampersand must both come out as references.
    m->Emailbox = "a\"b@x.org?subject=Q&A";
    m->Submitbox = "Send \"now\"";
    m->Resetbox = "<Reset>";
    m->thekey[1] = "pick\"one";
    // The two cells are treated differently: the keyword becomes an attribute value and is
    // escaped, while the prompt is page content, so markup typed there is kept.
    fillRow(1, 1, {"a&b", "Fish & <b>chips</b> \"caf\u00e9\""});
    m->ok();
    EXPECT_EQ(doc(), QString("<BODY>\r\n<FORM METHOD=POST ACTION=\"mailto:a&quot;b@x.org?subject=Q&amp;A\">\r\n\r\n"
                             "\r\n<INPUT NAME=\"pick&quot;one\" TYPE=\"radio\" VALUE=\"a&amp;b\"> "
                             "Fish & <b>chips</b> \"caf\u00e9\" <BR>\r\n"
                             "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"Send &quot;now&quot;\">"
                             "\r\n<INPUT TYPE=\"reset\" VALUE=\"&lt;Reset&gt;\">\r\n</FORM></BODY>"));

    // Text boxes and a pull-down list go into that form.
    m->activate();
    m->selectionClick(MailtoForm::TextBoxes);
    // Later checks make sense only if the group goes into the form just made, so the test stops
    // here otherwise.
    ASSERT_FALSE(m->NewFormMode);
    // Width and maximum length are taken as text in this grid and not checked for being numbers,
    // so they go through the same escaping as the name.
    fillRow(0, 1, {"n\"x", "A<B:", "4\"0", "&9"});
    m->ok();
    EXPECT_TRUE(doc().contains("\r\nA<B: <INPUT TYPE=\"text\" NAME=\"n&quot;x\" SIZE=\"4&quot;0\" MAXLENGTH=\"&amp;9\"> <BR>"));
    m->activate();
    m->selectionClick(MailtoForm::PullDownList);
    m->thekey[2] = "<id>";
    fillRow(2, 1, {"\"r\"", "R&D"});
    m->ok();
    EXPECT_TRUE(doc().contains("<SELECT NAME=\"&lt;id&gt;\" SIZE=\"3\">\r\n <OPTION VALUE=\"&quot;r&quot;\">R&D<BR>"));
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(MailtoTest, ChoosingATypeDecidesTheMode)
{
    // Asked means the question was answered with OK and a new form follows. Syntax is the message
    // shown when just one of the two FORM tags is present.
    enum Outcome { NewForm, AddToForm, Asked, AskedAndCancelled, Syntax };
    struct Case {
        const char* label;
        QString text;
        Outcome outcome;
    };
    // The tags are matched by case. The caret is inside this form, yet the page counts as having
    // none and a new form is started without a question.
    const QString lower = "<form method=post action=\"mailto:a@b\">|</form>";
    // With a form on the page the caret decides: inside means adding, outside means asking first.
    // Inside begins right after the opening bracket of the start tag, at offset 1 in the third
    // case. A caret in a second form counts as outside.
    const Case cases[] = {
        {"no form", "<BODY>|</BODY>", NewForm},
        {"caret inside the form", FormPage, AddToForm},
        {"caret just after the start tag's <", "<|FORM METHOD=POST>x</FORM>", AddToForm},
        {"caret before the form", "|" + FormPage.mid(0).remove('|'), Asked},
        {"caret after </FORM>", "<FORM METHOD=POST>x</FORM>|", Asked},
        {"question cancelled", "<FORM METHOD=POST>x</FORM>|", AskedAndCancelled},
        {"caret inside a second form", "<FORM METHOD=POST>x</FORM><FORM METHOD=POST>|</FORM>", Asked},
        {"a form in lower case is no form", lower, NewForm},
        {"start tag only", "<FORM METHOD=POST>|", Syntax},
        {"end tag only", "|</FORM>", Syntax},
    };
    for (const Case& c : cases) {
        open(c.text);
        // For the two outcomes without a message this is the opposite of the expected mode, so a
        // click that leaves the mode alone can't pass.
        m->NewFormMode = c.outcome != NewForm;
        // The answer is queued before the click, because the question is raised and answered
        // inside selectionClick().
        if (c.outcome == Asked)
            t.shell.answerNextMessage(Msg::Ok);
        if (c.outcome == AskedAndCancelled)
            t.shell.answerNextMessage(Msg::Cancel);
        m->selectionClick(MailtoForm::RadioButtons);

        const bool asked = c.outcome == Asked || c.outcome == AskedAndCancelled;
        if (asked || c.outcome == Syntax) {
            // Stops the test when no message came, since messages[0] would then be out of range.
            ASSERT_EQ(t.shell.messages.size(), 1u) << c.label;
            const auto& msg = t.shell.messages[0];
            EXPECT_EQ(msg.prompt, asked ? "OK to create a new Mailto Form?"
                                        : "Incorrect Mailto syntax.  Please review the HTML text.")
                << c.label;
            EXPECT_EQ(msg.style, asked ? Msg::OkCancel + Msg::Question : Msg::OkOnly) << c.label;
            EXPECT_EQ(msg.title, t.s().ApplicationTitle) << c.label;
        } else {
            EXPECT_TRUE(t.shell.messages.empty()) << c.label;
        }
        const bool shown = c.outcome == NewForm || c.outcome == AddToForm || c.outcome == Asked;
        EXPECT_EQ(m->PageVisible[1], shown) << c.label;
        // The list of types is hidden in each case, also after a cancelled question or a syntax
        // message.
        EXPECT_FALSE(m->SelectionlistVisible) << c.label;
        if (shown) {
            EXPECT_EQ(m->NewFormMode, c.outcome != AddToForm) << c.label;
            EXPECT_EQ(m->focusControl(), "thekey(1)") << c.label;
        } else {
            // Nothing chosen: OK writes nothing.
            EXPECT_EQ(m->SelectionIndex, -1) << c.label;
            const QString before = doc();
            // An address is filled in so that a missing one can't be the reason why OK writes
            // nothing.
            m->Emailbox = "a@b";
            m->ok();
            EXPECT_EQ(doc(), before) << c.label;
        }
    }
}

TEST_F(MailtoTest, MissingEntriesShowTheirMessageAndKeepEverything)
{
    struct Case {
        const char* label;
        int type;
        bool newForm;
        // Runs after valid entries are in place, so the entry it damages is the only one OK can
        // object to.
        std::function<void(MailtoForm&)> spoil;
        QString prompt;
        int style;
        QString focus;
    };
    // Blanks alone count as a missing address or identifier, although blanks around a real
    // identifier are written out as typed.
    const Case cases[] = {
        {"e-mail address", MailtoForm::RadioButtons, true, [](MailtoForm& f) { f.Emailbox = "  "; },
         "You must specify the email address.", Msg::Exclamation, "Emailbox"},
        {"radio identifier", MailtoForm::RadioButtons, false, [](MailtoForm& f) { f.thekey[1] = " "; },
         "Please enter the Identifier Name", Msg::Exclamation, "thekey(1)"},
        {"list identifier", MailtoForm::PullDownList, false, [](MailtoForm& f) { f.thekey[2] = ""; },
         "Please enter the Identifier Name", Msg::Exclamation, "thekey(2)"},
        {"check box identifier", MailtoForm::CheckBoxes, false, [](MailtoForm& f) { f.thekey[3] = ""; },
         "Please enter the Identifier Name", Msg::Exclamation, "thekey(3)"},
        {"rows", MailtoForm::CommentBox, false, [](MailtoForm& f) { f.Rowsbox4 = "six"; }, "Invalid number",
         Msg::NoIcon, "Rowsbox(4)"},
        {"columns", MailtoForm::CommentBox, false, [](MailtoForm& f) { f.Colsbox4 = ""; }, "Invalid number",
         Msg::NoIcon, "Colsbox(4)"},
    };
    for (const Case& c : cases) {
        // The address is needed only when a form is created, so its case starts from a page
        // without one. The others add to an existing form.
        open(c.newForm ? "<BODY>|</BODY>" : FormPage);
        m->selectionClick(c.type);
        ASSERT_EQ(m->NewFormMode, c.newForm) << c.label;
        m->Emailbox = "a@b";
        for (int i = 1; i <= 3; ++i)
            m->thekey[size_t(i)] = "id";
        // The comment box, type 4, has no grid row to fill.
        if (c.type < 4)
            fillRow(c.type, 1, {"k", "p"});
        c.spoil(*m);
        const QString before = doc();
        m->ok();
        ASSERT_EQ(t.shell.messages.size(), 1u) << c.label;
        EXPECT_EQ(t.shell.messages[0].prompt, c.prompt) << c.label;
        EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly + c.style) << c.label;
        EXPECT_EQ(m->focusControl(), c.focus) << c.label;
        EXPECT_EQ(doc(), before) << c.label;
        EXPECT_TRUE(m->PageVisible[size_t(c.type)]) << c.label;
        EXPECT_EQ(m->NewFormMode, c.newForm) << c.label;
        // A refused OK must not cost the user any input. The editor still shows "p" because the
        // prompt was the last cell typed into.
        if (c.type < 4) {
            EXPECT_EQ(m->Thegrid(c.type).textAt(1, 0), "k") << c.label;
            EXPECT_EQ(m->Entry[size_t(c.type)], "p") << c.label;
        }
    }
}

// Pins down which rows are written and where the default width comes from: a click or Tab on the
// prompt cell, not the prompt text.
TEST_F(MailtoTest, OnlyRowsWithANameCountAndEmptyWidthsStayEmpty)
{
    open(FormPage);
    m->selectionClick(MailtoForm::TextBoxes);
    fillRow(0, 1, {"  ", "Orphan prompt"});   // no name: skipped, kept
    // The prompt cell is never clicked here, so no 40 is filled in and both SIZE and MAXLENGTH
    // come out empty.
    type(0, 2, 0, "a");                      // a name, nothing else: empty values
    m->Thegrid(0).setTextAt(3, 0, "b");      // a prompt typed without its cell clicked
    m->Thegrid(0).setTextAt(3, 1, "B:");
    m->ok();
    QString expected = FormPage;
    // The first line end opens the group and the second belongs to row 2. The blank before its
    // INPUT tag is the separator that normally follows a prompt.
    expected.replace("|", "\r\n\r\n <INPUT TYPE=\"text\" NAME=\"a\" SIZE=\"\" MAXLENGTH=\"\"> <BR>"
                          "\r\nB: <INPUT TYPE=\"text\" NAME=\"b\" SIZE=\"\" MAXLENGTH=\"\"> <BR>\r\n");
    EXPECT_EQ(doc(), expected);
    // OK clears the rows it wrote but leaves a skipped one alone, including the 40 that typing its
    // prompt had set.
    EXPECT_EQ(m->Thegrid(0).rowTexts(1), QStringList({"  ", "Orphan prompt", "40", ""}));
    // Clicking a prompt whose width is filled keeps that width.
    type(0, 4, 2, "12");
    type(0, 4, 1, "x");
    EXPECT_EQ(m->Thegrid(0).textAt(4, 2), "12");
    EXPECT_EQ(m->Entry[0], "x");
    // Moving by the keys shows the new cell in the editor; typing there rewrites only it.
    m->Thegrid(0).userMoveTo(4, 2);
    EXPECT_EQ(m->Entry[0], "12");
    m->entryChanged(0, "15");
    EXPECT_EQ(m->Thegrid(0).rowTexts(4), QStringList({"", "x", "15", ""}));
}

TEST_F(MailtoTest, OkWithoutATypeInsertsNothingAndCloseUnloads)
{
    open();
    m->Emailbox = "a@b";
    const QString before = doc();
    // Without a chosen type OK returns quietly, even though the address is filled in.
    m->ok();
    EXPECT_EQ(doc(), before);
    EXPECT_TRUE(m->NewFormMode);
    EXPECT_TRUE(t.shell.messages.empty());

    m->selectionClick(MailtoForm::TextBoxes);
    fillRow(0, 5, {"kept", "Kept"});
    m->Submitbox = "GO";
    m->close();
    EXPECT_FALSE(m->isShown());
    // The dialog object outlives close(), so m still points to it when the menu command loads it
    // again with its defaults.
    t.run("mnuMailto");
    EXPECT_EQ(m->Submitbox, "SEND");
    EXPECT_EQ(m->Emailbox, "");
    EXPECT_EQ(m->SelectionIndex, -1);
    EXPECT_EQ(m->Thegrid(0).rowTexts(5), QStringList({"", "", "", ""}));
    // The entry rows come back empty but the header texts are there again.
    EXPECT_EQ(m->Thegrid(0).textAt(0, 0), "Name");
}

// Tab in a cell editor walks the cells as in the table builder and keeps the focus there.
TEST_F(MailtoTest, TabMovesFromCellToCellAndKeepsTheFocusInTheEditor)
{
    open(FormPage);
    m->selectionClick(MailtoForm::TextBoxes);
    type(0, 1, 0, "name");
    m->tabKey(0);
    EXPECT_EQ(m->Thegrid(0).col(), 1);
    EXPECT_EQ(m->Thegrid(0).textAt(1, 2), "40");  // on the Prompt cell, as a click there
    EXPECT_EQ(m->focusControl(), "Entry(0)");
    m->entryChanged(0, "Name:");
    m->tabKey(0);
    // Moving on from the prompt loads the width cell into the editor, with the 40 that the
    // previous Tab had set.
    EXPECT_EQ(m->Entry[0], "40");
    m->tabKey(0);
    m->tabKey(0);  // past the last column: the next row's first cell
    EXPECT_EQ(m->Thegrid(0).row(), 2);
    EXPECT_EQ(m->Thegrid(0).col(), 0);
    m->tabKey(0, true);  // Shift+Tab: back to the row above's last cell
    EXPECT_EQ(m->Thegrid(0).row(), 1);
    EXPECT_EQ(m->Thegrid(0).col(), 3);
    // Walking over cells in either direction changes none of them apart from the default width.
    EXPECT_EQ(m->Thegrid(0).rowTexts(1), QStringList({"name", "Name:", "40", ""}));

    m->selectionClick(MailtoForm::CheckBoxes);
    m->tabKey(3, true);  // the first entry cell: the header row is never current
    EXPECT_EQ(m->Thegrid(3).row(), 1);
    EXPECT_EQ(m->Thegrid(3).col(), 0);
    // More steps than needed: a grid of 13 rows and two columns has 24 entry cells, so 23 Tabs
    // reach the last one. The rest must stay there, neither wrapping round nor adding rows.
    for (int i = 0; i < 30; ++i)
        m->tabKey(3);
    EXPECT_EQ(m->Thegrid(3).row(), MailtoForm::GridRows - 1);
    EXPECT_EQ(m->Thegrid(3).col(), 1);
    EXPECT_EQ(m->focusControl(), "Entry(3)");
}
