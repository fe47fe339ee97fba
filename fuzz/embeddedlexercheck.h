// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the STYLE and SCRIPT text lexers must do on any bytes: every byte gets one of their
// styles; pieces cut at line ends, each starting in the state the last one left, style as the
// whole text does; and inside a page (`element` around it), whatever the text leaves open
// ends at the end tag, which the HTML lexer takes back as markup.
#include "fuzzinput.h"

#include "documents/htmllexer.h"

#include <initializer_list>
#include <string>

template <class State, State (*Lex)(const char*, qsizetype, State, char*)>
void checkEmbeddedLexer(const QByteArray& text, std::initializer_list<State> starts, const QByteArray& element)
{
    for (const State start : starts) {
        std::string whole(size_t(text.size()), '\0');
        const State end = Lex(text.constData(), text.size(), start, whole.data());
        for (char style : whole)
            FUZZ_CHECK(style >= HtmlLexer::ScriptText && style < HtmlLexer::StyleCount);
        std::string pieces(whole.size(), '\0');
        State state = start;
        qsizetype from = 0;
        while (from < text.size()) {
            qsizetype to = text.indexOf('\n', from);
            to = to < 0 ? text.size() : to + 1;
            state = Lex(text.constData() + from, to - from, state, pieces.data() + from);
            from = to;
        }
        FUZZ_CHECK(pieces == whole);
        FUZZ_CHECK(state == end);
    }

    // The end tag ends the text (unless the text holds one of its own, which ends it first).
    if (text.toLower().contains("</" + element))
        return;
    const QByteArray page = "<" + element + ">" + text + "</" + element + "><p>";
    std::string styles(size_t(page.size()), '\0');
    const HtmlLexer::State after = HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
    FUZZ_CHECK(after == HtmlLexer::State{});
    FUZZ_CHECK(styles.substr(styles.size() - 3) ==
               std::string({HtmlLexer::Delimiter, HtmlLexer::TagName, HtmlLexer::Delimiter}));
}
