// SPDX-License-Identifier: GPL-3.0-or-later
// The pair of the tag at the caret. In each case "|" is the caret and "@" the partner's
// "<" (or where an element with its end tag left out ends); both are taken out of the text.

#include "tagaids/tagmatch.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Holds a marked text and the expected kind; where the partner or the end lies is told by the "@"
// in the text itself.
struct Case {
    const char* text;
    TagMatch::Kind kind;
};

// An offset stays -1 when its marker is missing, as "@" is for kinds that have no partner and no
// implied end.
struct Marked {
    QByteArray text;
    qsizetype caret = -1, at = -1;
};

// Each marker's offset is the length of the text gathered so far, so markers don't shift one
// another: "<d|iv>x@</div>" becomes "<div>x</div>" with the caret at 2 and "@" at 6. Neither
// character can therefore be used as plain text in a case.
Marked unmark(const char* marked)
{
    Marked m;
    for (const char* p = marked; *p; ++p) {
        if (*p == '|')
            m.caret = m.text.size();
        else if (*p == '@')
            m.at = m.text.size();
        else
            m.text += *p;
    }
    return m;
}

// Hands over the whole text with both ends marked as real ones, so only the limits can hide
// anything.
TagMatch matchOf(const Marked& m, const TagLimits& limits = {})
{
    return findTagMatch(TextView{m.text.constData(), m.text.size(), true, true}, m.caret, limits);
}

// Always compares the kind, but the position only where there is one: the partner's start for a
// pair, the element's end for an implied one.
void expectCase(const Case& c, const TagLimits& limits = {})
{
    SCOPED_TRACE(c.text);
    const Marked m = unmark(c.text);
    const TagMatch r = matchOf(m, limits);
    EXPECT_EQ(r.kind, c.kind);
    if (c.kind == TagMatch::Paired) {
        EXPECT_EQ(r.partner.start, m.at);
    }
    if (c.kind == TagMatch::Implied) {
        EXPECT_EQ(r.end, m.at);
    }
}

