// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablebuildertest.h"

#include "app/memoryeditbuffer.h"
#include "builders/tablebuilder.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>


// Exercises the table builder from opening to the text it puts on the page. Each test makes its
// own session, opens the builder, changes the grid or the option boxes and presses button 0 for
// OK, 1 for Clear or 2 for Cancel. Opening reads a table found in the selection, so page text and
// selection must be set before open(), and answers to questions must be queued before the click.
// The subsystem's current pointer holds the open builder and is null after Cancel or a completed
// OK, so the reference from open() must not be used beyond that point.
TEST(TableBuilder, OpensWithItsDefaultsAndLayout)
{
    TableBuilderSession t;
    // The screen size is set before opening because the builder works out its layout from it. At
    // 15 twips per pixel, 1024 pixels are 15360.
    t.shell.screenWidth = 15360;  // 1024 x 768 pixels
    t.shell.screenHeight = 11520;
    TableBuilder& b = t.open();
    EXPECT_EQ(t.shell.formsShown, QStringList({"Inputform2", "Tableform"}));
    EXPECT_EQ(b.formWidth(), 15240);
    EXPECT_EQ(b.gridWidth(), 15120);
    // Of the screen height 6750 twips are left for the grid.
    EXPECT_EQ(b.gridHeight(), 11520 - 1800 - 2550 - 420);
    EXPECT_EQ(b.buttonLeft(), 14040);
    EXPECT_EQ(b.collistItems().first(), "2");
    EXPECT_EQ(b.collistItems().last(), "20");
    EXPECT_EQ(b.Collist, "4");
    EXPECT_EQ(b.Widthlist, "Default");
    EXPECT_EQ(b.Borderlist, "Default");
    EXPECT_EQ(b.Paddinglist, "");
    EXPECT_EQ(b.Spacinglist, "");
    EXPECT_FALSE(b.Centeredcheck);
    EXPECT_EQ(b.Thegrid.cols(), 4);
    EXPECT_GE(b.Thegrid.rows(), 24);
    EXPECT_EQ(b.Thegrid.rowHeight(23), 600);
    // 600 is taken off the grid width and the rest shared equally: 14520 / 4 = 3630 per column.
    EXPECT_EQ(b.Thegrid.colWidth(0), (15120 - 600) / 4);
    // Each alignment box starts one column width plus 12 after the one before it, which puts the
    // fourth at 60 + 3 * 3642 = 10986.
    EXPECT_EQ(b.Alignlist[3].left, 60 + 3 * (3630 + 12));
    EXPECT_EQ(b.Alignlist[3].width, 1000);
    EXPECT_EQ(TableBuilder::widthlistItems().size(), 17);
    EXPECT_EQ(TableBuilder::borderlistItems().mid(0, 3), QStringList({"None", "Default", "1"}));
}

TEST(TableBuilder, InsertTablesWhileOpenOnlyBringsItForward)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    b.setText1("kept");
    // A second open must return the same builder and not a new one, or the text typed so far would
    // be lost.
    EXPECT_EQ(&t.open(), &b);
    EXPECT_EQ(b.Thegrid.textAt(0, 0), "kept");
    b.OKButton_Click(2);  // Cancel
    // Cancel drops the builder and writes nothing, so the next open() starts with an empty grid.
    EXPECT_EQ(t.s().subsystems().tableBuilder().current, nullptr);
    EXPECT_EQ(t.text().text().contains("TABLE"), false);
    TableBuilder& fresh = t.open();
    EXPECT_EQ(fresh.Thegrid.textAt(0, 0), "");
}

