// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The EditBuffer contract as one typed suite. Instantiate it with a factory type that has
// `static std::unique_ptr<EditBuffer> make()` (and keeps whatever owns the buffer alive).

#include "interfaces/editbuffer.h"

#include <gtest/gtest.h>
#include <memory>

// Holds an EditBuffer implementation to one set of behaviours, driven purely through its public
// interface. A test case loads a text, moves the selection, edits, and compares text, caret and
// undo state. Offsets are UTF-16 code units, so CR LF and a surrogate pair take two each. The
// suite is type-parameterised: the registration at the end names the tests, and they run once a
// source file instantiates the suite with its factories.
template <class Factory>
class EditBufferConformance : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture object for each test, so this initializer calls the
    // factory again every time and no test relies on the buffer another one left.
    std::unique_ptr<EditBuffer> buffer = Factory::make();
    EditBuffer& b() { return *buffer; }
};

TYPED_TEST_SUITE_P(EditBufferConformance);

TYPED_TEST_P(EditBufferConformance, TextAssignmentPutsTheCaretAtZero)
{
    // The fixture is a base class that depends on the type parameter, so its members are found
    // only through this->.
    this->b().setText("Hello\r\nworld");
    EXPECT_EQ(this->b().text(), "Hello\r\nworld");
    // 5 for Hello, 2 for the line end and 5 for world.
    EXPECT_EQ(this->b().length(), 12);  // CR LF counts twice
    EXPECT_EQ(this->b().selStart(), 0);
    EXPECT_EQ(this->b().selLength(), 0);
    EXPECT_EQ(this->b().selText(), "");
}

TYPED_TEST_P(EditBufferConformance, SelTextReplacesTheSelectionAndLeavesTheCaretBehind)
{
    this->b().setText("one two three");
    this->b().setSelStart(4);
    this->b().setSelLength(3);
    EXPECT_EQ(this->b().selText(), "two");
    this->b().setSelText("<B>two</B>");
    EXPECT_EQ(this->b().text(), "one <B>two</B> three");
    // The caret lands behind the inserted text: start 4 plus the 10 characters of the new markup.
    EXPECT_EQ(this->b().selStart(), 14);
    EXPECT_EQ(this->b().selLength(), 0);
}

TYPED_TEST_P(EditBufferConformance, SelTextWithoutSelectionInsertsAtTheCaret)
{
    this->b().setText("ab");
    this->b().setSelStart(1);
    this->b().setSelText("\r\nX");
    EXPECT_EQ(this->b().text(), "a\r\nXb");
    // Caret 1 plus three inserted units, CR, LF and X.
    EXPECT_EQ(this->b().selStart(), 4);
}

TYPED_TEST_P(EditBufferConformance, SelStartAndSelLengthClamp)
{
    this->b().setText("abc");
    this->b().setSelStart(1);
    this->b().setSelLength(2);
    this->b().setSelStart(99);  // clamps and empties the selection
    EXPECT_EQ(this->b().selStart(), 3);
    EXPECT_EQ(this->b().selLength(), 0);
    // A negative start clamps to 0, just as one past the end clamps to the length.
    this->b().setSelStart(-5);
    EXPECT_EQ(this->b().selStart(), 0);
    this->b().setSelStart(1);
    // The length is cut to what is left behind the start: 3 - 1 = 2.
    this->b().setSelLength(99);
    EXPECT_EQ(this->b().selLength(), 2);
    EXPECT_EQ(this->b().selText(), "bc");
}

