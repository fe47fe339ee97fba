// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/htmlhighlighter.h"
#include "app/scintillaeditbuffer.h"
#include "documents/htmllexer.h"
#include "support/randomhtml.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <random>

// The colours shown after any jump are those of a lex of the whole text, once the worker that
// lexes from the start has got there; before, a guess from a look-back may show.
namespace {

using Sci = QsciScintillaBase;

std::string wholeStyles(const QByteArray& text)
{
    std::string styles(size_t(text.size()), '\0');
    HtmlLexer::lex(text.constData(), text.size(), {}, styles.data());
    return styles;
}

struct ColouredBox {
    ScintillaEditBuffer box;
    QByteArray text;

    explicit ColouredBox(const QByteArray& page) : text(page)
    {
        box.resize(600, 400);
        box.enableHighlighting();
        box.setText(QString::fromUtf8(page));
    }
    long send(unsigned int msg, unsigned long w = 0, long l = 0) { return box.SendScintilla(msg, w, l); }

    void waitForTrueStates()
    {
        HtmlHighlighter* h = box.highlighter();
        if (h->statesSettled())
            return;
        QSignalSpy spy(h, &HtmlHighlighter::settled);
        ASSERT_TRUE(spy.wait(120000));
        ASSERT_TRUE(h->statesSettled());
    }
    // Scrolls `position` into view and styles the lines shown, as painting does; returns them.
    std::pair<long, long> jumpTo(long position)
    {
        send(Sci::SCI_GOTOPOS, position);
        const long first = send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE));
        const long from = send(Sci::SCI_POSITIONFROMLINE, first);
        const long to = send(Sci::SCI_GETLINEENDPOSITION, first + send(Sci::SCI_LINESONSCREEN));
        send(Sci::SCI_COLOURISE, 0, to);
        return {from, to};
    }
    std::string shownStyles(long from, long to)
    {
        std::string out;
        for (long p = from; p < to; ++p)
            out += char(send(Sci::SCI_GETSTYLEAT, p));
        return out;
    }
    void expectWholeTextColours(std::pair<long, long> shown, const char* what)
    {
        const std::string expected = wholeStyles(text).substr(size_t(shown.first), size_t(shown.second - shown.first));
        const std::string actual = shownStyles(shown.first, shown.second);
        const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin());
        EXPECT_TRUE(differ.first == actual.end())
            << what << ": lines " << shown.first << "-" << shown.second << " differ at "
            << shown.first + (differ.first - actual.begin()) << " in "
            << text.mid(shown.first + (differ.first - actual.begin()), 60).toStdString();
    }
};

} // namespace

// Random pages and jump points: jumps before the worker settles show a guess that is replaced,
// jumps after it show the whole text's colours at once, and so do jumps after edits.
TEST(ExactColours, ShownStylesEqualTheWholeTextLexAfterAnyJump)
{
    // Pages larger than the stretch the highlighter styles from the top in one go.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        ColouredBox b(randomHtmlPage(rng, 3 * HtmlHighlighter::ContiguousBytes));
        std::vector<std::pair<long, long>> early;
        for (int i = 0; i < 6; ++i)
            early.push_back(b.jumpTo(long(rng() % size_t(b.text.size()))));
        b.waitForTrueStates();
        for (const auto& shown : early)
            b.expectWholeTextColours(shown, "jumped to before the worker got there");
        for (int i = 0; i < 4; ++i)
            b.expectWholeTextColours(b.jumpTo(long(rng() % size_t(b.text.size()))), "jumped to after");

        // An edit far up the page that changes what follows, then one that undoes the change.
        const long at = long(b.text.indexOf('\n', b.text.size() / 5) + 1);
        for (const QByteArray& typed : {QByteArray("<!--"), QByteArray("-->")}) {
            b.box.setSelStart(b.box.offsetOfPosition(at));
            b.box.setSelText(QString::fromLatin1(typed));
            b.text.insert(at, typed);
            const auto shownFar = b.jumpTo(long(b.text.size() - 10));
            b.waitForTrueStates();
            b.expectWholeTextColours(shownFar, "the end after an edit");
            b.expectWholeTextColours(b.jumpTo(long(rng() % size_t(b.text.size()))), "after an edit");
        }
    }
}

// The pages a bounded look-back gets wrong: far into an unclosed comment, the middle of a long
// style sheet, and script strings that hold markup.
TEST(ExactColours, LongStretchesShowTheirTrueColours)
{
    const struct {
        LongStretch shape;
        double jump;              // where, as a fraction of the text
        bool (*shown)(char style); // what most of what shows there is
    } rows[] = {
        {LongStretch::UnclosedComment, 1.0, [](char style) { return style == HtmlLexer::Comment; }},
        {LongStretch::StyleBlock, 0.5, HtmlLexer::isCss},
        {LongStretch::ScriptBlock, 0.5, HtmlLexer::isJavaScript},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.shape));
        ColouredBox b(longStretchPage(row.shape, 1024 * 1024));
        const auto shown = b.jumpTo(long(double(b.text.size() - 1) * row.jump));
        b.waitForTrueStates();
        b.expectWholeTextColours(shown, "after the worker settled");
        const std::string styles = b.shownStyles(shown.first, shown.second);
        EXPECT_GT(std::count_if(styles.begin(), styles.end(), row.shown), qsizetype(styles.size() * 9 / 10));
    }
}