TEST(TableBuilder, TabWalksTheCellsAndTheGridGrowsNearItsEnd)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    // With two columns every second Tab ends a row, which makes the positions below easy to count.
    b.pickCollist("2");
    b.setText1("a");
    b.tabKey();
    EXPECT_EQ(b.Thegrid.col(), 1);
    b.setText1("b");
    b.tabKey();  // last column: column 0 of the next row
    EXPECT_EQ(b.Thegrid.row(), 1);
    EXPECT_EQ(b.Thegrid.col(), 0);
    EXPECT_EQ(b.Thegrid.textAt(0, 1), "b");
    EXPECT_EQ(b.Text1, "");

    // Scrolls away from the top first, so that a scroll position lost while the grid grows would
    // show.
    b.Thegrid.setTopRow(7);
    for (int i = 0; i < 80; ++i) {
        b.tabKey();
        // At least four rows must remain below the current one after each step.
        ASSERT_LE(b.Thegrid.row(), b.Thegrid.rows() - 5);
    }
    // The first two Tabs led to row 1, and 80 more at two per row add 40, giving row 41.
    EXPECT_EQ(b.Thegrid.row(), 41);
    EXPECT_EQ(b.Thegrid.rows(), 47);
    // Rows added by growth get the same height as the ones the grid opened with.
    EXPECT_EQ(b.Thegrid.rowHeight(46), 600);
    EXPECT_EQ(b.Thegrid.topRow(), 7);  // growth keeps the scroll position
    // The selection has to follow the current cell, not stay where it was before the rows were
    // added.
    EXPECT_EQ(b.Thegrid.selStartRow(), 41);
    EXPECT_EQ(b.Thegrid.selEndCol(), 0);

    b.Thegrid.setText("back");
    // Shift+Tab in column 0 goes to the last column of the row above, from (41, 0) to (40, 1).
    b.tabKey(true);
    EXPECT_EQ(b.Thegrid.row(), 40);
    EXPECT_EQ(b.Thegrid.col(), 1);
}

TEST(TableBuilder, EditorShowsTheCellAfterAMoveOrAClick)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    b.Thegrid.setTextAt(3, 1, "x");
    int focus = 0;
    // Counts the requests to focus the editor. The move and the mouse press below each cause one,
    // hence 2 at the end.
    QObject::connect(&b, &TableBuilder::editorFocusRequested, [&](bool) { ++focus; });
    b.Thegrid.userMoveTo(3, 1);
    EXPECT_EQ(b.Text1, "x");
    b.Thegrid.setText("y");  // behind the editor's back
    // The press is on the cell that is already current, so the editor must reload even though the
    // position doesn't change.
    b.Thegrid.userMouseDown();
    EXPECT_EQ(b.Text1, "y");
    EXPECT_EQ(focus, 2);
}

TEST(TableBuilder, ColumnsSixThenThree)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    b.typeCollist("6");
    EXPECT_EQ(b.Thegrid.cols(), 6);
    // Guards the indexing below. The list may hold more boxes than there are columns, with the
    // surplus hidden.
    ASSERT_GE(b.Alignlist.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(b.Alignlist[i].visible) << i;
        EXPECT_EQ(b.Alignlist[i].text, "Left") << i;
        EXPECT_EQ(b.Thegrid.colWidth(i), b.Thegrid.colWidth(0)) << i;
    }
    // Gives one column another alignment, so that the return to Left after the next column change
    // can be seen.
    b.setAlignment(1, "Right");
    fill(b, {{"0", "1", "2", "3", "4", "5"}});

    b.typeCollist("3");  // the grid follows the box at once
    EXPECT_EQ(b.Thegrid.cols(), 3);
    EXPECT_EQ(b.Thegrid.rowTexts(0), QStringList({"0", "1", "2"}));
    for (int i = 0; i < int(b.Alignlist.size()); ++i)
        EXPECT_EQ(b.Alignlist[i].visible, i < 3) << i;
    EXPECT_EQ(b.Alignlist[1].text, "Left");  // every setup starts from Left

    // "1" on the way to "12": the dropped columns come back as the count grows again.
    b.typeCollist("1");
    EXPECT_EQ(b.Thegrid.cols(), 1);
    b.typeCollist("12");
    // The count went from 6 through 3 and 1 to 12, and the first six texts are all back. Narrowing
    // sets cells aside and doesn't erase them.
    EXPECT_EQ(b.Thegrid.rowTexts(0).mid(0, 6), QStringList({"0", "1", "2", "3", "4", "5"}));
    b.pickCollist("2");  // a pick applies at once
    EXPECT_EQ(b.Thegrid.cols(), 2);
}

