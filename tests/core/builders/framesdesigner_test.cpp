// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "builders/framesdesigner.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// Drives the frames designer, which turns a drawing of cells into FRAMESET markup and writes it
// into the document at the caret. Most tests open a document, run mnuCreateframes, split cells and
// compare what must stay in step: the Cell list, the LayoutText that grows with the splits, and
// the text ok() writes. The fixture's split and name play the user and work only after open, which
// sets f. The later tests follow the body section, which opening the designer takes out of the
// page and closing without OK puts back.
const QString T = QStringLiteral("\t");
const QString CrLf = QStringLiteral("\r\n");

// Builds the line expected for one frame, with a tab for each level of nesting. margins is false
// for lines of LayoutText that still hold the placeholder, since the margins come in when ok()
// fills in a file name.
QString frameLine(int tabs, const QString& file, const QString& name, bool margins = true)
{
    return QString(tabs, QLatin1Char('\t')) + "<FRAME SRC=" + file
        + (margins ? FramesDesigner::Margins : QString()) + " NAME=" + name + ">";
}

// A test may call open more than once: the session is started the first time only, while each call
// adds a new document and makes it the one the designer writes to. f is null until the first call.
struct FramesTest : ::testing::Test {
    TestSession t;
    bool started = false;
    FramesDesigner* f = nullptr;

    // A document with this text and caret, then Insert > Frames.
    FramesDesigner& open(const QString& text = "no body here", int caret = 0)
    {
        if (!started)
            t.start();
        started = true;
        t.newDocument("x");
        t.text().setText(text);
        t.text().setSelStart(caret);
        // Cleared after the text is set up, so that a test can tell whether the designer touches
        // the flag.
        t.s().setModified(t.s().ActiveDocument, false);
        t.run("mnuCreateframes");
        f = &t.s().subsystems().framesDesigner();
        return *f;
    }

    // Makes `cell` active and splits it into parts of the given sizes.
    void split(int cell, const QString& orientation, const QStringList& sizes)
    {
        f->cellClick(cell);
        f->chooseOrientation(orientation);
        // Choosing the number fills the size boxes with default sizes, so the test's own sizes
        // must go in after it.
        f->chooseNumber(int(sizes.size()));
        for (int i = 0; i < sizes.size(); ++i)
            f->setSizeboxText(i, sizes[i]);
        f->split();
    }
    // Gives -1 when no cell has that tag. LastCell() is the highest index and not a count, hence
    // the <=.
    int cellNamed(const QString& name) const
    {
        for (int i = 0; i <= f->LastCell(); ++i)
            if (f->Cell[i].Tag == name)
                return i;
        return -1;
    }
    // Goes by tag because a split or an undo shifts the indexes of the cells behind it.
    void name(const QString& frame, const QString& file) { f->setCellText(cellNamed(frame), file); }
};

} // namespace

TEST_F(FramesTest, OpensAsAnMdiChildWithOneWhiteCellAndTheDefaults)
{
    open();
    EXPECT_EQ(t.shell.formsShown, QStringList({"Inputform2", "Frameform"}));
    EXPECT_TRUE(f->isShown());
    ASSERT_EQ(f->LastCell(), 0);
    const FrameCell& c = f->Cell[0];
    EXPECT_EQ(c.Tag, "Frame1");
    EXPECT_EQ(c.Text, "xxxxx.html");
    // Half the screen (1280 x 960 pixels at 15 twips a pixel).
    EXPECT_EQ(QList<int>({c.Left, c.Top, c.Width, c.Height}), QList<int>({1320, 960, 9600, 7200}));
    EXPECT_TRUE(f->isActiveCell(0));
    EXPECT_FALSE(f->OKEnabled);
    // The window is larger than the cell area by a fixed amount, which makes it 11040 by 8565
    // here.
    EXPECT_EQ(f->Width, 9600 + 1440);
    EXPECT_EQ(f->Height, 7200 + 1365);
    EXPECT_EQ(f->Left, 720);
    EXPECT_EQ(f->Numberbox, 2);
    EXPECT_EQ(f->Orientation, "Columns");
    EXPECT_EQ(f->Sizebox[0], "50%");
    EXPECT_EQ(f->Sizebox[1], "*");
    EXPECT_FALSE(f->SizeboxVisible[2]);
    EXPECT_EQ(f->LayoutText, "");
    // The designer never enters the document table.
    EXPECT_EQ(t.s().documentCount(), 2);
}

