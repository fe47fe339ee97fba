// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/htmllexer.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace {

// One letter per style, so that a row reads as the snippet does.
char letter(char style)
{
    // HTML, then CSS (selector, at-rule, property, value, number, colour, string, comment,
    // !important), then JavaScript (keyword, name, number, string, template, regex, comment,
    // operator).
    static const char letters[] = ".<TAVUECDSY" "s@pvnhqc!" "kiN'`/#o";
    return letters[int(style)];
}

std::string stylesOf(const QByteArray& bytes, HtmlLexer::State start = {})
{
    std::string styles(size_t(bytes.size()), '\0');
    HtmlLexer::lex(bytes.constData(), bytes.size(), start, styles.data());
    for (char& c : styles)
        c = letter(c);
    return styles;
}

} // namespace

TEST(HtmlLexer, StylesEachPartOfTheMarkup)
{
    const struct {
        QByteArray html;
        std::string styles;
    } rows[] = {
        {"<p class=\"x\">a&amp;b</p>", "<T<AAAAA<VVV<.EEEEE.<<T<"},
        {"<td width=50% nowrap>", "<TT<AAAAA<UUU<AAAAAA<"},
        {"<a href='u'>", "<T<AAAA<VVV<"},
        {"&#169;&#xA9;&nbsp &", "EEEEEEEEEEEEEEEEE.."},
        {"a<!-- <b> -->c", ".CCCCCCCCCCCC."},
        {"<!DOCTYPE html>x", "DDDDDDDDDDDDDDD."},
        {"<?xml v?>", "DDDDDDDDD"},
        {"<script>if (a<b) x='</p>';</script>", "<TTTTTT<kkSoioioSio''''''o<<TTTTTT<"},
        {"<STYLE type=x>p{}</Style>", "<TTTTT<AAAA<U<sYY<<TTTTT<"},
        {"<scripts>x</scripts>", "<TTTTTTT<.<<TTTTTTT<"},
        {"a < b & c <1", "............"},
        {QByteArray("a\0b<b\0>", 7), "...<TA<"},
        {"<!-- never closed <p>", "CCCCCCCCCCCCCCCCCCCCC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.html.toStdString());
        EXPECT_EQ(stylesOf(row.html), row.styles);
    }
}

TEST(HtmlLexer, Windows1252AndUtf8ColourAlike)
{
    EXPECT_EQ(stylesOf("<p title=\"caf\xE9\">\xE9</p>"), "<T<AAAAA<VVVVVV<.<<T<");
    EXPECT_EQ(stylesOf("<p title=\"caf\xC3\xA9\">\xC3\xA9</p>"), "<T<AAAAA<VVVVVVV<..<<T<");
}

// The control asks for styles a few lines at a time: lexing line by line, carrying the
// state, must give what lexing the whole page at once gives.
TEST(HtmlLexer, LineByLineEqualsWholePage)
{
    const QByteArray page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n"
                            "<html><head><style type=\"text/css\">\r\nbody { color: red }\r\n</style>\r\n"
                            "<script>\r\nvar s = '<b>';\r\n</script></head>\r\n"
                            "<body><!-- a comment\r\nover two lines --><p title=\"two\r\nlines\" id=x>\r\n"
                            "Caf&eacute; &amp; more</p></body></html>\r\n";
    const std::string whole = stylesOf(page);
    std::string pieces;
    HtmlLexer::State state;
    qsizetype start = 0;
    while (start < page.size()) {
        qsizetype end = page.indexOf('\n', start);
        end = end < 0 ? page.size() : end + 1;
        std::string styles(size_t(end - start), '\0');
        state = HtmlLexer::lex(page.constData() + start, end - start, state, styles.data());
        for (char c : styles)
            pieces += letter(c);
        start = end;
    }
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(state, HtmlLexer::State{});
}

TEST(HtmlLexer, RestartPointLiesOutsideCommentsScriptAndStyle)
{
    const struct {
        QByteArray window;
        qsizetype restart;
    } rows[] = {
        {"<p>text<script type=x>var a = 1;\r\nvar b", 0},  // from the first markup on
        {"text <b>bold</b>", 5},
        {"no markup at all", 16},
        {"comment text --> <p>more", 16},                // the rest of a comment
        {"x = '</b>'; </script><p>", 12},                // the rest of a script
        {"a</style>b-->c<p>", 13},                       // the latest closing wins
        {"<!-- a --> <p>", 0},                           // opened in the window: no hint
        {"<a title=\"x-->y\">z", 0},                        // a closing inside a quoted value
        {"<b onclick='</script>'>x", 0},
        {"<i title=\"-->\">a --> b", 20},                  // ... but one after it does
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window.toStdString());
        EXPECT_EQ(HtmlLexer::restartPoint(row.window.constData(), row.window.size()), row.restart);
    }
}
