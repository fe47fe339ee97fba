// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/removetags.h"

// Checks the removal of tags, first on plain strings, then through the menu entries that replace
// the selection with the result. removeTags reports the remaining text, the number of tags cut and
// whether it reached its limit. The entries refuse a selection with a comment or declaration
// before changing it, but at the limit they warn and still write the partial result.
TEST(RemoveTags, CutsEveryTagLeftToRight)
{
    // A cut runs from a < to the next > behind it, whatever lies between. So the loose "< b >"
    // goes too and leaves two spaces, "<U" stays for want of a >, and "<<B>>" loses "<<B>" and
    // keeps the last >.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<B>bold</B> and <I>italic</I>", "bold and italic"},
        {"a > b <B>c</B>", "a > b c"},
        {"a < b", "a < b"},
        {"<B>x</B> y <", "x y <"},
        {"<I>a</I> < b > c <U", "a  c <U"},
        {"no tags", "no tags"},
        {"<TR>\r\n<TD>cell</TD>\r\n</TR>\r\n", "\r\ncell\r\n\r\n"},
        {"<A\r\nHREF=x>link</A>", "link"},
        {"<<B>>", ">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(removeTags(c.text).text, c.expected) << c.text;
}

TEST(RemoveTags, StopsAtTheLimitWithTheRestLeftIn)
{
    auto tags = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += "<B>" + QString::number(i % 10);
        return s;
    };
    QString digits;
    for (int i = 0; i < 999; ++i)
        digits += QString::number(i % 10);

    const RemoveTagsResult below = removeTags(tags(998));
    EXPECT_FALSE(below.tooLarge);
    EXPECT_EQ(below.removed, 998);

    // The flag is set on reaching 999 cuts, even though no tag is left over. With 1000 tags the
    // last one, number 999 counted from 0, stays in front of its digit 9.
    const RemoveTagsResult exact = removeTags(tags(999));
    EXPECT_TRUE(exact.tooLarge);
    EXPECT_EQ(exact.text, digits);

    const RemoveTagsResult over = removeTags(tags(1000));
    EXPECT_TRUE(over.tooLarge);
    EXPECT_EQ(over.text, digits + "<B>9");
}

TEST_F(MarkupTest, RemoveTagsWritesBackAndMarksTheDocumentModified)
{
    for (const char* entry : {"mnuRemove", "mnuRemove2"}) {
        // The last two selections have nothing to cut, yet they are written back too and mark the
        // document modified.
        for (const char* selected : {"<B>bold</B> and <I>italic</I>", "a < b", "plain"}) {
            const QString doc = QString("[") + selected + "]";
            load(doc, 1, int(doc.size()) - 2);
            s().setModified(s().ActiveDocument, false);
            t.run(entry);
            // The expected text comes from removeTags itself, so this loop checks only the way
            // from selection to document; the cutting has its own cases above.
            const QString out = removeTags(selected).text;
            EXPECT_EQ(text().text(), "[" + out + "]") << entry << selected;
            EXPECT_EQ(text().selStart(), 1 + out.size());
            EXPECT_TRUE(modified());
        }
    }
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(MarkupTest, RemoveTagsRefusesCommentsAndDeclarations)
{
    // Nothing at all is cut from a refused selection, not even the ordinary B pair beside the
    // comment.
    for (const char* selected : {"<B>x</B><!-- note -->", "<!DOCTYPE HTML>\r\n<HTML>"}) {
        t.shell.messages.clear();
        loadSelected(selected);
        s().setModified(s().ActiveDocument, false);
        t.run("mnuRemove");
        EXPECT_EQ(text().text(), selected);
        EXPECT_FALSE(modified());
        ASSERT_EQ(t.shell.messages.size(), 1u);
        EXPECT_EQ(t.shell.messages[0].prompt,
                  "For system security reasons, Tagloom does not remove tags if the text includs 'comments'.");
        EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
        EXPECT_EQ(t.shell.messages[0].title, "Remove Tags");
    }
}

TEST_F(MarkupTest, RemoveTagsAtTheLimitWarnsThenWritesWhatItRemoved)
{
    QString selected;
    for (int i = 0; i < 1000; ++i)
        selected += "<P>x";
    loadSelected(selected);
    t.run("mnuRemove");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Selected text is too large.");
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
    EXPECT_EQ(t.shell.messages[0].title, s().ApplicationTitle);
    EXPECT_EQ(text().text(), QString(999, 'x') + "<P>x");
    EXPECT_TRUE(modified());
}

TEST_F(MarkupTest, RemoveTagsNeedsASelection)
{
    load("<B>x</B>", 0, 0);
    s().setModified(s().ActiveDocument, false);
    t.run("mnuRemove2");
    expectOnlySelectMessage();
    EXPECT_FALSE(modified());
    EXPECT_EQ(text().text(), "<B>x</B>");
}
