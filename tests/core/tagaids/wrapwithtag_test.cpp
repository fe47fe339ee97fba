// SPDX-License-Identifier: GPL-3.0-or-later
// Wrap with Tag: the answer's start tag before the selection, its end tag behind, under
// the rules of the Format menu's wrapping commands; the last ten answers are offered again.

#include "core/markup/markupfixture.h"

#include "app/subsystems.h"
#include "tagaids/wrapwithtag.h"

namespace {

TEST(WrapWithTagAnswer, GivesTheStartTagAsTypedAndTheEndTagOfItsName)
{
    struct Case {
        const char* answer;
        const char* start;
        const char* end;
    } cases[] = {
        {"A HREF=\"x\"", "<A HREF=\"x\">", "</A>"},
        {"  em ", "<em>", "</em>"},
        {"<div class='a b'>", "<div class='a b'>", "</div>"},
        {"my-element", "<my-element>", "</my-element>"},
        {"td\tcolspan=2", "<td\tcolspan=2>", "</td>"},
        // Nothing for an empty answer, a void element, or no element name at all.
        {"", "", ""},
        {"   ", "", ""},
        {"<>", "", ""},
        {"BR", "", ""},
        {"img src=a.gif", "", ""},
        {"1b", "", ""},
        {"!-- x", "", ""},
        {"b<i", "", ""},
    };
    for (const Case& c : cases) {
        const WrapWithTag::Tags t = WrapWithTag::tagsFor(c.answer);
        EXPECT_EQ(t.start, c.start) << c.answer;
        EXPECT_EQ(t.end, c.end) << c.answer;
    }
}

TEST_F(MarkupTest, WrapWithTagWrapsTheSelectionInOneUndoStep)
{
    load("say hello now", 4, 5);
    t.shell.answerNextInput(QStringLiteral("A HREF=\"x.htm\""));
    t.run("mnuWrapWithTag");
    EXPECT_EQ(text().text(), "say <A HREF=\"x.htm\">hello</A> now");
    EXPECT_EQ(text().selStart(), 29);
    EXPECT_EQ(text().selLength(), 0);
    text().undo();
    EXPECT_EQ(text().text(), "say hello now");
}

TEST_F(MarkupTest, WrapWithTagDoesNothingForNoSelectionCancelEmptyOrVoid)
{
    load("abc", 1, 0);
    t.run("mnuWrapWithTag");
    expectOnlySelectMessage();
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(""),
                                          std::optional<QString>("hr")}) {
        load("abc", 0, 3);
        t.shell.answerNextInput(answer);
        t.run("mnuWrapWithTag");
        EXPECT_EQ(text().text(), "abc");
        EXPECT_EQ(text().selLength(), 3);
    }
    EXPECT_TRUE(s().subsystems().wrapTagHistory().entries().isEmpty());
}

TEST_F(MarkupTest, WrapWithTagOffersTheLastTenAnswersNewestFirstAndKeepsThem)
{
    for (int i = 0; i < 12; ++i) {
        loadSelected("x");
        t.shell.answerNextInput(QStringLiteral("b id=%1").arg(i % 11));
        t.run("mnuWrapWithTag");
    }
    ASSERT_EQ(t.shell.inputHistories.size(), 12u);
    EXPECT_TRUE(t.shell.inputHistories[0].isEmpty());
    EXPECT_EQ(t.shell.inputHistories[1], QStringList{"b id=0"});
    const QStringList expected = {"b id=0", "b id=10", "b id=9", "b id=8", "b id=7",
                                  "b id=6", "b id=5",  "b id=4", "b id=3", "b id=2"};
    EXPECT_EQ(s().subsystems().wrapTagHistory().entries(), expected);
    // The next run reads them back from the settings.
    EXPECT_EQ(WrapWithTag::History(s().settings()).entries(), expected);
}

} // namespace