// The grid shows what OK writes; text in the columns the box dropped is written only when the
// author says so, and "Yes" (the default) goes back to the builder with nothing written.
TEST(TableBuilder, OkAsksBeforeLeavingOutTextOfDroppedColumns)
{
    // An answered OK can close the builder, so each answer gets its own session.
    for (const int answer : {Msg::Yes, Msg::No}) {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        // Uses the default four columns, so narrowing to two leaves "3" and "4" in set-aside
        // cells.
        fill(b, {{"1", "2", "3", "4"}, {"5"}});
        b.typeCollist("2");
        b.commitCollist();
        b.Thegrid.setRow(0);
        b.addRow();  // rows move with their set-aside cells
        // The new empty row went in at row 0 and pushed the filled one down to row 1. Removing it
        // again brings the filled row back to the top.
        EXPECT_EQ(b.Thegrid.rowTexts(1), QStringList({"1", "2"}));
        b.removeRow();
        t.shell.answerNextMessage(answer);
        // Kept for comparison, since the answer Yes must leave the page exactly as it was.
        const QString page = t.text().text();
        b.OKButton_Click(0);
        ASSERT_EQ(t.shell.messages.size(), 1u);
        EXPECT_EQ(t.shell.messages[0].prompt,
                  "Columns 3 to 4 hold text that the table leaves out (Columns is 2).\r\n"
                  "Go back to the builder to keep it?");
        EXPECT_EQ(t.shell.messages[0].style, Msg::Question + Msg::YesNo);
        if (answer == Msg::Yes) {
            EXPECT_EQ(t.text().text(), page);
            EXPECT_EQ(t.s().subsystems().tableBuilder().current.get(), &b);
            b.typeCollist("4");
            // Texts 3 and 4 are back in row 0, which shows that the set-aside cells moved along
            // when the row was added and removed.
            EXPECT_EQ(b.Thegrid.rowTexts(0), QStringList({"1", "2", "3", "4"}));
        } else {
            EXPECT_TRUE(t.text().text().contains("\t<TD>1</TD><TD>2</TD>\r\n</TR>"));
            EXPECT_FALSE(t.text().text().contains("<TD>3"));
        }
    }
}

TEST(TableBuilder, UnusableColumnEntriesKeepTheLastCount)
{
    // Covers an empty box, zero, a negative number, text, a number with text after it and a number
    // that is too large.
    for (const char* entry : {"", "0", "-2", "x", "3x", "201"}) {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        // Starts from 5 so that keeping the last count can be told from falling back to the
        // default of 4.
        b.typeCollist("5");
        b.typeCollist(entry);
        // The box keeps what was typed, even though the grid doesn't follow it. Correcting it at
        // once would disturb someone still typing.
        EXPECT_EQ(b.Collist, entry);
        EXPECT_EQ(b.Thegrid.cols(), 5) << entry;
        EXPECT_TRUE(b.Alignlist[4].visible) << entry;
        // A pick from the list goes through the same check as typing.
        b.pickCollist(entry);
        EXPECT_EQ(b.Thegrid.cols(), 5) << entry;
    }
}

