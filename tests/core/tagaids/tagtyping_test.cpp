// SPDX-License-Identifier: GPL-3.0-or-later
// Typing tags: each case types its keys at the caret ("|") of a text and shows the text
// and caret afterwards, with the end tag ">" adds and the name "</" completes.

#include "tagaids/tagtyping.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

struct Typed {
    QByteArray text;
    qsizetype caret = 0;
    QByteArray shown() const { return text.left(caret) + "|" + text.mid(caret); }
};

Typed typeInto(const char* marked, const char* keys, const TagLimits& limits = {})
{
    Typed t;
    t.text = marked;
    t.caret = t.text.indexOf('|');
    t.text.remove(t.caret, 1);
    for (const char* k = keys; *k; ++k) {
        t.text.insert(t.caret, *k);
        ++t.caret;
        const TextView view{t.text.constData(), t.text.size(), true, true};
        TagInsertion ins;
        if (*k == '>')
            ins = TagTyping::afterGreaterThan(view, t.caret, limits);
        else if (*k == '/')
            ins = TagTyping::afterSlash(view, t.caret, limits);
        if (!ins.isNone()) {
            t.text.insert(ins.at, ins.text);
            t.caret = ins.caret;
        }
    }
    return t;
}

struct Case {
    const char* before;
    const char* keys;
    const char* after;
};

void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(typeInto(c.before, c.keys).shown(), QByteArray(c.after)) << c.before << " + " << c.keys;
}

TEST(TagTyping, GreaterThanClosesStartTagsInTheTypedCase)
{
    expectCases({
        {"|", "<b>", "<b>|</b>"},
        {"|", "<TD>", "<TD>|</TD>"},
        {"|", "<Div class=\"a\">", "<Div class=\"a\">|</Div>"},
        {"|", "<a title=\"x>y\">", "<a title=\"x>y\">|</a>"},
        {"<p>|</p>", "<em>", "<p><em>|</em></p>"},
        {"|", "<script>", "<script>|</script>"},
        {"|", "<ul><li>", "<ul><li>|</li></ul>"},
        {"<div>\r\n<div>|\r\n</div>", ">", "<div>\r\n<div>>|\r\n</div>"},
        {"<div>\r\n<div|\r\n</div>", ">", "<div>\r\n<div>|</div>\r\n</div>"},
    });
}

TEST(TagTyping, GreaterThanNeverClosesWhereItMustNot)
{
    expectCases({
        {"|", "<br>", "<br>|"},
        {"|", "<IMG src=a.gif>", "<IMG src=a.gif>|"},
        {"|", "<hr><wbr><input><meta><link><area><col><embed><param><source><track><base><basefont><frame>"
              "<isindex><keygen>",
         "<hr><wbr><input><meta><link><area><col><embed><param><source><track><base><basefont><frame>"
         "<isindex><keygen>|"},
        {"|", "<div/>", "<div/>|"},
        {"|", "<!-- <b>", "<!-- <b>|"},
        {"<script>|</script>", "<b>", "<script><b>|</script>"},
        {"<style>|</style>", "<b>", "<style><b>|</style>"},
        {"|", "<!DOCTYPE html>", "<!DOCTYPE html>|"},
        {"|", "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>|"},
        {"|", "</b>", "</b>|"},
        {"|", "a >", "a >|"},
        // Its end tag is there already: "<B>|</B>", or the ">" of a tag typed again.
        {"|</B>", "<B>", "<B>|</B>"},
        {"<b|x</b>", ">", "<b>|x</b>"},
        {"<a href=\"x\"|>x</a>", " id=y>", "<a href=\"x\" id=y>|>x</a>"},
    });
}

TEST(TagTyping, SlashCompletesTheInnermostOpenElement)
{
    expectCases({
        {"<DIV>x|", "</", "<DIV>x</DIV>|"},
        {"<ul><li>a|", "</", "<ul><li>a</li>|"},
        {"<div><b>x</b>|", "</", "<div><b>x</b></div>|"},
        {"<script>var a = 1;|", "</", "<script>var a = 1;</script>|"},
        {"<p><b>x|</p>", "</", "<p><b>x</b>|</p>"},
        // Nothing when the rest is there, inside a comment or value, or nothing is open.
        {"<b>x<|b>", "/", "<b>x</|b>"},
        {"<b>x<|>", "/", "<b>x</|>"},
        {"<b>x|</b>", "</", "<b>x</|</b>"},
        {"<b><!-- |", "</", "<b><!-- </|"},
        {"<b title=\"|", "</", "<b title=\"</|"},
        {"x|", "</", "x</|"},
        {"<br>|", "</", "<br></|"},
    });
}

TEST(TagTyping, NothingIsAddedAcrossTheBound)
{
    const TagLimits small{64, 32};
    // The end tag lies beyond the bound: unknown, and the start tag is closed as if new.
    const QByteArray far = "<b|" + QByteArray(100, 'x') + "</b>";
    EXPECT_EQ(typeInto(far.constData(), ">", small).text, "<b></b>" + QByteArray(100, 'x') + "</b>");
    // The open element lies before it: "</" completes nothing.
    const QByteArray before = "<b>" + QByteArray(200, 'x') + "|";
    EXPECT_EQ(typeInto(before.constData(), "</", small).text, "<b>" + QByteArray(200, 'x') + "</");
}

} // namespace