TYPED_TEST_P(EditBufferConformance, OffsetsCountCharactersNotBytes)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");  // outside the BMP: two code units
    this->b().setText(QString::fromUtf8("é€") + clef + "x\r\ny");
    // é and € take one unit each, the clef two, x one, CR LF two and y one.
    EXPECT_EQ(this->b().length(), 8);
    this->b().setSelStart(1);
    this->b().setSelLength(1);
    EXPECT_EQ(this->b().selText(), QString::fromUtf8("€"));
    this->b().setSelStart(2);
    this->b().setSelLength(2);
    EXPECT_EQ(this->b().selText(), clef);
    // By offset: é 0, € 1, clef 2 and 3, x 4, CR 5, LF 6, y 7. A byte-based buffer would land
    // elsewhere, as é is two bytes in UTF-8 and € three.
    EXPECT_EQ(this->b().textRange(4, 4), "x\r\ny");
    // Offset 5 lies between x and the CR, so the Z must end up before the line end and the caret
    // at 6.
    this->b().setSelStart(5);
    this->b().setSelText("Z");
    EXPECT_EQ(this->b().text(), QString::fromUtf8("é€") + clef + "xZ\r\ny");
    EXPECT_EQ(this->b().selStart(), 6);
}

TYPED_TEST_P(EditBufferConformance, ASelectionNeverSplitsACharacter)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    this->b().setText("a" + clef + "b");
    this->b().setSelStart(2);  // inside the pair: back to its start
    EXPECT_EQ(this->b().selStart(), 1);
    // From start 1 a length of 1 would end at 2, between the two surrogates; the end moves on to 3
    // and the selection holds the whole clef.
    this->b().setSelLength(1);  // the end goes forward to the pair's end
    EXPECT_EQ(this->b().selText(), clef);
}

TYPED_TEST_P(EditBufferConformance, UndoKeepsOneLevelThatASecondUndoReverts)
{
    this->b().setText("abc");
    // Assigning the text is not itself something to undo.
    EXPECT_FALSE(this->b().canUndo());
    this->b().setSelStart(3);
    // Two insertions in a row at the caret stay separate changes, so the first undo takes back
    // just the e.
    this->b().setSelText("d");
    this->b().setSelText("e");
    EXPECT_TRUE(this->b().canUndo());
    this->b().undo();
    EXPECT_EQ(this->b().text(), "abcd");
    // Undoing counts as a change that can be undone, which is why canUndo() stays true and the
    // next call brings the e back.
    EXPECT_TRUE(this->b().canUndo());
    this->b().undo();
    EXPECT_EQ(this->b().text(), "abcde");
}

TYPED_TEST_P(EditBufferConformance, SavePointTellsUnsavedChanges)
{
    this->b().setText("page");
    this->b().setSavePoint();
    EXPECT_FALSE(this->b().isModifiedSinceSavePoint());
    this->b().setSelStart(4);
    this->b().setSelText("!");
    EXPECT_TRUE(this->b().isModifiedSinceSavePoint());
    // Undoing back to the saved text makes the buffer unmodified again; a flag that edits merely
    // switch on would fail here.
    this->b().undo();
    EXPECT_FALSE(this->b().isModifiedSinceSavePoint());
    // A command that replaces the whole text (Insert > Frames, a speller) leaves it unsaved.
    this->b().setText("another page");
    EXPECT_TRUE(this->b().isModifiedSinceSavePoint());
}

