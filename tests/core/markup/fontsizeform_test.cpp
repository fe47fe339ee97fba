// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/fontsizeform.h"
#include "app/subsystems.h"

// Checks how the font size entry is read as a number, then the dialog that mnuFont opens on a
// selection. The dialog is answered by a handler that must be registered before the menu entry
// runs; by the time the run returns, the handler has pressed OK or Close and the document can be
// compared. The size is written as typed, while its number decides between writing, doing nothing
// and a message.
TEST(FontSizeNumber, SignedAndPlainNumbersCountOthersDoNot)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"+2", 2},
        {"-6", -6},
        {"3", 3},
        {"0", 0},
        {"+0", 0},
        {" 4 ", 4},
        {"1.5", 1.5},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
        {"2x", std::nullopt},
        {"+-1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontSizeNumber(c.text), c.value) << c.text;
}

class FontSizeTest : public MarkupTest {
protected:
    // The next opening of the dialog sets these entries and presses OK.
    void answer(const QString& size, bool bold, bool italic)
    {
        // Captured by value: the handler runs when the form opens, after answer has returned and
        // its size reference may be gone.
        t.shell.onForm("Fontform", [size, bold, italic](FormModel& f) {
            auto& d = static_cast<FontSizeForm&>(f);
            d.FontlistText = size;
            d.Bold_ck = bold;
            d.Italic_ck = italic;
            d.ok();
        });
    }
};

TEST_F(FontSizeTest, OkWritesTheSizeAsTypedWithBoldInsideItalic)
{
    struct Case {
        const char* size;
        bool bold, italic;
        const char* expected;
    } cases[] = {
        {"+2", true, false, "<FONT SIZE = +2> <B>Our news</B> </FONT>"},
        {"-6", false, false, "<FONT SIZE = -6> Our news </FONT>"},
        {"3", false, true, "<FONT SIZE = 3> <I>Our news</I> </FONT>"},
        {"+1", true, true, "<FONT SIZE = +1> <I><B>Our news</B></I> </FONT>"},
    };
    for (const Case& c : cases) {
        load("Read: Our news!", 6, 8);
        answer(c.size, c.bold, c.italic);
        t.run("mnuFont");
        EXPECT_EQ(text().text(), QString("Read: ") + c.expected + "!") << c.size;
        // The caret ends right behind the closing tag: for -6 the written text is 33 characters
        // long, so it stands at 6 + 33 = 39, before the exclamation mark.
        EXPECT_EQ(text().selStart(), 6 + int(strlen(c.expected)));
        EXPECT_FALSE(s().subsystems().fontSizeForm().isShown());
    }
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(FontSizeTest, ZeroInsertsNothingAndNonNumbersAreRefused)
{
    // Two zeros, which end silently, and two texts that are no number, which bring one message
    // each. Bold and italic are ticked as well, to show that their tags are not written alone.
    for (const char* size : {"0", "+0", "", "abc"}) {
        t.shell.messages.clear();
        loadSelected("word");
        s().setModified(s().ActiveDocument, false);
        answer(size, true, true);
        t.run("mnuFont");
        EXPECT_EQ(text().text(), "word") << size;
        EXPECT_FALSE(s().subsystems().fontSizeForm().isShown());
        EXPECT_FALSE(modified());
        const bool number = fontSizeNumber(size).has_value();
        ASSERT_EQ(t.shell.messages.size(), number ? 0u : 1u) << size;
        if (!number) {
            EXPECT_EQ(t.shell.messages[0].prompt, "Invalid input");
            EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
            EXPECT_EQ(t.shell.messages[0].title, s().ApplicationTitle);
        }
    }
}

TEST_F(FontSizeTest, EveryOpeningStartsAtPlusOneWithBothBoxesClear)
{
    QStringList seen;
    t.shell.onForm("Fontform", [&seen](FormModel& f) {
        auto& d = static_cast<FontSizeForm&>(f);
        seen << d.Fontlist.join(',') + "|" + d.FontlistText + "|" + QString::number(d.Bold_ck) +
                    QString::number(d.Italic_ck);
        // Leaves changed entries behind on purpose. The form object survives the close, so the
        // second opening shows the fresh values only if opening itself resets them.
        d.FontlistText = "-3";
        d.Bold_ck = d.Italic_ck = true;
        d.close();
    });
    for (int i = 0; i < 2; ++i) {
        loadSelected("word");
        t.run("mnuFont");
    }
    const QString fresh = "+1,+2,+3,+4,+5,+6,-1,-2,-3,-4,-5,-6|+1|00";
    EXPECT_EQ(seen, QStringList({fresh, fresh}));
    // Close wrote nothing; the dialog was hidden, not unloaded, so it is the same object.
    EXPECT_EQ(text().text(), "word");
    EXPECT_TRUE(s().subsystems().fontSizeForm().isLoaded());
}

TEST_F(FontSizeTest, NeedsASelectionInTheActiveChild)
{
    load("word", 2, 0);
    t.run("mnuFont");
    expectOnlySelectMessage();
    t.shell.messages.clear();
    loadSelected("word");
    // Here the whole word is selected, so the refusal comes from the designer frame being active
    // and not from a missing selection.
    t.shell.frameDesignerActive = true;
    t.run("mnuFont");
    expectOnlySelectMessage();
    EXPECT_TRUE(t.shell.formsShown.filter("Fontform").isEmpty());
}
