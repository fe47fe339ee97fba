// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/keystrokes.h"

#include <gtest/gtest.h>

namespace {

struct KeysCase {
    const char* notation;
    const char* keys;  // describeKeys, or nullptr when malformed
};

class Keystrokes : public ::testing::TestWithParam<KeysCase> {};

TEST_P(Keystrokes, ParseIntoKeySequences)
{
    const KeysCase c = GetParam();
    const std::optional<KeySequence> keys = parseKeystrokes(QString::fromUtf8(c.notation));
    if (!c.keys) {
        // The message is built only when the expectation fails, that is, when there are keys to
        // describe, so an empty optional is not dereferenced.
        EXPECT_FALSE(keys.has_value()) << describeKeys(*keys).toStdString();
        return;
    }
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(describeKeys(*keys).toStdString(), c.keys);
}

// Percent holds Alt, caret Control and plus Shift, over the next key or a whole group in
// parentheses. So %FX presses f under Alt and then types X as text. Braces name a key, repeat it,
// as {LEFT 3} does, or make a special character literal. Neighbouring plain characters merge into
// one text, even across groups: (a)(b) gives 'ab'.
INSTANTIATE_TEST_SUITE_P(
    Notations, Keystrokes,
    ::testing::Values(KeysCase{"%(VR)", "Alt_L+ v r Alt_L-"}, KeysCase{"%(FF)", "Alt_L+ f f Alt_L-"},
                      KeysCase{"^O", "Control_L+ o Control_L-"}, KeysCase{"^o", "Control_L+ o Control_L-"},
                      KeysCase{"{Enter}", "Return"}, KeysCase{"{ENTER}~", "Return Return"},
                      KeysCase{"{F5}", "F5"}, KeysCase{"+{TAB}", "Shift_L+ Tab Shift_L-"},
                      KeysCase{"^+(ab)", "Control_L+ Shift_L+ a b Shift_L- Control_L-"},
                      KeysCase{"%FX", "Alt_L+ f Alt_L- 'X'"}, KeysCase{"ab c", "'ab c'"},
                      KeysCase{"{LEFT 3}", "Left Left Left"}, KeysCase{"{%}{+}{{}{}}", "'%+{}'"},
                      KeysCase{"%{F4}", "Alt_L+ F4 Alt_L-"}, KeysCase{"", ""},
                      KeysCase{"%", nullptr}, KeysCase{"%(VR", nullptr}, KeysCase{"{Enter", nullptr},
                      KeysCase{"{Nokey}", nullptr}, KeysCase{"a)b", nullptr}, KeysCase{"{}", nullptr},
                      KeysCase{"%)", nullptr}, KeysCase{"(a)(b)", "'ab'"}, KeysCase{"+(a%(b)c)", "Shift_L+ a Alt_L+ b Alt_L- c Shift_L-"}));

// A path may hold any of the notation's characters, so it must become a single text action without
// being parsed.
TEST(Keystrokes, LiteralTextKeepsTheNotationsCharacters)
{
    const QString path = QStringLiteral("/home/a+b/100%/{x}~(y)^.htm");
    const KeySequence keys = literalKeys(path);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].kind, KeyAction::Text);
    EXPECT_EQ(keys[0].key, path);
}

} // namespace

TEST(Keystrokes, DeepNestingIsParsedWithoutRecursion)
{
    const int depth = 20000;
    // Malformed (never closed): nothing is sent, and no crash.
    EXPECT_FALSE(parseKeystrokes(QString(depth, '(')).has_value());
    EXPECT_FALSE(parseKeystrokes(QString(depth, '%') + "(").has_value());

    // Well-formed: every held modifier is released, innermost first.
    QString notation;
    // Every odd step adds a group under Alt, so half of the 20000 groups hold the key and the
    // others are plain.
    for (int i = 0; i < depth; ++i)
        notation += i % 2 ? "%(" : "(";
    notation += "a" + QString(depth, ')');
    const std::optional<KeySequence> keys = parseKeystrokes(notation);
    ASSERT_TRUE(keys.has_value());
    // 10000 presses of Alt, the letter a and 10000 releases make 20001 actions, which puts the
    // letter at index 10000.
    ASSERT_EQ(keys->size(), depth + 1);
    EXPECT_EQ(keys->at(depth / 2), (KeyAction{KeyAction::Press, "a"}));
    EXPECT_EQ(keys->first(), (KeyAction{KeyAction::Down, "Alt_L"}));
    EXPECT_EQ(keys->last(), (KeyAction{KeyAction::Up, "Alt_L"}));
}
