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
        EXPECT_FALSE(keys.has_value()) << describeKeys(*keys).toStdString();
        return;
    }
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(describeKeys(*keys).toStdString(), c.keys);
}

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
                      KeysCase{"{Nokey}", nullptr}, KeysCase{"a)b", nullptr}, KeysCase{"{}", nullptr}));

TEST(Keystrokes, LiteralTextKeepsTheNotationsCharacters)
{
    const QString path = QStringLiteral("/home/a+b/100%/{x}~(y)^.htm");
    const KeySequence keys = literalKeys(path);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].kind, KeyAction::Text);
    EXPECT_EQ(keys[0].key, path);
}

} // namespace
