// SPDX-License-Identifier: GPL-3.0-or-later
// The table reader (ReadTable) and the spreadsheet paste.
#include "fuzzinput.h"

#include "builders/tablereader.h"

// Feeds the input, decoded as UTF-8, to the table reader and checks that rows reported without a
// table come from text containing "TABLE" in some case; the last two calls discard their results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TableReading reading = TableText::readTable(text);
    FUZZ_CHECK(reading.lastCount >= 0);
    FUZZ_CHECK(reading.hasTable || reading.rows.empty() || text.contains(QLatin1String("TABLE"), Qt::CaseInsensitive));
    (void)TableText::normalizeTags(text);
    (void)TableText::spreadsheetLines(text);
    return 0;
}
