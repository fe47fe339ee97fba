// SPDX-License-Identifier: GPL-3.0-or-later
// Folding by element on the real control: the margin marks of the shown lines, folding and
// unfolding from the margin, the commands, and that folding never touches the text.

#include "app/scintillaeditbuffer.h"
#include "tagaids/elementfolding.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

struct FoldBox {
    ScintillaEditBuffer box;
    FoldBox()
    {
        box.resize(600, 400);
        box.enableHighlighting();
        box.enableTagAids({});
        box.show();
        (void)QTest::qWaitForWindowExposed(&box);
    }
    void load(const QString& text)
    {
        box.setText(text);
        box.viewport()->repaint();
    }
    bool shown(long line) { return box.SendScintilla(Sci::SCI_GETLINEVISIBLE, line) != 0; }
    // The lines from..to that are hidden, as a string of '.' (shown) and 'h' (hidden).
    QString lines(long count)
    {
        QString out;
        for (long l = 0; l < count; ++l)
            out += shown(l) ? '.' : 'h';
        return out;
    }
    int marks(long line) { return int(box.SendScintilla(Sci::SCI_MARKERGET, line)); }
};

const QString Page = "<html>\r\n"               // 0
                     "<body>\r\n"               // 1
                     "<div>\r\n"                // 2
                     "<p>one</p>\r\n"           // 3
                     "</div>\r\n"               // 4
                     "<!-- note\r\n"            // 5
                     "-->\r\n"                  // 6
                     "<script>\r\n"             // 7
                     "var a = '</div>';\r\n"    // 8
                     "</script>\r\n"            // 9
                     "</body>\r\n"              // 10
                     "</html>";                 // 11

TEST(ElementFoldingGui, TheMarginMarksTheFirstLineOfEachFold)
{
    FoldBox b;
    b.load(Page);
    const int open = 1 << Sci::SC_MARKNUM_FOLDEROPEN;
    for (long line : {0, 1, 2, 5, 7})
        EXPECT_EQ(b.marks(line) & open, open) << line;
    for (long line : {3, 4, 6, 8, 9, 10, 11})
        EXPECT_EQ(b.marks(line) & open, 0) << line;
}

TEST(ElementFoldingGui, FoldingHidesTheElementsLinesAndNeverTouchesTheText)
{
    FoldBox b;
    b.load(Page);
    b.box.setSelStart(int(Page.indexOf("one")));
    b.box.setSelLength(3);
    ElementFolding& f = *b.box.folding();
    ASSERT_TRUE(f.toggleLine(2));
    EXPECT_EQ(b.lines(12), "...hh.......");
    EXPECT_TRUE(f.toggleLine(5));
    EXPECT_TRUE(f.toggleLine(7));
    EXPECT_EQ(b.lines(12), "...hh.h.hh..");
    EXPECT_FALSE(f.toggleLine(3));
    EXPECT_EQ(b.box.text(), Page);
    EXPECT_FALSE(b.box.canUndo()); // folding is no edit
    // Offsets and the selection are those of the whole text.
    EXPECT_EQ(b.box.selText(), "one");
    EXPECT_EQ(b.box.indexOf("var", 0, Qt::CaseSensitive), Page.indexOf("var"));
    ASSERT_TRUE(f.toggleLine(2));
    EXPECT_EQ(b.lines(12), "......h.hh..");
    b.box.unfoldAll();
    EXPECT_EQ(b.lines(12), "............");
}

TEST(ElementFoldingGui, CommandsFoldAroundTheCaretAndTheCaretShowsHiddenLines)
{
    FoldBox b;
    b.load(Page);
    b.box.setSelStart(int(Page.indexOf("one")));
    b.box.toggleFold(); // the caret's line starts no fold: the div around it folds
    EXPECT_EQ(b.lines(12), "...hh.......");
    b.box.toggleFold(); // the caret went to the div's line
    EXPECT_EQ(b.lines(12), "............");
    b.box.foldAll();
    EXPECT_EQ(b.lines(12), ".hhhhhhhhhhh");
    // A caret placed in hidden text (as a search does) shows it.
    b.box.setSelStart(int(Page.indexOf("var")));
    b.box.viewport()->repaint();
    EXPECT_TRUE(b.shown(8));
    EXPECT_EQ(b.box.text(), Page);
}

TEST(ElementFoldingGui, AnElementFarLongerThanTheMarginLooksFoldsWhole)
{
    FoldBox b;
    QString page = "<table>\r\n";
    for (int i = 0; i < 4000; ++i)
        page += "<tr><td>cell</td><td>cell</td></tr>\r\n";
    page += "</table>\r\n<p>after";
    b.load(page);
    ASSERT_TRUE(b.box.folding()->toggleLine(0));
    EXPECT_FALSE(b.shown(1));
    EXPECT_FALSE(b.shown(4001));
    EXPECT_TRUE(b.shown(4002));
}

TEST(ElementFoldingGui, NoMarginAndNoFoldsWhileFoldingIsOff)
{
    ScintillaEditBuffer box;
    box.enableTagAids({true, true, true, false});
    box.setText(Page);
    EXPECT_EQ(box.folding(), nullptr);
    EXPECT_EQ(box.SendScintilla(Sci::SCI_GETMARGINWIDTHN, ElementFolding::Margin), 0);
    box.foldAll();
    EXPECT_TRUE(box.SendScintilla(Sci::SCI_GETLINEVISIBLE, 3));
}

} // namespace