TEST_F(FramesTest, ChoosingANumberFillsTheSizeBoxes)
{
    open();
    // Eight comes first so that the boxes after the third hold sizes, which the step down to three
    // must then empty and hide.
    f->chooseNumber(8);
    f->chooseNumber(3);
    // A third is cut to a whole 33 percent, and the star in the last box takes the 34 that remain.
    EXPECT_EQ(f->Sizebox[0], "33%");
    EXPECT_EQ(f->Sizebox[1], "33%");
    EXPECT_EQ(f->Sizebox[2], "*");
    for (int i = 3; i < 8; ++i) {
        EXPECT_FALSE(f->SizeboxVisible[i]) << i;
        EXPECT_EQ(f->Sizebox[i], "") << i;
    }
    EXPECT_TRUE(f->SizeboxVisible[2]);
    // A split always makes two parts at least.
    EXPECT_EQ(FramesDesigner::numberChoices().first(), "2");
    EXPECT_EQ(FramesDesigner::numberChoices().last(), "8");
}

TEST_F(FramesTest, TwoColumnsThenRowsWriteTheNestedFrameSet)
{
    // Offset 8 is just behind <HTML> and its line break, which is where the frame set must go.
    open("<HTML>" + CrLf, 8);
    split(0, "Columns", {"50%", "*"});
    EXPECT_TRUE(f->OKEnabled);
    ASSERT_EQ(f->LastCell(), 1);
    // A split puts the parts in the place of the cell and adds a digit to its tag for each, so
    // Frame1 becomes Frame11 and Frame12.
    EXPECT_EQ(f->Cell[0].Tag, "Frame11");
    EXPECT_EQ(f->Cell[1].Tag, "Frame12");
    EXPECT_EQ(f->Cell[1].Text, "xxxxx.html");
    EXPECT_EQ(f->Cell[0].Width, 4800);
    EXPECT_EQ(f->Cell[1].Left, 1320 + 4800);
    EXPECT_EQ(f->Cell[1].Width, 4800);
    EXPECT_EQ(f->Cell[1].Height, 7200);
    EXPECT_TRUE(f->isActiveCell(0));

    name("Frame11", "a.htm");
    name("Frame12", "b.htm");
    f->ok();
    // ok() writes a line break before and after the frame set, which leaves an empty line behind
    // <HTML>.
    EXPECT_EQ(t.text().text(), "<HTML>" + CrLf + CrLf + "<FRAMESET COLS=50%,*>" + CrLf
                                   + frameLine(1, "a.htm", "Frame11") + CrLf + frameLine(1, "b.htm", "Frame12")
                                   + CrLf + "</FRAMESET>" + CrLf);

    // The same layout with Frame12 split into rows before OK.
    open();
    split(0, "Columns", {"50%", "*"});
    // Cell 1 is Frame12. Its line gives way to a frame set nested one tab deeper, while Frame11
    // keeps its index and its line.
    split(1, "Rows", {"50%", "*"});
    ASSERT_EQ(f->LastCell(), 2);
    EXPECT_EQ(f->Cell[1].Tag, "Frame121");
    EXPECT_EQ(f->Cell[2].Tag, "Frame122");
    EXPECT_EQ(f->Cell[1].Height, 3600);
    EXPECT_EQ(f->Cell[2].Top, 960 + 3600);
    EXPECT_EQ(f->Cell[2].Left, f->Cell[1].Left);
    EXPECT_EQ(f->Cell[2].Width, 4800);
    name("Frame11", "a.htm");
    name("Frame121", "c.htm");
    name("Frame122", "d.htm");
    // Emptying the document does not touch the layout, which the designer keeps for itself; the
    // result then starts with the line break from ok().
    t.text().setText("");
    f->ok();
    EXPECT_EQ(t.text().text(), CrLf + "<FRAMESET COLS=50%,*>" + CrLf + frameLine(1, "a.htm", "Frame11") + CrLf
                                   + T + "<FRAMESET ROWS=50%,*>" + CrLf + frameLine(2, "c.htm", "Frame121") + CrLf
                                   + frameLine(2, "d.htm", "Frame122") + CrLf + T + "</FRAMESET>" + CrLf
                                   + "</FRAMESET>" + CrLf);
    // ok() leaves the modified flag as it was, here cleared by open.
    EXPECT_FALSE(t.s().isModified(t.s().ActiveDocument));
}