TEST(TableBuilder, ClearAsksOnlyAboutTheFirstFourRowsAndColumns)
{
    {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        // Row 5 lies outside the first four rows, so Clear erases this text without asking.
        b.Thegrid.setTextAt(5, 0, "far");
        b.Borderlist = "3";
        b.Centeredcheck = true;
        b.OKButton_Click(1);
        EXPECT_TRUE(t.shell.messages.empty());
        EXPECT_EQ(b.Thegrid.textAt(5, 0), "");
        EXPECT_EQ(b.Borderlist, "Default");
        // Clear resets the border but leaves the centring choice as it is.
        EXPECT_TRUE(b.Centeredcheck);
    }
    for (int answer : {Msg::No, Msg::Cancel, Msg::Yes}) {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        // More than the default 24 rows, so that a shrinking grid shows whether Clear took place.
        b.Thegrid.setRows(36);
        b.Thegrid.setTextAt(0, 2, "near");
        // This cell would not cause the question by itself, but a Yes must erase it together with
        // the nearby one.
        b.Thegrid.setTextAt(30, 1, "below");
        b.typeCollist("3");
        b.Widthlist = "80";
        t.shell.answerNextMessage(answer);
        b.OKButton_Click(1);
        ASSERT_EQ(t.shell.messages.size(), 1u);
        EXPECT_EQ(t.shell.messages[0].prompt, "OK to clear the screen?");
        EXPECT_EQ(t.shell.messages[0].style, Msg::Question + Msg::YesNoCancel);
        EXPECT_EQ(t.shell.messages[0].title, "Clear Screen");
        // No and Cancel have the same effect: text, size and options all stay.
        const bool cleared = answer == Msg::Yes;
        EXPECT_EQ(b.Thegrid.textAt(0, 2), cleared ? "" : "near") << answer;
        EXPECT_EQ(b.Thegrid.textAt(30, 1), cleared ? "" : "below") << answer;
        EXPECT_EQ(b.Thegrid.rows(), cleared ? 24 : 36) << answer;
        EXPECT_EQ(b.Thegrid.cols(), cleared ? 4 : 3) << answer;
        EXPECT_EQ(b.Widthlist, cleared ? "Default" : "80") << answer;
    }
}

TEST(TableBuilder, AddRowThenRemoveRow)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    fill(b, {{"r0"}, {"r1"}, {"r2"}, {"r3"}});
    b.Thegrid.setRow(2);
    const int rows = b.Thegrid.rows();
    b.addRow();
    // The new row takes the place of the current one and the position stays at 2, so the editor
    // now shows an empty cell.
    EXPECT_EQ(b.Thegrid.row(), 2);
    EXPECT_EQ(b.Text1, "");
    EXPECT_EQ(b.Thegrid.rows(), rows + 1);
    EXPECT_EQ(b.Thegrid.rowHeight(2), 600);
    QStringList firsts;
    for (int r = 0; r < 5; ++r)
        firsts << b.Thegrid.textAt(r, 0);
    EXPECT_EQ(firsts, QStringList({"r0", "r1", "", "r2", "r3"}));
    b.removeRow();
    EXPECT_EQ(b.Thegrid.rows(), rows);
    // Removing the row moves "r2" up into the current position, and the editor must load it.
    EXPECT_EQ(b.Text1, "r2");
    EXPECT_EQ(b.Thegrid.textAt(3, 0), "r3");

    for (int i = 0; i < 40; ++i)  // never fewer than 24 rows
        b.removeRow();
    EXPECT_EQ(b.Thegrid.rows(), 24);
}

TEST(TableBuilder, InsertBreakAppendsATagToEditorAndCell)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    bool toEnd = false;
    // The signal's argument asks for the caret at the end of the editor, so that typing goes on
    // after the inserted tag.
    QObject::connect(&b, &TableBuilder::editorFocusRequested, [&](bool end) { toEnd = end; });
    b.setText1("a");
    b.insertBreak();
    EXPECT_EQ(b.Text1, "a <BR>");
    EXPECT_EQ(b.Thegrid.textAt(0, 0), "a <BR>");
    EXPECT_TRUE(toEnd);
}

