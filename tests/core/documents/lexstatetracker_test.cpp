// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/htmllexstates.h"
#include "documents/lexstatetracker.h"
#include "support/randomhtml.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <string>

namespace {

using Tracker = LexStateTracker<HtmlLexStates>;

std::string wholeStyles(const QByteArray& text)
{
    std::string styles(size_t(text.size()), '\0');
    HtmlLexer::lex(text.constData(), text.size(), {}, styles.data());
    return styles;
}

// A tracker over a text it edits the way the control is edited.
struct TrackedText {
    QByteArray text;
    Tracker states{64};

    explicit TrackedText(const QByteArray& initial) : text(initial) { states.edited(0, 0, text.size()); }
    Tracker::Reader reader() const
    {
        return [this](qsizetype position, qsizetype length) {
            EXPECT_GE(position, 0);
            EXPECT_LE(position + length, text.size());
            return text.constData() + position;
        };
    }
    void replace(qsizetype position, qsizetype removed, const QByteArray& inserted)
    {
        states.edited(position, removed, inserted.size());
        text.replace(position, removed, inserted);
    }
    void settle()
    {
        while (states.advance(1000, reader())) {
        }
    }
    // Lexing from the known checkpoint before each probe gives the whole text's styles.
    void expectExactAt(std::mt19937& rng, int probes) const
    {
        const std::string whole = wholeStyles(text);
        for (int i = 0; i < probes; ++i) {
            const qsizetype at = qsizetype(rng() % size_t(text.size() + 1));
            const auto [from, state] = states.knownStateBefore(at);
            ASSERT_LE(from, at);
            std::string styles(size_t(text.size() - from), '\0');
            HtmlLexer::lex(text.constData() + from, text.size() - from, state, styles.data());
            const std::string expected = whole.substr(size_t(from));
            const auto differ = std::mismatch(styles.begin(), styles.end(), expected.begin());
            ASSERT_TRUE(differ.first == styles.end())
                << "from the checkpoint at " << from << ", styles differ at "
                << from + (differ.first - styles.begin()) << " in: " << text.mid(from, 80).toStdString();
        }
    }
};

QByteArray randomInsertion(std::mt19937& rng)
{
    static const char* const inserts[] = {"<!--", "-->", "<script>", "</script>", "\"", "'", "<p>", "x", "\r\n",
                                          " ", "<style>", "</style>", "&amp;", "<"};
    return inserts[rng() % std::size(inserts)];
}

} // namespace

// Lexing stops where the lexer says it may and goes on there: cut at any such place, the
// pieces carry the whole text's styles (what every checkpoint relies on).
TEST(LexStateTracker, PiecesCutWhereTheLexerMayStopStyleAsTheWholeText)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const QByteArray page = randomHtmlPage(rng, 3000);
        std::string pieces(size_t(page.size()), '\0');
        HtmlLexer::State state;
        qsizetype at = 0;
        for (qsizetype end = 1; end <= page.size(); ++end) {
            const bool cut = end == page.size() || (HtmlLexStates::canCutAfter(page[end - 1]) && rng() % 2 == 0);
            if (!cut)
                continue;
            state = HtmlLexer::lex(page.constData() + at, end - at, state, pieces.data() + at);
            at = end;
        }
        ASSERT_EQ(pieces, wholeStyles(page)) << "seed " << seed;
    }
}

// Random pages, random edits between partial runs: once settled, every checkpoint holds the
// state a lex from the start gives.
TEST(LexStateTracker, KnownStatesEqualTheWholeTextLexThroughEdits)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        TrackedText t(randomHtmlPage(rng, 20000));
        for (int round = 0; round < 12; ++round) {
            t.states.advance(qsizetype(rng() % 8000), t.reader());
            const qsizetype at = qsizetype(rng() % size_t(t.text.size() + 1));
            const qsizetype removed = rng() % 3 == 0 ? std::min<qsizetype>(t.text.size() - at, rng() % 300) : 0;
            t.replace(at, removed, rng() % 4 == 0 ? QByteArray() : randomInsertion(rng));
            if (round % 3 == 2) {
                t.settle();
                t.expectExactAt(rng, 10);
            }
        }
        t.settle();
        EXPECT_TRUE(t.states.settled());
        t.expectExactAt(rng, 20);
    }
}

// A key typed in a large text costs a few checkpoints of lexing, not the text behind it,
// unless it changes what follows (an opened comment), which is then lexed to its end.
TEST(LexStateTracker, AnEditRelexesOnlyWhatItChanges)
{
    QByteArray page;
    while (page.size() < 400000)
        page += "<tr><td class=\"c\">cell &amp; text</td></tr>\r\n";
    TrackedText t(page);
    t.settle();
    const qsizetype checkpoints = t.states.checkpointCount();
    EXPECT_GT(checkpoints, 400000 / 128);

    t.replace(1000, 0, "x");
    EXPECT_FALSE(t.states.settled());
    EXPECT_FALSE(t.states.advance(1000, t.reader())) << "met the old states within a checkpoint or two";
    EXPECT_EQ(t.states.checkpointCount(), checkpoints);
    t.replace(2000, 5, {});
    EXPECT_FALSE(t.states.advance(1000, t.reader()));

    t.replace(t.text.indexOf('\n', 3000) + 1, 0, "<!--");
    EXPECT_TRUE(t.states.advance(100000, t.reader())) << "a comment to the end changes every state";
    t.settle();
    std::mt19937 rng(7);
    t.expectExactAt(rng, 5);
    EXPECT_EQ(t.states.knownStateBefore(t.text.size()).second.mode, HtmlLexer::State::InComment);
}

// A page on one line has no checkpoint inside it, yet once the lex has passed a point the
// state before it is known: lexing from the line's start is exact.
TEST(LexStateTracker, AOneLinePageIsKnownOnceLexed)
{
    QByteArray line;
    while (line.size() < 100000)
        line += "<td class=\"c\">cell &amp; text</td><!-- x -->";
    TrackedText t(line);
    t.settle();
    EXPECT_EQ(t.states.checkpointCount(), 1);
    EXPECT_EQ(t.states.lexedTo(), line.size());
    std::mt19937 rng(3);
    t.expectExactAt(rng, 5);
}

// The states after the three shapes of page that defeat a bounded look-back.
TEST(LexStateTracker, LongStretchesAreKnownToTheirEnd)
{
    const struct {
        LongStretch shape;
        HtmlLexer::State::Mode modeAtEnd;
    } rows[] = {
        {LongStretch::UnclosedComment, HtmlLexer::State::InComment},
        {LongStretch::StyleBlock, HtmlLexer::State::InText},
        {LongStretch::ScriptBlock, HtmlLexer::State::InText},
    };
    for (const auto& row : rows) {
        TrackedText t(longStretchPage(row.shape, 300000));
        t.settle();
        EXPECT_EQ(t.states.knownStateBefore(t.text.size()).second.mode, row.modeAtEnd);
        std::mt19937 rng(11);
        t.expectExactAt(rng, 4);
    }
}
