// SPDX-License-Identifier: GPL-3.0-or-later
// The colouring lexer: every style is a known one; lexing in pieces cut at line ends,
// carrying the state, gives the whole text's styles; and the restart point of a window that
// shows the text from its start never lies inside a quoted attribute value.
#include "fuzzinput.h"

#include "documents/htmllexer.h"

#include <string>

namespace {

using HtmlLexer::State;

bool inQuotedValue(const State& s) { return s.mode == State::InDoubleQuoted || s.mode == State::InSingleQuoted; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const qsizetype n = qsizetype(size);
    std::string whole(size, '\0');
    const State end = HtmlLexer::lex(text, n, State{}, whole.data());
    for (char c : whole)
        FUZZ_CHECK(c >= 0 && c < HtmlLexer::StyleCount);

    // Line by line, as the editor asks for styles a few lines at a time.
    std::string pieces(size, '\0');
    State state;
    for (qsizetype start = 0; start < n;) {
        qsizetype stop = start;
        while (stop < n && text[stop] != '\n')
            ++stop;
        stop = stop < n ? stop + 1 : n;
        state = HtmlLexer::lex(text + start, stop - start, state, pieces.data() + start);
        start = stop;
    }
    FUZZ_CHECK(pieces == whole);
    FUZZ_CHECK(state == end);

    // Every line end as the point the editor restarts from, with the window reaching back
    // to the start of the text: the lexer's state at the restart point is never a quoted value.
    int points = 0;
    for (qsizetype point = 0; point <= n && points < 32; ++point) {
        if (point < n && text[point] != '\n')
            continue;
        ++points;
        const qsizetype restart = HtmlLexer::restartPoint(text, point);
        FUZZ_CHECK(restart >= 0 && restart <= point);
        std::string scratch(size_t(restart), '\0');
        FUZZ_CHECK(!inQuotedValue(HtmlLexer::lex(text, restart, State{}, scratch.data())));
        // A window that starts anywhere still answers inside itself.
        const qsizetype from = point / 2;
        const qsizetype inner = HtmlLexer::restartPoint(text + from, point - from);
        FUZZ_CHECK(inner >= 0 && inner <= point - from);
    }
    return 0;
}