TYPED_TEST_P(EditBufferConformance, IndexOfFindsTheFirstOccurrenceFromAnOffset)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // By offset: é 0, clef 1 and 2, Body 3 to 6, CR 7, LF 8, body 9 to 12, clef 13 and 14, x 15,
    // for a length of 16.
    const QString text = QString::fromUtf8("é") + clef + "Body\r\nbody" + clef + "x";
    this->b().setText(text);
    struct Case {
        QString needle;
        int from;
        Qt::CaseSensitivity cs;
        int found;
    };
    // The rows also fix the edges: a negative start searches from 0, a start at or past the length
    // finds nothing, an empty needle is never found, and ignoring case covers letters outside
    // ASCII. The clef searched from 2, inside the first pair, gives the second one at 13.
    const Case cases[] = {
        {"body", 0, Qt::CaseSensitive, 9},   {"body", 0, Qt::CaseInsensitive, 3},
        {"BODY", 4, Qt::CaseInsensitive, 9}, {clef, 0, Qt::CaseSensitive, 1},
        {clef, 2, Qt::CaseSensitive, 13},    {"B", 2, Qt::CaseSensitive, 3},  // from inside a pair
        {"x", -3, Qt::CaseSensitive, 15},    {"x", 15, Qt::CaseSensitive, 15},
        {"x", 16, Qt::CaseSensitive, -1},    {"x", 99, Qt::CaseSensitive, -1},
        {"", 0, Qt::CaseSensitive, -1},      {"\r\nb", 0, Qt::CaseSensitive, 7},
        {"zebra", 0, Qt::CaseInsensitive, -1}, {QString::fromUtf8("É"), 0, Qt::CaseInsensitive, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(this->b().indexOf(c.needle, c.from, c.cs), c.found)
            << c.needle.toStdString() << " from " << c.from;
}

TYPED_TEST_P(EditBufferConformance, WrapSelectionActsAsSelTextOfTheThreeTogether)
{
    const QString text = QString::fromUtf8("one \xF0\x9D\x84\x9E two");
    const struct {
        int start, length;
        QString expected;
        // Where the caret ends, behind the closing mark: for the first row 4 + 3 + 2 + 4 = 13,
        // from the start, the opening mark, the clef and the closing mark.
        int caret;
    } rows[] = {
        {4, 2, QString::fromUtf8("one <B>\xF0\x9D\x84\x9E</B> two"), 13},
        {0, 0, QString::fromUtf8("<B></B>one \xF0\x9D\x84\x9E two"), 7},
        {0, 10, QString::fromUtf8("<B>one \xF0\x9D\x84\x9E two</B>"), 17},
    };
    for (const auto& row : rows) {
        this->b().setText(text);
        this->b().setSelStart(row.start);
        this->b().setSelLength(row.length);
        this->b().wrapSelection("<B>", "</B>");
        EXPECT_EQ(this->b().text(), row.expected);
        EXPECT_EQ(this->b().selStart(), row.caret);
        EXPECT_EQ(this->b().selLength(), 0);
        // One undo has to remove both marks, so a wrapSelection() that inserts them as two steps
        // fails here.
        this->b().undo();
        EXPECT_EQ(this->b().text(), text);
    }
}

TYPED_TEST_P(EditBufferConformance, AFullHistoryUndoesEveryStepAndRedoesThem)
{
    EditBuffer& b = this->b();
    b.setFullUndoHistory(true);
    // Even with the full history on, assigning the text leaves nothing to undo.
    b.setText("one");
    EXPECT_FALSE(b.canUndo());
    for (const char* added : {" two", " three", " four"}) {
        b.setSelStart(b.length());
        b.setSelText(added);
    }
    // Three insertions made three steps; two undos leave the first in place.
    b.undo();
    b.undo();
    EXPECT_EQ(b.text(), "one two");
    EXPECT_TRUE(b.canRedo());
    b.redo();
    EXPECT_EQ(b.text(), "one two three");
    b.undo();
    b.undo();
    EXPECT_EQ(b.text(), "one");
    EXPECT_FALSE(b.canUndo());
    // Goes forward to "one two" with " three" still waiting to be redone, so that the next
    // insertion has something to drop.
    b.redo();
    b.setSelStart(b.length());
    b.setSelText("!"); // a new change drops what could be redone
    EXPECT_FALSE(b.canRedo());
    EXPECT_EQ(b.text(), "one two!");

    // Off again: the single level, a second undo reverting the first.
    b.setFullUndoHistory(false);
    // The caret is still behind the exclamation mark, so the question mark goes to the end of the
    // text.
    b.setSelText("?");
    b.undo();
    b.undo();
    EXPECT_EQ(b.text(), "one two!?");
    // In single-level mode the way forward is a second undo(), so canRedo() stays false.
    EXPECT_FALSE(b.canRedo());
}

TYPED_TEST_P(EditBufferConformance, ReplaceAllReplacesEveryOccurrenceInOneUndoStep)
{
    const QString note = QString::fromUtf8("\xF0\x9D\x84\x9E");  // a surrogate pair
    const struct {
        QString text, find, with;
        Qt::CaseSensitivity cs;
        QString expected;
        int count;
    } rows[] = {
        {"<b>a</b> <B>b</B>", "<b>", "<STRONG>", Qt::CaseInsensitive, "<STRONG>a</b> <STRONG>b</B>", 2},
        {"<b>a</b> <B>b</B>", "<b>", "<i>", Qt::CaseSensitive, "<i>a</b> <B>b</B>", 1},
        {"aaaa", "aa", "a", Qt::CaseSensitive, "aa", 2},                          // left to right, no overlap
        {QString::fromUtf8("caf\xC3\xA9 CAF\xC3\x89"), QString::fromUtf8("caf\xC3\xA9"), "x", Qt::CaseInsensitive, "x x", 2},
        {"a" + note + "b" + note, note, "\r\n", Qt::CaseSensitive, "a\r\nb\r\n", 2},
        {"nothing here", "zebra", "x", Qt::CaseSensitive, "nothing here", 0},
    };
    // In the row "aaaa" the matches are at 0 and 2, each becoming one a; the resulting "aa" is not
    // searched again.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        this->b().setText(row.text);
        // A caret in the middle of the text shows that replacement covers the whole text and does
        // not begin at the caret.
        this->b().setSelStart(3);
        EXPECT_EQ(this->b().replaceAll(row.find, row.with, row.cs), row.count);
        EXPECT_EQ(this->b().text(), row.expected);
        // Without a match no undo step may appear. The row ends here because the caret sum below
        // needs a last occurrence.
        if (row.count == 0) {
            EXPECT_FALSE(this->b().canUndo());
            continue;
        }
        // The text behind the last match is unchanged, so its length is taken off the new size.
        // First row: 17 - 9 - 3 = 5 units follow the match, and 27 - 5 = 22. A new row must have
        // its last occurrence among those replaced; "aaa" searched for "aa" would not, as
        // lastIndexOf gives 1 but the match replaced is at 0.
        const int lastEnd = int(row.expected.size() - (row.text.size() - row.text.lastIndexOf(row.find, -1, row.cs) - row.find.size()));
        EXPECT_EQ(this->b().selStart(), lastEnd) << "behind the last replacement";
        EXPECT_EQ(this->b().selLength(), 0);
        this->b().undo();
        EXPECT_EQ(this->b().text(), row.text) << "one undo step";
        this->b().undo();
        EXPECT_EQ(this->b().text(), row.expected);
    }
}

