// SPDX-License-Identifier: GPL-3.0-or-later
// MakeList's list composition: the selection's characters all come out, between the list's
// tags, with one item mark for each line that holds any.
#include "fuzzinput.h"

#include "markup/makelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fields: the selection, then the opening and closing tag names.
    const QStringList f = fuzzFields(data, size, 3);
    const QString opening = f[1].isEmpty() ? QStringLiteral("UL") : f[1];
    const QString closing = f[2].isEmpty() ? QStringLiteral("UL") : f[2];
    const auto withoutLineEnds = [](QString t) { return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
    const QString list = withoutLineEnds(composeList(f[0], opening, closing));
    const QString head = withoutLineEnds(QLatin1Char('<') + opening + QStringLiteral("> "));
    const QString tail = withoutLineEnds(QStringLiteral("</") + closing + QLatin1Char('>'));
    const QString selected = withoutLineEnds(f[0]);
    FUZZ_CHECK(list.startsWith(head) && list.endsWith(tail));
    const qsizetype marks = list.size() - head.size() - tail.size() - selected.size();
    FUZZ_CHECK(marks % 5 == 0);
    FUZZ_CHECK(marks / 5 >= (selected.isEmpty() ? 0 : 1) && marks / 5 <= f[0].count(QLatin1Char('\r')) + 1);
    return 0;
}
