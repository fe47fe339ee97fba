// SPDX-License-Identifier: GPL-3.0-or-later
// The skimmer finds exactly the tags the lexer-based scan finds.

#include "tagaids/tagskimmer.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Returns true for each tag so that the skimming goes on to the end of the text. It starts at 0,
// so the offsets count from the start of the text, as in the scan it is compared with.
std::vector<TagToken> skimmed(const QByteArray& text)
{
    std::vector<TagToken> tags;
    TagSkimmer::skim(text.constData(), 0, text.size(), [&](const TagToken& t) {
        tags.push_back(t);
        return true;
    });
    return tags;
}

// Compares the name's bounds and the three flags besides the tag's bounds, so tags found in the
// same place but read differently still fail.
bool same(const TagToken& a, const TagToken& b)
{
    return a.start == b.start && a.end == b.end && a.nameStart == b.nameStart && a.nameEnd == b.nameEnd
           && a.closing == b.closing && a.selfClosing == b.selfClosing && a.complete == b.complete;
}

TEST(TagSkimmer, FindsTheTagsTheLexerFinds)
{
    // The expected tags come from the scan and are not written out. For the unterminated and
    // broken inputs the test asks only that both agree.
    const char* cases[] = {
        "<a href=\"x>y\" title='</a>'>t</a>",
        "<br/><br /><a x=1/><a x=\"1\"/></a/><img src=a.gif alt=x\"y>",
        "<!-- <b> --><!--><b>--><!DOCTYPE html><?xml ?>< b><1><b>",
        "<script>if (a<b) x = '</div>'; </scriptx> </SCRIPT ><style>p{}</style>",
        "<p a b=c d = \"e\" f=g'h>x</p><x-y:z.w>",
        "<b attr=\"unterminated",
        "<!-- unterminated",
        "<script>unterminated",
        "text < more <",
        "</ </1 <!-",
    };
    std::vector<char> styles;
    for (const char* c : cases) {
        const QByteArray text(c);
        const std::vector<TagToken> expected = TagScan::tags(text.constData(), 0, text.size(), {}, styles);
        const std::vector<TagToken> got = skimmed(text);
        // Ends the test on different counts, since the loop indexes both lists by the same number.
        ASSERT_EQ(got.size(), expected.size()) << c;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(same(got[i], expected[i])) << c << " tag " << i;
    }
}

} // namespace
