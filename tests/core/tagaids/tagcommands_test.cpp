// SPDX-License-Identifier: GPL-3.0-or-later
// Go to Matching Tag, Select Element and Remove Enclosing Tags on an in-memory text box.
// "[" and "]" mark the selection ("|" a caret), before and after the command.

#include "tagaids/tagcommands.h"

#include "app/memoryeditbuffer.h"

#include <gtest/gtest.h>

namespace {

MemoryEditBuffer boxOf(const QString& marked)
{
    QString text = marked;
    int from = int(text.indexOf('|'));
    int to = from;
    if (from >= 0) {
        text.remove(from, 1);
    } else {
        from = int(text.indexOf('['));
        text.remove(from, 1);
        to = int(text.indexOf(']'));
        text.remove(to, 1);
    }
    MemoryEditBuffer box(text);
    box.setSelStart(from);
    box.setSelLength(to - from);
    return box;
}

QString shown(const EditBuffer& box)
{
    QString text = box.text();
    if (box.selLength() == 0)
        return text.insert(box.selStart(), '|');
    text.insert(box.selStart() + box.selLength(), ']');
    return text.insert(box.selStart(), '[');
}

TEST(TagCommands, GoToMatchingTagJumpsBetweenThePairAndBeepsElsewhere)
{
    MemoryEditBuffer box = boxOf("<div><b>x</b></d|iv>");
    ASSERT_TRUE(TagCommands::goToMatchingTag(box));
    EXPECT_EQ(shown(box), "|<div><b>x</b></div>");
    ASSERT_TRUE(TagCommands::goToMatchingTag(box));
    EXPECT_EQ(shown(box), "<div><b>x</b>|</div>");
    // Characters beyond one byte before the tags: the offsets still meet.
    box = boxOf("\u00e9\U0001F600<p|>caf\u00e9<div>");
    ASSERT_TRUE(TagCommands::goToMatchingTag(box));
    EXPECT_EQ(shown(box), "\u00e9\U0001F600<p>caf\u00e9|<div>");
    for (const char* none : {"<b>x|y</b>", "<br|>", "<d|iv>"}) {
        box = boxOf(none);
        EXPECT_FALSE(TagCommands::goToMatchingTag(box)) << none;
        EXPECT_EQ(shown(box), none);
    }
}

TEST(TagCommands, SelectElementGrowsFromContentToElementToParent)
{
    MemoryEditBuffer box = boxOf("<ul><li><b>b|old</b> x</ul>");
    const char* steps[] = {
        "<ul><li><b>[bold]</b> x</ul>",
        "<ul><li>[<b>bold</b>]\u0020x</ul>",
        "<ul><li>[<b>bold</b> x]</ul>",
        "<ul>[<li><b>bold</b> x]</ul>",
        "[<ul><li><b>bold</b> x</ul>]",
    };
    for (const char* step : steps) {
        ASSERT_TRUE(TagCommands::selectElement(box));
        EXPECT_EQ(shown(box), QString::fromUtf8(step));
    }
    EXPECT_FALSE(TagCommands::selectElement(box));
    // An empty element: its content is the caret, so the element comes first.
    box = boxOf("<p><i>|</i></p>");
    ASSERT_TRUE(TagCommands::selectElement(box));
    EXPECT_EQ(shown(box), "<p>[<i></i>]</p>");
}

TEST(TagCommands, RemoveEnclosingTagsKeepsTheContentInOneUndoStep)
{
    MemoryEditBuffer box = boxOf("<div><b>bo|ld</b> x</div>");
    ASSERT_TRUE(TagCommands::removeEnclosingTags(box));
    EXPECT_EQ(shown(box), "<div>bo|ld x</div>");
    box.undo();
    EXPECT_EQ(box.text(), "<div><b>bold</b> x</div>");
    // From inside a tag, the element of that tag; an optional end left out: the start tag.
    box = boxOf("<div><b>x</b> y</d|iv>");
    ASSERT_TRUE(TagCommands::removeEnclosingTags(box));
    EXPECT_EQ(shown(box), "<b>x</b> y|");
    box = boxOf("<ul><li>o|ne<li>two</ul>");
    ASSERT_TRUE(TagCommands::removeEnclosingTags(box));
    EXPECT_EQ(shown(box), "<ul>o|ne<li>two</ul>");
    box = boxOf("plain| text<br>");
    EXPECT_FALSE(TagCommands::removeEnclosingTags(box));
    EXPECT_EQ(box.text(), "plain text<br>");
}

} // namespace
