// SPDX-License-Identifier: GPL-3.0-or-later
// The page checks on any bytes, decoded as the editor reads a file: libtidy and the link
// checks finish (libFuzzer's timeout bounds the time) and every problem lies in the text,
// at the line and column its offsets give.
#include "fuzzinput.h"

#include "checking/pagechecker.h"
#include "checking/textpositions.h"
#include "documents/documentcodec.h"
#include "tidyvalidator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray text = decodeDocument(bytes).text.toUtf8();
    TidyValidator tidy;
    const CheckResult result = PageChecker::check({text, QStringLiteral("/nonexistent/page.htm")}, &tidy);
    FUZZ_CHECK(result.ok || result.failure.startsWith(QLatin1String("could not check: ")));
    FUZZ_CHECK(result.problems.size() <= size_t(PageChecker::MaxProblems) + 1);
    TextPositions positions(text);
    for (const Problem& p : result.problems) {
        FUZZ_CHECK(p.byteStart >= 0 && p.byteLength >= 0 && p.byteStart + p.byteLength <= text.size());
        FUZZ_CHECK(p.line >= 1 && p.line <= positions.lineCount() && p.column >= 1);
        const TextPositions::Place at = positions.fromByte(p.byteStart);
        FUZZ_CHECK(at.line == p.line && at.column == p.column && at.offset == p.offset);
        FUZZ_CHECK(!p.message.isEmpty());
    }
    return 0;
}