TEST_F(FramesTest, DeeperSplitsIndentByDepth)
{
    open();
    split(0, "Rows", {"50%", "*"});
    split(0, "Columns", {"50%", "*"});  // Frame11 -> Frame111, Frame112
    split(0, "Rows", {"50%", "*"});     // Frame111 -> Frame1111, Frame1112
    const QString p = "xxxxx.html";
    // A closing tag stands as deep as its opening tag, and a cell that is not split again stays at
    // the depth where it was made: Frame12 at one tab, Frame112 at two.
    EXPECT_EQ(f->LayoutText, "<FRAMESET ROWS=50%,*>" + CrLf                                     //
                                 + T + "<FRAMESET COLS=50%,*>" + CrLf                            //
                                 + T + T + "<FRAMESET ROWS=50%,*>" + CrLf                        //
                                 + frameLine(3, p, "Frame1111", false) + CrLf                     //
                                 + frameLine(3, p, "Frame1112", false) + CrLf                     //
                                 + T + T + "</FRAMESET>" + CrLf                                  //
                                 + frameLine(2, p, "Frame112", false) + CrLf                      //
                                 + T + "</FRAMESET>" + CrLf                                      //
                                 + frameLine(1, p, "Frame12", false) + CrLf                       //
                                 + "</FRAMESET>");
}

TEST_F(FramesTest, PartSizesFromPercentStarAndPixels)
{
    struct Case {
        QStringList sizes;
        QList<int> widths;  // twips
    };
    // The cell is 9600 twips (640 designer pixels) wide; pixel sizes are halved.
    const Case cases[] = {
        {{"33%", "33%", "*"}, {3168, 3168, 3264}},  // the star takes the remaining 34 percent
        {{"200", "*"}, {1500, 8100}},               // 200 page pixels: 100 in the designer
        {{"*", "25%", "*"}, {3600, 2400, 3600}},
        {{" 10% ", "", "abc"}, {960, 8640, 0}},     // blank is a star, a word is 0 pixels
    };
    // In the third case 25% of 9600 is 2400 and the two stars share the other 7200. In the last,
    // 10% is 960, the word counts 0 and the blank box takes the 8640 left.
    for (const Case& c : cases) {
        // Opening again brings back the single cell of 9600 twips for the next case.
        open();
        split(0, "Columns", c.sizes);
        QList<int> widths;
        for (const FrameCell& cell : f->Cell)
            widths << cell.Width;
        EXPECT_EQ(widths, c.widths) << c.sizes.join(',').toStdString();
        EXPECT_EQ(t.shell.beeps, 0);
    }
    // The size list is written as typed, with a blank box turned into a star.
    EXPECT_TRUE(f->LayoutText.startsWith("<FRAMESET COLS= 10% ,*,abc>"));
}

TEST_F(FramesTest, ImpossibleSplitsOnlyBeep)
{
    const QStringList cases[] = {
        {"1500", "*"},       // 750 designer pixels: the star part would be negative
        {"80%", "30%"},      // more than the cell
        {"-20%", "*"},       // a negative part
    };
    for (const QStringList& sizes : cases) {
        open();
        // Gives the refused split something to spoil: a layout that must stay as it is and an undo
        // that must not be used up.
        split(0, "Columns", {"50%", "*"});
        const auto before = f->Cell;
        const QString layout = f->LayoutText;
        // The shell's count runs on through the cases, so the test looks at the difference.
        const int beeps = t.shell.beeps;
        // Cell 1 is 4800 twips or 320 designer pixels wide, so in the first case 750 pixels would
        // leave the star with -430.
        split(1, "Columns", sizes);
        EXPECT_EQ(t.shell.beeps, beeps + 1) << sizes.join(',').toStdString();
        EXPECT_EQ(f->LayoutText, layout);
        ASSERT_EQ(f->LastCell(), 1);
        EXPECT_EQ(f->Cell[1].Width, before[1].Width);
        EXPECT_EQ(f->Cell[1].Tag, "Frame12");
        // Undo still takes back the split before.
        f->undo();
        EXPECT_EQ(f->LastCell(), 0);
        EXPECT_EQ(f->Cell[0].Tag, "Frame1");
    }
}