// Occurrences across every place where a buffer may read its text in pieces.
TYPED_TEST_P(EditBufferConformance, ReplaceAllOnALargeText)
{
    QString text;
    while (text.size() < 3 * 1024 * 1024)
        text += QString::fromUtf8("<P>caf\xC3\xA9 <b>bold</b> \xF0\x9D\x84\x9E and text</P>\r\n");
    // QString's own replace serves as the reference result.
    QString expected = text;
    expected.replace("<b>", "<STRONG>", Qt::CaseInsensitive);
    this->b().setText(text);
    // The count is case-sensitive, yet it equals the number of replacements because the repeated
    // line holds the tag in lower case only.
    EXPECT_EQ(this->b().replaceAll("<B>", "<STRONG>", Qt::CaseInsensitive), text.count("<b>"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of several megabytes,
    // as EXPECT_EQ would.
    EXPECT_TRUE(this->b().text() == expected);
    this->b().undo();
    EXPECT_TRUE(this->b().text() == text);
}

// Each TYPED_TEST_P above has to be named here; GoogleTest reports an error for a test left out of
// the list.
REGISTER_TYPED_TEST_SUITE_P(EditBufferConformance, TextAssignmentPutsTheCaretAtZero,
                            SelTextReplacesTheSelectionAndLeavesTheCaretBehind,
                            SelTextWithoutSelectionInsertsAtTheCaret, SelStartAndSelLengthClamp,
                            OffsetsCountCharactersNotBytes, ASelectionNeverSplitsACharacter,
                            UndoKeepsOneLevelThatASecondUndoReverts, SavePointTellsUnsavedChanges,
                            IndexOfFindsTheFirstOccurrenceFromAnOffset,
                            WrapSelectionActsAsSelTextOfTheThreeTogether,
                            AFullHistoryUndoesEveryStepAndRedoesThem,
                            ReplaceAllReplacesEveryOccurrenceInOneUndoStep, ReplaceAllOnALargeText);
