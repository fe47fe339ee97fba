// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomhtml.h"

namespace {

// Builds HTML pages as bytes in two ways. One strings together fragments from this table, picked
// by the caller's generator, with nothing to balance openers and closers; the generator's state
// decides the page. The other puts a single long stretch of comment, style or script between a
// fixed head and 200 ordinary paragraphs.
const char* const pieces[] = {
    "<p class=\"body\">", "</p>", "<a href='page.html#x'>", "</a>", "<td width=50% nowrap>", "<br>",
    "<!-- a comment ", " -->", "<!DOCTYPE html>", "<?xml version=\"1.0\"?>", "<script type=\"text/javascript\">",
    "</script>", "<style>", "</style>", "&amp;", "&#169;", "&nbsp", " & ", " < ", "<b>", "</b>",
    "var s = '<td class=x>';", "p { color: red }", "\"", "'", "=", "-->", "<!--", "\r\n", "\n", " ",
    "<img src=\"a b.gif\" alt=\"two\r\nlines\">", "text with words", "caf\xC3\xA9", "</scripts>", "<styles>",
};

} // namespace

QByteArray randomHtmlPage(std::mt19937& rng, qsizetype approximateBytes)
{
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> run(1, 40);
    QByteArray page;
    // The size is checked between runs, so a page may overshoot; a size of zero or less gives an
    // empty page.
    while (page.size() < approximateBytes) {
        const char* piece = pieces[pick(rng)];
        // Now and then a run of one piece, so that comments and scripts span checkpoints,
        // and rarely one a quarter of the page long, longer than any bounded look-back.
        const qsizetype end = rng() % 256 == 0 ? page.size() + approximateBytes / 4 : -1;
        // About one pick in 16 repeats its piece 20 to 800 times, in steps of 20.
        const int times = rng() % 16 == 0 ? run(rng) * 20 : 1;
        // The run goes on until both the count and the target size are reached. With 4000 bytes
        // asked for, a long run adds at least 1000; otherwise end is -1 and the count alone
        // decides.
        for (int i = 0; i < times || page.size() < end; ++i) {
            page += piece;
            // A line break after every 256 repeats keeps the run from being one endless line.
            if (i % 256 == 255)
                page += "\r\n";
        }
    }
    return page;
}

QByteArray longStretchPage(LongStretch shape, qsizetype stretchBytes)
{
    QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title>\r\n";
    // The filler must not contain what closes its own stretch, or the stretch would end on its
    // first line.
    QByteArray line;
    switch (shape) {
    case LongStretch::UnclosedComment:
        page += "</head><body>\r\n<!-- old table, switched off\r\n";
        line = "<tr><td class=\"c\" width=50%>cell &amp; text</td></tr>\r\n";
        break;
    case LongStretch::StyleBlock:
        page += "<style type=\"text/css\">\r\n";
        line = "td.c > a[href=\"x\"] { color: #333; } /* <p class=x> */\r\n";
        break;
    case LongStretch::ScriptBlock:
        page += "<script type=\"text/javascript\">\r\n";
        line = "html += '<td class=\"c\">' + cell + '</td>'; // <b>\r\n";
        break;
    }
    // Measured from behind the opening, so the filler alone reaches stretchBytes, rounded up to a
    // whole line.
    const qsizetype end = page.size() + stretchBytes;
    while (page.size() < end)
        page += line;
    // The comment gets no closer, so the paragraphs below still belong to it.
    if (shape == LongStretch::StyleBlock)
        page += "</style></head><body>\r\n";
    else if (shape == LongStretch::ScriptBlock)
        page += "</script></head><body>\r\n";
    for (int i = 0; i < 200; ++i)
        page += "<p class=\"after\">after &amp; more <a href=\"x.html\">link</a></p>\r\n";
    return page;
}