TEST_F(FramesTest, UndoTakesBackOnlyTheLastSplit)
{
    open();
    split(0, "Columns", {"33%", "33%", "*"});
    // A copy of the cells, since the next split changes the designer's own list.
    const auto afterFirst = f->Cell;
    const QString layoutAfterFirst = f->LayoutText;

    split(1, "Rows", {"50%", "*"});  // the middle cell
    // One of three cells gives way to two, which makes four and a highest index of 3.
    ASSERT_EQ(f->LastCell(), 3);
    EXPECT_EQ(f->Cell[1].Tag, "Frame121");
    const QString layoutAfterSecond = f->LayoutText;

    f->undo();
    ASSERT_EQ(f->LastCell(), 2);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(f->Cell[i].Tag, afterFirst[i].Tag) << i;
        EXPECT_EQ(QList<int>({f->Cell[i].Left, f->Cell[i].Top, f->Cell[i].Width, f->Cell[i].Height}),
                  QList<int>({afterFirst[i].Left, afterFirst[i].Top, afterFirst[i].Width, afterFirst[i].Height}))
            << i;
    }
    EXPECT_EQ(f->LayoutText, layoutAfterFirst);

    f->undo();  // a second Undo changes nothing
    EXPECT_EQ(f->LastCell(), 2);
    EXPECT_EQ(f->LayoutText, layoutAfterFirst);
    EXPECT_EQ(f->Cell[1].Tag, "Frame12");

    // The same split must give the same text as before, which shows that undo put back the layout
    // line of Frame12 and not just its cell.
    split(1, "Rows", {"50%", "*"});  // finds its line again
    EXPECT_EQ(f->LayoutText, layoutAfterSecond);
}

TEST_F(FramesTest, SplitOfACellThatUndoRemovedBeeps)
{
    open();
    split(0, "Columns", {"50%", "*"});
    // Makes cell 1 active just before undo takes it away, so the split below is asked to work on a
    // cell that no longer exists.
    f->cellClick(1);
    f->undo();
    EXPECT_EQ(f->LastCell(), 0);
    f->split();
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(f->LastCell(), 0);
    EXPECT_EQ(f->LayoutText, "");
}