TEST(TagMatch, PairsNestedTagsEitherWayInAnyCase)
{
    // The caret may stand right before "<", right before ">" or between attributes and still be in
    // the tag. In the third case the inner end tag must take the inner start, not the nearest one
    // in the outer element.
    const Case cases[] = {
        {"<d|iv><div>x</div>@</div>", TagMatch::Paired},
        {"@<div><div>x</div></d|iv>", TagMatch::Paired},
        {"<div>@<div>x</d|iv></div>", TagMatch::Paired},
        {"|<b>x@</b>", TagMatch::Paired},
        {"@<b>x</b|>", TagMatch::Paired},
        {"<b class=\"a\" |id=x>x@</b>", TagMatch::Paired},
        {"<DI|V>x@</div>", TagMatch::Paired},
        {"<b>x|y</b>", TagMatch::NoTag},
        {"x|y", TagMatch::NoTag},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(TagMatch, SkipsCommentsRawTextValuesAndDeclarations)
{
    // The tags inside comments, scripts, styles, quoted values and declarations must not be
    // counted on the way to the partner. The last two cases put the caret itself in such a place,
    // where it is in no tag at all.
    const Case cases[] = {
        {"<b|><!-- </b> -->x@</b>", TagMatch::Paired},
        {"<d|iv><script>if (a<b) s = '</div>';</script>@</div>", TagMatch::Paired},
        {"<d|iv><style>p::after { content: '</div>' }</style>@</div>", TagMatch::Paired},
        {"<d|iv title='</div>' data-x=\"<div>\">x@</div>", TagMatch::Paired},
        {"<d|iv><!DOCTYPE </div>><?pi </div>?>@</div>", TagMatch::Paired},
        {"<script>var s = '<b|>';</script>", TagMatch::NoTag},
        {"<!-- <b|> -->", TagMatch::NoTag},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(TagMatch, KnowsOptionalEndTags)
{
    // An implied end is the offset where the tag that ends the element begins: in the first case
    // 9, at the second "<li>". For an open paragraph with nothing after it, that is the end of the
    // text. A written "</li>" makes it an ordinary pair.
    const Case cases[] = {
        {"<ul><l|i>a@<li>b</ul>", TagMatch::Implied},
        {"<ul><li>a<l|i>b@</ul>", TagMatch::Implied},
        {"<p|>a<b>x</b>@<div>y</div>", TagMatch::Implied},
        {"<body><p|>a@</body>", TagMatch::Implied},
        {"<table><tr><t|d>a@<td>b</table>", TagMatch::Implied},
        {"<table><t|r><td>a@<tr><td>b</table>", TagMatch::Implied},
        {"<select><opt|ion>a@<option>b</select>", TagMatch::Implied},
        {"<dl><d|t>a@<dd>b</dl>", TagMatch::Implied},
        {"<p|>text@", TagMatch::Implied},
        {"<ul><l|i>a@</li><li>b</ul>", TagMatch::Paired},
        // The list's end tag pairs with its start across the items left open.
        {"@<ul><li>a<li>b</u|l>", TagMatch::Paired},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(TagMatch, TellsUnmatchedVoidAndSelfClosingTags)
{
    // In the third case "</div>" closes the parent while "b" is still open, so "b" is unpaired.
    // "<div/>" counts as single because of its slash, though a div is not void.
    const Case cases[] = {
        {"<d|iv>x", TagMatch::Unpaired},
        {"x</d|iv>", TagMatch::Unpaired},
        {"<div><b|>x</div>", TagMatch::Unpaired},
        {"<b>x</b></b|>", TagMatch::Unpaired},
        {"<b|r>", TagMatch::Single},
        {"<IMG src=a.gif|>", TagMatch::Single},
        {"<d|iv/>", TagMatch::Single},
        {"<d|iv", TagMatch::Unknown}, // an unfinished tag
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(TagMatch, SaysNothingBeyondTheBound)
{
    const TagLimits small{64, 32};
    const QByteArray fill(100, 'x');
    // The partner's "<" is 103 bytes from the caret, more than either limit, so the answer is
    // unknown and not unpaired: the partner may exist further on. With 40 bytes of filling it is
    // 43 away and is found.
    const QByteArray far = "<d|iv>" + fill + "</div>";
    const QByteArray farBack = "<div>" + fill + "</d|iv>";
    const QByteArray near = "<d|iv>" + QByteArray(40, 'x') + "@</div>";
    // A case keeps only a pointer to the text, so the byte arrays are named locals that outlive
    // the call.
    expectCase({far.constData(), TagMatch::Unknown}, small);
    expectCase({farBack.constData(), TagMatch::Unknown}, small);
    expectCase({near.constData(), TagMatch::Paired}, small);
    // A comment opened before the bound still hides the tags in it.
    const QByteArray comment = "<!--" + QByteArray(60, ' ') + "<b>" + fill + " --><d|iv>@</div>";
    expectCase({comment.constData(), TagMatch::Paired}, small);
}

TEST(TagMatch, AnyViewHoldingTheNeededStretchGivesTheSameAnswer)
{
    const TagLimits small{64, 32};
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "<div><p>para <!-- <b> --><b>x</b><script>'</div>'</script></div>\r\n";
    // A row is 66 bytes long, and 7 shares no factor with 66, so over the 40 rows the caret lands
    // on each position within a row.
    for (qsizetype caret = 0; caret <= text.size(); caret += 7) {
        const TagMatch whole = findTagMatch(TextView{text.constData(), text.size(), true, true}, caret, small);
        const auto [from, to] = TagContext::neededStretch(caret, text.size(), small);
        const QByteArray cut = text.mid(from, to - from);
        // The flags are true only where the cut meets the real start or end of the text. Otherwise
        // the edge of the cut would pass for the text's own end.
        const TagMatch part = findTagMatch(TextView{cut.constData(), cut.size(), from == 0, to == text.size()},
                                           caret - from, small);
        ASSERT_EQ(part.kind, whole.kind) << caret;
        // Offsets found in the cut count from its first byte, so from is added before comparing.
        // Each is compared only for kinds that set it.
        if (whole.kind != TagMatch::NoTag) {
            EXPECT_EQ(part.tag.start + from, whole.tag.start) << caret;
        }
        if (whole.kind == TagMatch::Paired) {
            EXPECT_EQ(part.partner.start + from, whole.partner.start) << caret;
        }
        if (whole.kind == TagMatch::Implied) {
            EXPECT_EQ(part.end + from, whole.end) << caret;
        }
    }
}

} // namespace
