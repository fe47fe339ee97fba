// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/editbufferconformance.h"

#include "app/scintillaeditbuffer.h"

struct ScintillaBufferFactory {
    static std::unique_ptr<EditBuffer> make() { return std::make_unique<ScintillaEditBuffer>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Scintilla, EditBufferConformance, ScintillaBufferFactory);

#include "support/undoselectionconformance.h"
INSTANTIATE_TYPED_TEST_SUITE_P(Scintilla, UndoSelectionConformance, ScintillaBufferFactory);

#include "app/editoraccessibility.h"

#include <QAccessible>

namespace {

struct EditCase {
    const char* old;
    const char* replacement;
    ScintillaEditBuffer::Edit expected;
};

// Applies an edit to the old bytes, as the control does.
QByteArray applied(const QByteArray& old, const QByteArray& replacement, const ScintillaEditBuffer::Edit& e)
{
    if (e.wraps)
        return replacement.left(e.insertAt) + old + replacement.mid(e.insertAt + old.size(), e.insertLength);
    return old.left(e.removeAt) + replacement.mid(e.insertAt, e.insertLength) + old.mid(e.removeAt + e.removeLength);
}

QByteArray big(const char* piece)
{
    return QByteArray(piece).repeated(int(ScintillaEditBuffer::MinimalEditBytes));
}

} // namespace

TEST(ScintillaEditBufferEdits, SmallestEditKeepsWhatBothShareAndNeverSplitsACharacter)
{
    const EditCase cases[] = {
        {"abcdef", "abXYef", {2, 2, 2, 2, false}},
        {"abc", "abc", {3, 0, 3, 0, false}},
        {"abc", "", {0, 3, 0, 0, false}},
        {"", "xyz", {0, 0, 0, 3, false}},
        {"aaa", "aaaa", {3, 0, 3, 1, false}},
        // é (C3 A9) and è (C3 A8) share their first byte: the edit takes the whole character.
        {"x\xC3\xA9y", "x\xC3\xA8y", {1, 2, 1, 2, false}},
        {"\xC3\xA9", "\xC3\xA9\xC3\xA9", {2, 0, 2, 2, false}},
    };
    for (const EditCase& c : cases) {
        const QByteArray old(c.old), replacement(c.replacement);
        const auto e = ScintillaEditBuffer::smallestEdit(old.constData(), old.size(), replacement.constData(),
                                                         replacement.size());
        SCOPED_TRACE(std::string(c.old) + " -> " + c.replacement);
        EXPECT_EQ(e.removeAt, c.expected.removeAt);
        EXPECT_EQ(e.removeLength, c.expected.removeLength);
        EXPECT_EQ(e.insertAt, c.expected.insertAt);
        EXPECT_EQ(e.insertLength, c.expected.insertLength);
        EXPECT_EQ(applied(old, replacement, e), replacement);
    }
    // A large selection wrapped in tags: two insertions, even when the old text repeats.
    const QByteArray old = big("ab");
    const QByteArray wrapped = "<B>ab" + old + "</B>";
    const auto e = ScintillaEditBuffer::smallestEdit(old.constData(), old.size(), wrapped.constData(), wrapped.size());
    EXPECT_TRUE(e.wraps);
    EXPECT_EQ(applied(old, wrapped, e), wrapped);
}

TEST(ScintillaEditBufferEdits, LargeSelectionsReplaceAndUndoAsOneStep)
{
    ScintillaEditBuffer b;
    const QString page = QString::fromUtf8(big("<p>caf\xC3\xA9</p>\r\n"));
    const struct {
        QString replacement;
    } rows[] = {
        {QStringLiteral("<B>") + page + QStringLiteral("</B>")},
        {QStringLiteral("<!-- ") + page.left(100) + QStringLiteral("x") + page.mid(101)},
        {page.left(page.size() / 2)},
        {QString::fromUtf8("\xF0\x9D\x84\x9E") + page.mid(3)},
    };
    for (const auto& row : rows) {
        b.setText(QStringLiteral("before ") + page + QStringLiteral(" after"));
        b.setSelStart(7);
        b.setSelLength(int(page.size()));
        ASSERT_EQ(b.selText(), page);
        b.setSelText(row.replacement);
        EXPECT_EQ(b.text(), QStringLiteral("before ") + row.replacement + QStringLiteral(" after"));
        EXPECT_EQ(b.selStart(), 7 + row.replacement.size());
        EXPECT_EQ(b.selLength(), 0);
        b.undo();
        EXPECT_EQ(b.text(), QStringLiteral("before ") + page + QStringLiteral(" after"));
        b.undo();
        EXPECT_EQ(b.text(), QStringLiteral("before ") + row.replacement + QStringLiteral(" after"));
    }
}

TEST(ScintillaEditBufferEdits, TypingAfterAnUndoMakesTheNextUndoRevertTheTyping)
{
    ScintillaEditBuffer b;
    b.setText(QStringLiteral("abc"));
    b.setSelStart(3);
    b.setSelText(QStringLiteral("d"));
    b.undo();
    ASSERT_EQ(b.text(), QStringLiteral("abc"));
    b.setSelStart(0);
    b.setSelText(QStringLiteral("x"));
    ASSERT_TRUE(b.canUndo());
    b.undo();
    EXPECT_EQ(b.text(), QStringLiteral("abc"));
    b.undo();
    EXPECT_EQ(b.text(), QStringLiteral("xabc"));
}

// Without a listening assistive technology the control's own accessibility code, which
// counts characters from the start at each caret move, is kept out.
TEST(ScintillaEditBufferAccessibility, NoCountingAccessibleWhileNoAssistiveTechnologyListens)
{
    ASSERT_FALSE(QAccessible::isActive());
    ScintillaEditBuffer b;
    b.setText(QStringLiteral("text"));
    EXPECT_FALSE(EditorAccessibility::noticesEnabled(&b));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->interface_cast(QAccessible::TextInterface), nullptr);
}