TEST_F(FramesTest, ClearStartsAgainAndLeavesNothingToUndo)
{
    open();
    split(0, "Columns", {"50%", "*"});
    // Moves the active cell away from 0, so that clear has to bring it back.
    f->cellClick(1);
    f->clear();
    EXPECT_EQ(f->LastCell(), 0);
    EXPECT_EQ(f->Cell[0].Tag, "Frame1");
    EXPECT_EQ(f->Cell[0].Width, 9600);
    EXPECT_TRUE(f->isActiveCell(0));
    EXPECT_FALSE(f->OKEnabled);
    EXPECT_EQ(f->LayoutText, "");
    // Centred on a screen 14400 twips high, which is 960 pixels of 15 twips: (14400 - 8565) / 2
    // gives 2917.
    EXPECT_EQ(f->Top, (14400 - f->Height) / 2);
    f->undo();
    EXPECT_EQ(f->LastCell(), 0);
    // OK writes nothing with one cell.
    const QString before = t.text().text();
    f->ok();
    EXPECT_EQ(t.text().text(), before);
    // With a single cell ok() does nothing and says nothing about it.
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(FramesTest, OkTwiceAndEmptiedCells)
{
    open("", 0);
    split(0, "Columns", {"50%", "*"});
    name("Frame11", "a.htm");
    name("Frame12", "   ");  // emptied: keeps the placeholder, no margins
    f->ok();
    const QString once = CrLf + "<FRAMESET COLS=50%,*>" + CrLf + frameLine(1, "a.htm", "Frame11") + CrLf
        + frameLine(1, "xxxxx.html", "Frame12", false) + CrLf + "</FRAMESET>" + CrLf;
    EXPECT_EQ(t.text().text(), once);

    // Frame12 still unnamed; now it reads the placeholder again and gets its margins.
    name("Frame12", "xxxxx.html");
    // The designer stays open after ok() and its layout keeps the names filled in. The line of
    // Frame11 already reads a.htm and gets no second set of margins.
    f->ok();
    // The second frame set follows the first, so ok() leaves the caret behind what it wrote.
    EXPECT_EQ(t.text().text(), once + CrLf + "<FRAMESET COLS=50%,*>" + CrLf + frameLine(1, "a.htm", "Frame11")
                                   + CrLf + frameLine(1, "xxxxx.html", "Frame12") + CrLf + "</FRAMESET>" + CrLf);
    f->ok();  // its placeholder is still there: margins a second time
    EXPECT_TRUE(t.text().text().contains("<FRAME SRC=xxxxx.html" + FramesDesigner::Margins + FramesDesigner::Margins
                                         + " NAME=Frame12>"));
    EXPECT_TRUE(f->isShown());
}

TEST_F(FramesTest, FileNamesAnUnquotedValueCannotHoldAreQuoted)
{
    // Blanks around a name are dropped first. A blank inside, either kind of quote, or > and =
    // lead to quotes, within which the double quote, > and & become entities while the apostrophe
    // stays. The first name needs no quotes and keeps its & as typed.
    const struct {
        const char* typed;
        QString written;
    } cases[] = {
        {"sub/caf\u00e9-1.htm?x&y", "sub/caf\u00e9-1.htm?x&y"},
        {" a.htm  ", "a.htm"},
        {"my page.htm", "\"my page.htm\""},
        {"say \"hi\".htm", "\"say &quot;hi&quot;.htm\""},
        {"it's.htm", "\"it's.htm\""},
        {"a>b=c&d.htm", "\"a&gt;b=c&amp;d.htm\""},
    };
    for (const auto& c : cases) {
        open("", 0);
        split(0, "Columns", {"50%", "*"});
        name("Frame11", c.typed);
        f->ok();
        EXPECT_TRUE(t.text().text().contains(frameLine(1, c.written, "Frame11") + CrLf)) << c.typed;
    }
}

TEST_F(FramesTest, SplitAfterOkOfANamedFrameStartsANewFrameSet)
{
    open();
    split(0, "Columns", {"50%", "*"});
    name("Frame11", "a.htm");
    f->ok();
    // After ok() the line of Frame11 names a.htm instead of the placeholder. The split then leaves
    // a layout with the new frame set alone, at the one tab of depth that Frame11 had.
    split(0, "Rows", {"50%", "*"});
    EXPECT_EQ(f->LayoutText, T + "<FRAMESET ROWS=50%,*>" + CrLf + frameLine(2, "xxxxx.html", "Frame111", false)
                                 + CrLf + frameLine(2, "xxxxx.html", "Frame112", false) + CrLf + T
                                 + "</FRAMESET>");
}

TEST_F(FramesTest, DeeplyNestedFramesStillGetTheirFileNames)
{
    open();
    for (int level = 0; level < 17; ++level)
        split(0, "Rows", {"50%", "*"});
    const QString deepest = f->Cell[0].Tag;
    // Frame1 has six characters and each of the 17 splits of cell 0 adds one digit.
    ASSERT_EQ(deepest.size(), 6 + 17);
    name(deepest, "deep.htm");
    f->ok();
    EXPECT_TRUE(t.text().text().contains("<FRAME SRC=deep.htm" + FramesDesigner::Margins + " NAME=" + deepest + ">"));
}

TEST_F(FramesTest, MoreThanAHundredCellsBeepAndBreakNothing)
{
    open();
    f->chooseOrientation("Rows");
    f->chooseNumber(8);
    // Stars share whatever width there is, however little, so a beep can come only from the number
    // of cells.
    for (int i = 0; i < 8; ++i)
        f->setSizeboxText(i, "*");
    // Always split the last cell: 7 cells more a split.
    for (int round = 0; round < 20 && f->LastCell() < FramesDesigner::SavedCells; ++round) {
        // The limit of 20 rounds ends the loop even if a split should add no cells.
        f->cellClick(f->LastCell());
        f->split();
    }
    ASSERT_EQ(t.shell.beeps, 0);
    const int last = f->LastCell();
    const QString layout = f->LayoutText;
    f->cellClick(last);
    // With LastCell() at SavedCells or more, a split has to be refused before it changes a cell or
    // the layout.
    f->split();
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(f->LastCell(), last);
    EXPECT_EQ(f->LayoutText, layout);
    // The split before can still be undone, and OK still writes every frame.
    f->undo();
    EXPECT_EQ(f->LastCell(), last - 7);
    f->ok();
    // LastCell() is an index, so the number of frames is one higher.
    EXPECT_EQ(t.text().text().count("<FRAME SRC="), last - 7 + 1);
}

TEST_F(FramesTest, InsertFramesRemovesTheBodySection)
{
    // expectedCaret is checked twice: as the caret once the designer is open, and through the
    // place where ok() later writes the frame set.
    struct Case {
        const char* label;
        QString text;
        int caret;
        QString expected;
        int expectedCaret;
    };
    const QString page = "<HTML>" + CrLf + "<body>" + CrLf + "hi" + CrLf + "</Body> " + CrLf + "</HTML>";
    const int b = 8;  // offset of "<body>"
    // The section runs from the start tag through the end tag, in upper or lower case, and the
    // blank behind </Body> stays. It goes only if a plain start tag has an end tag after it. A
    // caret within the section moves to where it began, offset 8; a caret before or behind it ends
    // at 0. When nothing is removed the caret stays put.
    const Case cases[] = {
        {"caret inside", page, b + 9, "<HTML>" + CrLf + " " + CrLf + "</HTML>", b},
        {"caret on the end tag", page, int(page.indexOf("</Body>")) + 1, "<HTML>" + CrLf + " " + CrLf + "</HTML>", b},
        {"caret before the body", page, 2, "<HTML>" + CrLf + " " + CrLf + "</HTML>", 0},
        {"caret after the body", page, int(page.size()), "<HTML>" + CrLf + " " + CrLf + "</HTML>", 0},
        {"no start tag", "<HTML>" + CrLf + "hi</BODY>", 5, "<HTML>" + CrLf + "hi</BODY>", 5},
        {"no end tag", "<BODY>" + CrLf + "hi", 7, "<BODY>" + CrLf + "hi", 7},
        {"end tag only before the start tag", "</BODY>x<BODY>y", 9, "</BODY>x<BODY>y", 9},
        {"body with attributes", "<BODY BGCOLOR=red>x</BODY>", 3, "<BODY BGCOLOR=red>x</BODY>", 3},
    };
    for (const Case& c : cases) {
        // Each case has its own session, so nothing the designer holds is carried over to the
        // next.
        TestSession fresh;
        fresh.start();
        fresh.newDocument("x");
        fresh.text().setText(c.text);
        fresh.text().setSelStart(c.caret);
        fresh.s().setModified(fresh.s().ActiveDocument, false);
        fresh.run("mnuCreateframes");
        EXPECT_EQ(fresh.text().text(), c.expected) << c.label;
        EXPECT_EQ(fresh.text().selStart(), c.expectedCaret) << c.label;
        EXPECT_FALSE(fresh.s().isModified(fresh.s().ActiveDocument)) << c.label;

        // The frame set goes in at that caret.
        auto& d = fresh.s().subsystems().framesDesigner();
        // Splits with the choices the designer opens with, because ok() writes nothing for a
        // single cell.
        d.split();
        d.ok();
        // The 2 is the line break that ok() puts before the frame set.
        EXPECT_EQ(fresh.text().text().indexOf("<FRAMESET"), c.expectedCaret + 2) << c.label;
    }
}

TEST_F(FramesTest, InsertFramesAgainResetsTheLayoutButKeepsTheChoices)
{
    open();
    f->chooseOrientation("Rows");
    f->chooseNumber(3);
    split(0, "Rows", {"20%", "20%", "*"});
    t.run("mnuCreateframes");
    EXPECT_EQ(f->LastCell(), 0);
    EXPECT_EQ(f->LayoutText, "");
    EXPECT_FALSE(f->OKEnabled);
    EXPECT_EQ(f->Orientation, "Rows");
    EXPECT_EQ(f->Numberbox, 3);
    // After Close the next opening loads the defaults again.
    f->close();
    EXPECT_FALSE(f->isShown());
    t.run("mnuCreateframes");
    EXPECT_EQ(f->Orientation, "Columns");
    EXPECT_EQ(f->Numberbox, 2);
    EXPECT_EQ(f->Sizebox[0], "50%");
}

// The body section Insert > Frames takes out is never lost: Close without OK puts the page
// back as it was (modified state too), the removal is an edit Undo takes back, and after OK
// one Undo gives the page as it was before Insert > Frames, wherever the caret stood.
TEST_F(FramesTest, TheRemovedBodyComesBackOnCloseAndUndo)
{
    const QString page = "<HTML>" + CrLf + "<BODY>" + CrLf + "hi" + CrLf + "</BODY>" + CrLf + "</HTML>";
    struct Case {
        const char* label;
        int caret;
        int length;
        bool modified;
    };
    const Case cases[] = {
        {"caret inside, unmodified", 16, 0, false},
        {"selection before the body, modified", 1, 3, true},
        {"caret after the body", int(page.size()), 0, false},
    };
    for (const Case& c : cases) {
        // Without OK, Close has to restore the page by itself; with OK, one undo after Close has
        // to do it.
        for (const bool pressOk : {false, true}) {
            TestSession fresh;
            fresh.start();
            fresh.newDocument("x");
            EditBuffer& text = fresh.text();
            text.setText(page);
            // Set after setText, so that the page as built counts as saved.
            text.setSavePoint();
            // Moves the buffer off its save point with the text unchanged, so the session's flag
            // and the buffer's own state can both be seen to come back.
            if (c.modified)
                text.setSelText(QString());  // an edit that leaves the text as it is
            text.setSelStart(c.caret);
            text.setSelLength(c.length);
            fresh.s().setModified(fresh.s().ActiveDocument, c.modified);
            const bool sinceSave = text.isModifiedSinceSavePoint();

            fresh.run("mnuCreateframes");
            EXPECT_FALSE(text.text().contains("hi")) << c.label;
            EXPECT_TRUE(text.canUndo()) << c.label;
            auto& d = fresh.s().subsystems().framesDesigner();
            if (pressOk) {
                d.split();
                d.ok();
                EXPECT_TRUE(text.text().contains("<FRAMESET")) << c.label;
                EXPECT_FALSE(text.text().contains("hi")) << c.label;
                d.close();  // after OK, Close leaves the frame set
                EXPECT_TRUE(text.text().contains("<FRAMESET")) << c.label;
                // A single undo has to take back the frame set and the removal of the body
                // together, as the comparison with page below demands.
                text.undo();
            } else {
                d.close();
                // Close restores the selection along with the text; in the second case that is
                // caret 1 and length 3.
                EXPECT_EQ(text.selStart(), c.caret) << c.label;
                EXPECT_EQ(text.selLength(), c.length) << c.label;
                EXPECT_EQ(fresh.s().isModified(fresh.s().ActiveDocument), c.modified) << c.label;
                EXPECT_EQ(text.isModifiedSinceSavePoint(), sinceSave) << c.label;
            }
            EXPECT_EQ(text.text(), page) << c.label << pressOk;
        }
    }
}

TEST_F(FramesTest, AnEditedPageIsNotPutBackAndUndoOfTheRemovalStaysTheAuthors)
{
    const QString page = "<BODY>hi</BODY>tail";
    FramesDesigner& d = open(page, 3);
    EXPECT_EQ(t.text().text(), "tail");
    t.text().undo();  // the author takes the removal back in the document
    EXPECT_EQ(t.text().text(), page);
    t.text().setSelStart(0);
    t.text().setSelText("x");
    // The page is no longer as the designer left it and already has its body again, so putting the
    // body back here would double it.
    d.close();
    EXPECT_EQ(t.text().text(), "x" + page);
}

// Closing the page, or Exit, while the designer holds its body: the body goes back first,
// so an unchanged page closes without a question and nothing is saved without it.
TEST_F(FramesTest, ClosingThePageOrExitPutsTheBodyBackFirst)
{
    const QString page = "<BODY>hi</BODY>";
    for (const char* way : {"mnuCloseForm", "mnuExit"}) {
        TestSession fresh;
        fresh.start();
        fresh.newDocument("x");
        EditBuffer& text = fresh.text();
        text.setText(page);
        // With the save point set and the flag cleared the page counts as unchanged, so a question
        // on closing could come only from the removal of the body.
        text.setSavePoint();
        fresh.s().setModified(fresh.s().ActiveDocument, false);
        fresh.run("mnuCreateframes");
        // The page is nothing but its body section, so the document is empty while the designer
        // holds it.
        ASSERT_EQ(text.text(), "");
        fresh.run(way);
        EXPECT_EQ(text.text(), page) << way;
        EXPECT_TRUE(fresh.shell.messages.empty()) << way;
    }
}
