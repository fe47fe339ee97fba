// SPDX-License-Identifier: GPL-3.0-or-later
// The SCRIPT text lexer on any bytes: every byte gets one of its styles; pieces cut at line
// ends, each starting in the state the last one left, style as the whole text does; and
// inside a page, whatever the text leaves open ends at the end tag, which the HTML lexer
// takes back as markup.
#include "fuzzinput.h"

#include "documents/htmllexer.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const JsLexer::State start : {JsLexer::State{}}) {
        std::string whole(size_t(text.size()), '\0');
        const JsLexer::State end = JsLexer::lex(text.constData(), text.size(), start, whole.data());
        for (char style : whole)
            FUZZ_CHECK(style >= HtmlLexer::ScriptText && style < HtmlLexer::StyleCount);
        std::string pieces(whole.size(), '\0');
        JsLexer::State state = start;
        qsizetype from = 0;
        while (from < text.size()) {
            qsizetype to = text.indexOf('\n', from);
            to = to < 0 ? text.size() : to + 1;
            state = JsLexer::lex(text.constData() + from, to - from, state, pieces.data() + from);
            from = to;
        }
        FUZZ_CHECK(pieces == whole);
        FUZZ_CHECK(state == end);
    }

    // The end tag ends the text (unless the text holds one of its own, which ends it first).
    if (text.toLower().contains("</script"))
        return 0;
    const QByteArray page = "<script>" + text + "</script><p>";
    std::string styles(size_t(page.size()), '\0');
    const HtmlLexer::State after = HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
    FUZZ_CHECK(after == HtmlLexer::State{});
    FUZZ_CHECK(styles.substr(styles.size() - 3) ==
               std::string({HtmlLexer::Delimiter, HtmlLexer::TagName, HtmlLexer::Delimiter}));
    return 0;
}
