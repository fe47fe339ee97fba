// SPDX-License-Identifier: GPL-3.0-or-later
// The SCRIPT text lexer on any bytes (embeddedlexercheck.h).
#include "embeddedlexercheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    checkEmbeddedLexer<JsLexer::State, JsLexer::lex>(text, {JsLexer::State{}}, "script");
    return 0;
}