TEST(TableBuilder, EditMenuActsOnTheFocusedControl)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    // Stands in for a text control of the builder. The selection set below covers two characters
    // from offset 1, which is "bc".
    MemoryEditBuffer box("abcdef");
    box.setSelStart(1);
    box.setSelLength(2);
    b.setFocusedControl(&box);
    const int doc = t.s().ActiveDocument;
    t.s().setModified(doc, false);

    b.editCopy();
    // Copy changes no text and so must not mark the document as modified, whereas the cut that
    // follows does.
    EXPECT_EQ(t.shell.clipboard, "bc");
    EXPECT_FALSE(t.s().isModified(doc));
    b.editCut();
    EXPECT_EQ(box.text(), "adef");
    EXPECT_TRUE(t.s().isModified(doc));
    // Offset 4 is the end of "adef", so the paste appends the "bc" that the cut left on the
    // clipboard.
    box.setSelStart(4);
    b.editPaste();
    EXPECT_EQ(box.text(), "adefbc");
    b.editUndo();
    EXPECT_EQ(box.text(), "adef");

    // The entries follow the document's edit control while one is active...
    t.text().setText("doc");
    // Paste depends on the clipboard and cut on a selection. With neither present, both entries
    // are off.
    t.shell.clipboard.clear();
    TableBuilder::EditMenuState st = b.editMenuState();
    EXPECT_FALSE(st.cut);
    EXPECT_FALSE(st.paste);
    t.text().setSelLength(2);
    t.shell.clipboard = "x";
    st = b.editMenuState();
    EXPECT_TRUE(st.cut && st.copy && st.paste);
    // ...and the builder's own control when none is.
    t.shell.frameDesignerActive = true;
    // Leaves the box without a selection, so cut is off again. Undo is on because the box has been
    // edited.
    box.setSelStart(0);
    st = b.editMenuState();
    EXPECT_FALSE(st.cut);
    EXPECT_TRUE(st.undo);

    b.onlineHelp();
    EXPECT_EQ(t.shell.helpTopics, QStringList({""}));
}

TEST(TableBuilder, OkReplacesTheSelectionAndLeavesTheCaretBehind)
{
    TableBuilderSession t;
    t.text().setText("before OLD after");
    // Offset 7 is just after "before ", and three characters cover "OLD".
    t.text().setSelStart(7);
    t.text().setSelLength(3);
    t.s().setModified(t.s().ActiveDocument, false);
    TableBuilder& b = t.open();
    b.pickCollist("2");
    fill(b, {{"a", "b"}});
    b.Centeredcheck = true;
    // The text is taken before the click, because OK closes the builder.
    const QString table = b.tableText();
    b.OKButton_Click(0);
    EXPECT_EQ(t.text().text(), "before " + table + " after");
    EXPECT_TRUE(table.endsWith("</TABLE>\r\n</CENTER>"));
    EXPECT_EQ(t.text().selStart(), 7 + table.size());
    EXPECT_EQ(t.text().selLength(), 0);
    EXPECT_FALSE(t.s().isModified(t.s().ActiveDocument));
    EXPECT_EQ(t.s().subsystems().tableBuilder().current, nullptr);
}

TEST(TableBuilder, OkWithoutADocumentShowsWhyAndKeepsTheBuilder)
{
    TableBuilderSession t;
    TableBuilder& b = t.open();
    // No document is active, so there is nowhere to write the table.
    t.s().ActiveDocument = -1;
    b.OKButton_Click(0);
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
    EXPECT_EQ(t.shell.messages[0].title, t.s().ApplicationTitle);
    // The builder stays open after the message, so the entries are not lost.
    EXPECT_EQ(t.s().subsystems().tableBuilder().current.get(), &b);
}

// OK replaces the table that was read, not the whole selection: a page selected whole keeps
// its head and the text around the table; a CENTER pair around the table is the table's.
TEST(TableBuilder, OkReplacesOnlyTheTableItReadInTheSelection)
{
    struct Case {
        const char* before;
        const char* table;
        const char* after;
        bool centered;
    };
    const Case cases[] = {
        {"<HTML>\r\n<BODY>\r\nIntro\r\n", "<TABLE BORDER=1>\r\n<TR>\r\n\t<TD>a</TD>\r\n</TR>\r\n</TABLE>",
         "\r\nOutro\r\n</BODY>\r\n</HTML>\r\n", false},
        {"x ", "<center>\r\n< table >\r\n<TR>\r\n\t<TD>a</TD>\r\n</TR>\r\n< / table >\r\n</CENTER>", " y", true},
        {"x ", "<TABLE>\r\n<TR>\r\n\t<TD>a</TD>\r\n</TR>\r\n", "", false},  // no end tag: to the end
    };
    for (const Case& c : cases) {
        TableBuilderSession t;
        t.text().setText(QString(c.before) + c.table + c.after);
        // The whole page is selected before opening, so OK has to narrow the replacement down to
        // the table by itself.
        t.selectAll();
        TableBuilder& b = t.open();
        EXPECT_EQ(b.Thegrid.textAt(0, 0), "a");
        // Changes the cell so that the new table differs from the one read and a replacement can
        // be told from a page left alone.
        b.setText1("z");
        const QString table = b.tableText();
        // A CENTER pair directly around the table is read as its centring and replaced with it.
        // Otherwise the new pair would end up inside the old one.
        EXPECT_EQ(table.startsWith("<CENTER>"), c.centered);
        b.OKButton_Click(0);
        EXPECT_EQ(t.text().text(), QString(c.before) + table + c.after) << c.table;
    }
}

