// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scintillaeditbuffer.h"
#include "documents/htmllexer.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// Reads one style byte for each position in the half-open range [from, to). Positions are bytes of
// the control's UTF-8 text, not characters. Reading does not make the control style anything, so
// styleTo() has to run first.
std::string controlStyles(const ScintillaEditBuffer& b, long from, long to)
{
    std::string out;
    for (long p = from; p < to; ++p)
        out += char(b.SendScintilla(Sci::SCI_GETSTYLEAT, p));
    return out;
}

// The reference for controlStyles(). The output is sized beforehand because the lexer writes one
// style per input byte through a raw pointer, and the empty state `{}` means the bytes are lexed
// as the beginning of a text.
std::string lexerStyles(const QByteArray& bytes)
{
    std::string out(size_t(bytes.size()), '\0');
    HtmlLexer::lex(bytes.constData(), bytes.size(), {}, out.data());
    return out;
}

// Asks the control to style up to `position`, as painting does.
void styleTo(ScintillaEditBuffer& b, long position) { b.SendScintilla(Sci::SCI_COLOURISE, 0, position); }

} // namespace

TEST(HtmlHighlighter, TheControlCarriesTheLexersStyles)
{
    // Covers a two-byte character, CRLF inside a comment, a `<` within a script, an unquoted
    // attribute value and a comment that never ends.
    const char* snippets[] = {
        "<p class=\"x\">caf\xC3\xA9 &amp; more</p>",
        "<!DOCTYPE html>\r\n<!-- a\r\ncomment -->\r\n<script>if (a<b) x = 1;</script>",
        "<style>p { color: red }</style><td width=50%>",
        "<!-- never closed\r\n<p>",
    };
    ScintillaEditBuffer b;
    b.resize(600, 400);
    b.enableHighlighting();
    for (const char* snippet : snippets) {
        SCOPED_TRACE(snippet);
        b.setText(QString::fromUtf8(snippet));
        const QByteArray bytes = QByteArray(snippet);
        // The end comes from the byte array, since the é of the first snippet is one QChar but two
        // positions in the control.
        styleTo(b, bytes.size());
        EXPECT_EQ(controlStyles(b, 0, bytes.size()), lexerStyles(bytes));
    }
}

// A jump to the end of a large page styles the lines shown there, not the text before them;
// an edit there styles its lines again.
TEST(HtmlHighlighter, StylesOnlyWhatIsShownOfALargePage)
{
    QByteArray page;
    for (int i = 0; page.size() < 6 * 1024 * 1024; ++i)
        page += "<tr><td class=\"c\">row " + QByteArray::number(i) + " &amp; text</td></tr>\r\n";
    page += "<!-- last\r\ncomment --><p>end</p>\r\n";
    ScintillaEditBuffer b;
    b.resize(600, 400);
    b.enableHighlighting();
    b.setText(QString::fromLatin1(page));
    const long length = long(page.size());
    b.SendScintilla(Sci::SCI_GOTOPOS, length);
    styleTo(b, length);

    // The page is plain ASCII, so an index in it is also a position in the control. The tail
    // compared holds the last row, the two-line comment and the closing paragraph.
    const long lastLines = long(page.lastIndexOf("<tr>"));
    EXPECT_EQ(controlStyles(b, lastLines, length), lexerStyles(page).substr(size_t(lastLines)));
    const long middle = long(page.indexOf("<tr>", length / 2));
    // One past the `<` is the t of a tag name, so finding Text there shows that no lexing reached
    // it.
    EXPECT_EQ(b.SendScintilla(Sci::SCI_GETSTYLEAT, middle + 1), HtmlLexer::Text) << "the middle is left alone";

    // Typing "<!--" at the end of the last row turns what follows into a comment.
    b.setSelStart(int(lastLines));
    b.setSelText(QStringLiteral("<!--"));
    // The four added bytes are those of `<!--`.
    styleTo(b, length + 4);
    const QByteArray edited = page.left(lastLines) + "<!--" + page.mid(lastLines);
    // Lexing the tail alone is enough here: the row before it is closed, so the lexer would arrive
    // in its starting state anyway.
    const std::string expected = lexerStyles(edited.mid(lastLines));
    EXPECT_EQ(controlStyles(b, lastLines, length + 4), expected);
    // Offsets 0 to 3 hold `<!--` and 4 holds `<`, so 5 is the t of the old tag name, now inside
    // the comment.
    EXPECT_EQ(char(b.SendScintilla(Sci::SCI_GETSTYLEAT, lastLines + 5)), HtmlLexer::Comment);
}

TEST(HtmlHighlighter, EveryStyleFollowsTheDocumentFont)
{
    ScintillaEditBuffer b;
    b.enableHighlighting();
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(14);
    font.setBold(true);
    b.setFont(font);
    for (int style = 0; style < HtmlLexer::StyleCount; ++style) {
        EXPECT_EQ(b.SendScintilla(Sci::SCI_STYLEGETSIZE, style), 14) << style;
        EXPECT_NE(b.SendScintilla(Sci::SCI_STYLEGETBOLD, style), 0) << style;
        char name[64] = {};
        b.SendScintilla(Sci::SCI_STYLEGETFONT, style, name);
        EXPECT_STREQ(name, "DejaVu Serif") << style;
    }
    // Colours that read on white: none lighter than mid grey.
    for (int style = 0; style < HtmlLexer::StyleCount; ++style) {
        // Scintilla packs a colour as 0xBBGGRR, with red in the lowest byte.
        const long bgr = b.SendScintilla(Sci::SCI_STYLEGETFORE, style);
        const int r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, bl = (bgr >> 16) & 0xFF;
        // The weights add up to 1, so brightness runs from 0 to 255. Pure red gives about 76 and
        // passes; pure green gives about 150 and would fail.
        EXPECT_LT(0.299 * r + 0.587 * g + 0.114 * bl, 128) << style;
    }
}

TEST(HtmlHighlighter, WithoutHighlightingTheTextStaysPlain)
{
    ScintillaEditBuffer b;
    b.setText(QStringLiteral("<p class=\"x\">text</p>"));
    // Asks for styling of 20 of the text's 21 bytes; with no highlighter enabled they all keep
    // style 0.
    styleTo(b, 20);
    EXPECT_EQ(controlStyles(b, 0, 20), std::string(20, '\0'));
    EXPECT_FALSE(b.isHighlighting());
}

#include "app/masterform.h"
#include "app/session.h"
#include "gui/guitestapp.h"

// Document windows colour their text unless the setting turned it off at start-up, and the
// colours take the font the window's text gets.
TEST(HtmlHighlighter, DocumentWindowsFollowTheHighlightSetting)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    settle();
    Masterform* coloured = t.activeForm();
    ASSERT_NE(coloured, nullptr);
    EXPECT_TRUE(coloured->editor()->isHighlighting());
    coloured->setTextFont({QStringLiteral("DejaVu Sans Mono"), 12, true});
    EXPECT_EQ(coloured->editor()->SendScintilla(Sci::SCI_STYLEGETSIZE, HtmlLexer::AttributeName), 12);
    EXPECT_NE(coloured->editor()->SendScintilla(Sci::SCI_STYLEGETBOLD, HtmlLexer::Comment), 0);

    t.s().HighlightEnabled = 0;
    t.s().appendDocument("Untitled ");
    settle();
    // Makes sure the new window is the active one; otherwise the next check would look at the
    // first window, which stays coloured.
    ASSERT_NE(t.activeForm(), coloured);
    EXPECT_FALSE(t.activeForm()->editor()->isHighlighting());
}
