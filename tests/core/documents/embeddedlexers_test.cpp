// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/csslexer.h"
#include "documents/htmllexer.h"
#include "documents/jslexer.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace {

// One letter per style, so that a row reads as the snippet does: HTML, then CSS (selector,
// at-rule, property, value, number, colour, string, comment, !important), then JavaScript
// (keyword, name, number, string, template, regex, comment, operator).
char letter(char style)
{
    static const char letters[] = ".<TAVUECDSY"
                                  "s@pvnhqc!"
                                  "kiN'`/#o";
    return letters[int(style)];
}

std::string letters(const std::string& styles)
{
    std::string out = styles;
    for (char& c : out)
        c = letter(c);
    return out;
}

std::string css(const QByteArray& bytes, CssLexer::State start = {})
{
    std::string styles(size_t(bytes.size()), '\0');
    CssLexer::lex(bytes.constData(), bytes.size(), start, styles.data());
    return letters(styles);
}

std::string js(const QByteArray& bytes)
{
    std::string styles(size_t(bytes.size()), '\0');
    JsLexer::lex(bytes.constData(), bytes.size(), {}, styles.data());
    return letters(styles);
}

// The page lexed in pieces that end at line ends, each piece starting in the state the last
// left; every `stride`-th line end cuts.
std::string html(const QByteArray& page, int stride = 0)
{
    std::string styles(size_t(page.size()), '\0');
    HtmlLexer::State state;
    qsizetype start = 0, line = 0;
    while (start < page.size()) {
        qsizetype end = page.size();
        for (qsizetype at = start; stride > 0 && at < page.size(); ++at)
            if (page[at] == '\n' && ++line % stride == 0) {
                end = at + 1;
                break;
            }
        state = HtmlLexer::lex(page.constData() + start, end - start, state, styles.data() + start);
        start = end;
    }
    return letters(styles);
}

struct Row {
    QByteArray text;
    std::string styles;
};

