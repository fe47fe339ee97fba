// SPDX-License-Identifier: GPL-3.0-or-later
// The STYLE text lexer on any bytes, from its two starting states (embeddedlexercheck.h).
#include "embeddedlexercheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    checkEmbeddedLexer<CssLexer::State, CssLexer::lex>(text, {CssLexer::State{}, CssLexer::State::declarations()},
                                                      "style");
    return 0;
}