#include "documents/documentfile.h"

#include <QDir>
#include <QFile>

// Every fixture through the control as Open and Save move it: in pieces from the file into
// the control, and from the control's bytes into the file.
TEST(ScintillaEditBufferFiles, FixturesRoundTripThroughTheControlInPieces)
{
    const QDir dir(QStringLiteral(TAGLOOM_FIXTURES_DIR "/documents/roundtrip"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        const DocumentFile::ReadResult read = DocumentFile::read(dir.filePath(name));
        ASSERT_TRUE(read.ok);
        ScintillaEditBuffer box;
        box.setTextUtf8(read.utf8Size, [&](const EditBuffer::Utf8Sink& sink) {
            // Small pieces, so that characters and CR LF pairs fall across their ends.
            DocumentFile::transfer(read, [&sink](const char* data, qsizetype size) {
                for (qsizetype at = 0; at < size; at += 3)
                    sink(data + at, std::min<qsizetype>(3, size - at));
            });
        });
        EXPECT_EQ(box.text(), decodeDocument(original).text);
        QByteArray saved;
        DocumentStream::Encoder encoder(read.format, [&saved](const char* data, qsizetype size) { saved.append(data, size); });
        box.readTextUtf8([&encoder](const char* data, qsizetype size) {
            for (qsizetype at = 0; at < size; at += 2)
                encoder.feed(data + at, std::min<qsizetype>(2, size - at));
        });
        encoder.feed("\r\n", 2);
        encoder.finish();
        EXPECT_EQ(saved, original + (read.format.bareLineFeeds ? "\n" : "\r\n"));
    }
}

// Once an assistive technology listens, the control's own accessible interface and its text
// notices come back, for a control made before and one made after.
TEST(ScintillaEditBufferAccessibility, TheControlsOwnAccessibleReturnsWhenOneListens)
{
    ScintillaEditBuffer before;
    before.enableHighlighting();
    ASSERT_NE(QAccessible::queryAccessibleInterface(&before), nullptr);
    QAccessible::setActive(true);
    ScintillaEditBuffer after;
    for (ScintillaEditBuffer* b : {&before, &after}) {
        EXPECT_TRUE(EditorAccessibility::noticesEnabled(b));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(iface, nullptr);
        EXPECT_NE(iface->interface_cast(QAccessible::TextInterface), nullptr);
    }
    before.setText(QStringLiteral("<p>still coloured</p>"));
    before.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(before.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1), 2); // the tag name
    QAccessible::setActive(false);
    EXPECT_FALSE(EditorAccessibility::noticesEnabled(&after));
}

#include <QSignalSpy>
#include <QTest>

// A text box types no letter for Alt and a key that no menu takes; AltGr and Shift still type.
TEST(ScintillaEditBufferKeys, AltWithALetterTypesNothing)
{
    ScintillaEditBuffer box;
    QSignalSpy typed(&box, &ScintillaEditBuffer::characterKeyTyped);
    QTest::keyClick(&box, Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(&box, Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(typed.count(), 0);
    QTest::keyClicks(&box, "A");
    QTest::keyClick(&box, Qt::Key_At, Qt::GroupSwitchModifier);
    EXPECT_EQ(box.text(), "A@");
}