TEST(CssLexer, StylesEachTokenOfAStyleSheet)
{
    const Row rows[] = {
        {"p{color:red}", "sYpppppYvvvY"},
        {"A:hover, .x #y > li[title=a] {}", "sssssssYYssYssYYYsssssssssssYYY"},
        {"@import url(a.css);", "@@@@@@@YvvvYqqqqqYY"},
        {"p { background: url(data:image/png;base64,iVB=) red }",
         "sYYYppppppppppYYvvvYqqqqqqqqqqqqqqqqqqqqqqqqqqYYvvvYY"},
        {"p { background: url( \"a b.png\" ) }", "sYYYppppppppppYYvvvYYqqqqqqqqqYYYY"},
        {"@media print { b { x: 1 } }", "@@@@@@YvvvvvYYYsYYYpYYnYYYY"},
        {"@font-face { src: x }", "@@@@@@@@@@YYYpppYYvYY"},
        {"p { margin: -1.5em 0 50% +2px .5in }", "sYYYppppppYYnnnnnnYnYnnnYnnnnYnnnnYY"},
        {"p { width: 1e3px; z-index: 10 }", "sYYYpppppYYnnnnnYYpppppppYYnnYY"},
        {"p { color: #FFF; background: #00ff00aa }", "sYYYpppppYYhhhhYYppppppppppYYhhhhhhhhhYY"},
        {"p { content: \"a;}b\"; quotes: 'x' }", "sYYYpppppppYYqqqqqqYYppppppYYqqqYY"},
        {"p { color: red ! Important; }", "sYYYpppppYYvvvY!!!!!!!!!!!YYY"},
        {"p { color: red !importantly }", "sYYYpppppYYvvvYYvvvvvvvvvvvYY"},
        {"/* { not a block } */p{}", "cccccccccccccccccccccsYY"},
        {"p { color: /* c */ red }", "sYYYpppppYYcccccccYvvvYY"},
        {"p { x: \"unclosed\n  y: 1 }", "sYYYpYYqqqqqqqqqYYYvYYnYY"},
        {"p { font-family: caf\xC3\xA9 }", "sYYYpppppppppppYYvvvvvYY"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(css(row.text), row.styles);
    }
    // A style= value holds declarations only.
    EXPECT_EQ(css("color: red; width:2px", CssLexer::State::declarations()), "pppppYYvvvYYpppppYnnn");
    EXPECT_EQ(css("a } b: c", CssLexer::State::declarations()), "pYYYpYYv");
}

TEST(JsLexer, StylesEachTokenOfAScript)
{
    const Row rows[] = {
        {"var x = 1;", "kkkSiSoSNo"},
        {"if (a) return b;", "kkSoioSkkkkkkSio"},
        {"n = 0x1F + 1.5e-3 + .5 + 10n + 1_000;", "iSoSNNNNSoSNNNNNNSoSNNSoSNNNSoSNNNNNo"},
        {"s = 'it\\'s' + \"a\\\"b\";", "iSoS'''''''SoS''''''o"},
        {"t = `a ${b + `c`} d`;", "iSoS`````iSoS```````o"},
        {"r = /a\\/b[/]c/gi.test(s);", "iSoS////////////oiiiioioo"},
        {"x = a / b / c;", "iSoSiSoSiSoSio"},
        {"x = (a) / 2;", "iSoSoioSoSNo"},
        {"return /re/.source;", "kkkkkkS////oiiiiiio"},
        {"a++ // done", "iooS#######"},
        {"x = a++ / 2 / ++b;", "iSoSiooSoSNSoSooio"},
        {"a /* b */ c", "iS#######Si"},
        {"typeof x === \"u\"", "kkkkkkSiSoooS'''"},
        {"s = 'unclosed\nx = 1;", "iSoS'''''''''SiSoSNo"},
        {"caf\xC3\xA9 = 1", "iiiiiSoSN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(js(row.text), row.styles);
    }
}

// The HTML lexer hands the element's text and style= and on*= values over, and takes them
// back at the end tag or the closing quote, whatever the CSS or JavaScript left open.
TEST(EmbeddedLexers, HandOverAndTakeBackAtTheEndTag)
{
    const Row rows[] = {
        {"<style>/* open</style><p>", "<TTTTT<ccccccc<<TTTTT<<T<"},
        {"<style>p { content: \"open</style><p>", "<TTTTT<sYYYpppppppYYqqqqq<<TTTTT<<T<"},
        {"<script>s = \"open</script><b>", "<TTTTTT<iSoS'''''<<TTTTTT<<T<"},
        {"<script>/* open</script><b>", "<TTTTTT<#######<<TTTTTT<<T<"},
        {"<script>t = `a ${b</script><b>", "<TTTTTT<iSoS`````i<<TTTTTT<<T<"},
        // "</p>" in a script is code: after "<" an operand is expected, so "/" opens a regular
        // expression, which its line ends.
        {"<script>if (a </p> b) x</script>", "<TTTTTT<kkSoiSo////////<<TTTTTT<"},
        {"<p style=\"color: red\" title=\"x: y\">", "<T<AAAAA<VpppppYYvvvV<AAAAA<VVVVVV<"},
        {"<p style='a:\"b\"'>", "<T<AAAAA<VpYqqqV<"},
        {"<p style=color:red id=x>", "<T<AAAAA<pppppYvvv<AA<U<"},
        {"<a onclick=\"go('x')\" onmouseover=f()>", "<T<AAAAAAA<Viio'''oV<AAAAAAAAAAA<ioo<"},
        {"<a onclick=\"x = 'unclosed\">b", "<T<AAAAAAA<ViSoS'''''''''V<."},
        {"<p style=\"/* open\">b</p>", "<T<AAAAA<VcccccccV<.<<T<"},
        {"<p STYLE=\"x:1\" \"y\">", "<T<AAAAA<VpYnV<VVV<"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(html(row.text), row.styles);
    }
}

// Every style a lexer writes belongs to its language, so readers of the styles can tell
// script and style sheet from markup.
TEST(EmbeddedLexers, StylesTellTheirLanguage)
{
    const QByteArray page = "<style>p { a: 1px #fff 'x' !important } @media x {} /* c */</style>"
                            "<script>var r = /x/g, s = `t${1}` + 'q' + 2; // c\n</script>";
    std::string styles(size_t(page.size()), '\0');
    HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
    const qsizetype styleEnd = page.indexOf("</style>"), scriptStart = page.indexOf("<script>") + 8,
                    scriptEnd = page.indexOf("</script>");
    for (qsizetype i = 7; i < styleEnd; ++i)
        EXPECT_TRUE(HtmlLexer::isCss(styles[size_t(i)]) && !HtmlLexer::isJavaScript(styles[size_t(i)])) << i;
    for (qsizetype i = scriptStart; i < scriptEnd; ++i)
        EXPECT_TRUE(HtmlLexer::isJavaScript(styles[size_t(i)]) && !HtmlLexer::isCss(styles[size_t(i)])) << i;
    for (qsizetype i : {qsizetype(0), styleEnd, scriptEnd})
        EXPECT_FALSE(HtmlLexer::isCss(styles[size_t(i)]) || HtmlLexer::isJavaScript(styles[size_t(i)]));
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(TAGLOOM_FIXTURES_DIR "/documents/lexer/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A page with a style sheet and a script, its expected styles beside it: the same styles
// with LF and with CR LF line ends, lexed whole and in pieces cut at line ends.
TEST(EmbeddedLexers, FixturePageStylesAsExpectedOnAnyCutAtALineEnd)
{
    const QByteArray page = fixture("embedded.htm");
    const QByteArray expected = fixture("embedded.styles");
    ASSERT_FALSE(page.isEmpty());
    ASSERT_EQ(page.size(), expected.size());
    // Line ends take the style of what they are in: the lines' own bytes are compared.
    auto withoutLineEnds = [](const QByteArray& bytes, const std::string& styles) {
        std::string out;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] != '\r' && bytes[i] != '\n')
                out += styles[size_t(i)];
        return out;
    };
    const std::string wanted = withoutLineEnds(page, expected.toStdString());
    for (bool crLf : {false, true}) {
        QByteArray bytes = page;
        if (crLf)
            bytes.replace("\n", "\r\n");
        for (int stride : {0, 1, 2, 3, 5}) {
            SCOPED_TRACE(std::string(crLf ? "CR LF" : "LF") + ", a cut every " + std::to_string(stride) + " lines");
            EXPECT_EQ(withoutLineEnds(bytes, html(bytes, stride)), wanted);
        }
    }
}

} // namespace