TEST(TableBuilder, OkAfterTheSelectionChangedReplacesTheSelection)
{
    TableBuilderSession t;
    t.text().setText("head <TABLE><TR><TD>a</TD></TR></TABLE> tail");
    t.selectAll();
    TableBuilder& b = t.open();
    // Moves the selection to "head" after the table was read. The place remembered from opening no
    // longer fits, so OK uses the current selection and leaves the old table in the text.
    t.text().setSelStart(0);
    t.text().setSelLength(4);
    const QString table = b.tableText();
    b.OKButton_Click(0);
    EXPECT_EQ(t.text().text(), table + " <TABLE><TR><TD>a</TD></TR></TABLE> tail");
}

// The table OK replaces is the one the reader read: the first real TABLE tag (not one in a
// comment, a script or an attribute value) to its own end tag, nesting matched; everything
// around it stays byte for byte.
TEST(TableBuilder, OkReplacesTheTableTheLexerFindsAndNothingAroundIt)
{
    struct Case {
        const char* what;
        QString before;
        QString table;
        QString after;
        // The cell texts the builder should have read, row by row. A nested table appears in its
        // cell as source text.
        std::vector<QStringList> rows;
    };
    const QString own = "<TABLE BORDER=1>\r\n<TR>\r\n\t<TD>a</TD>\r\n</TR>\r\n</TABLE>";
    const QString inner = "<TABLE><TR><TD>in</TD></TR></TABLE>";
    const std::vector<Case> cases{
        {"commented-out table before", "<!-- old <TABLE> -->\r\n", own, "\r\n<P>rest", {{"a"}}},
        {"nested table", "x ",
         "<TABLE BORDER=1>\r\n<TR>\r\n\t<TD>a</TD><TD>" + inner + "</TD>\r\n</TR>\r\n<TR>\r\n\t<TD>b</TD><TD>c</TD>\r\n</TR>\r\n</TABLE>",
         " y", {{"a", inner}, {"b", "c"}}},
        {"two tables", "", own, "\r\n<TABLE>\r\n<TR>\r\n\t<TD>second</TD>\r\n</TR>\r\n</TABLE>", {{"a"}}},
        {"CENTER with text before", "<CENTER>Intro\r\n", own, "\r\n</CENTER>", {{"a"}}},
        {"script and attribute", "<SCRIPT>s = '<TABLE>';</SCRIPT><A TITLE=\"<TABLE>\">t</A>", own, "", {{"a"}}},
        {"blanks inside tags around and in it", "<P  >x< B >y</ B  >",
         "< TABLE BORDER=1 >\r\n< TR >\r\n\t< TD >a</ TD >\r\n</TR >\r\n< / TABLE  >", "< /P >", {{"a"}}},
    };
    for (const Case& c : cases) {
        TableBuilderSession t;
        t.text().setText(c.before + c.table + c.after);
        t.selectAll();
        TableBuilder& b = t.open();
        // Checks the reading before the writing, since a wrong table picked here would also be the
        // wrong one replaced.
        EXPECT_EQ(filledRows(b), c.rows) << c.what;
        // In the case with "Intro" the CENTER pair encloses more than the table, so it belongs to
        // the page: the box stays off and both tags are kept.
        EXPECT_FALSE(b.Centeredcheck) << c.what;
        const QString table = b.tableText();
        b.OKButton_Click(0);
        EXPECT_EQ(t.text().text(), c.before + table + c.after) << c.what;
    }
}
