// SPDX-License-Identifier: GPL-3.0-or-later
// The markup commands on a 10 MB selection of page source, against one plain copy of it.
#include "markup/makelist.h"
#include "markup/modifiedcaps.h"
#include "markup/removetags.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <climits>

namespace {

constexpr qsizetype Size = 10 * 1024 * 1024;

// Page source as authors write it: headings, paragraphs with inline tags, links, a table,
// list lines, CR LF line ends, a few accented words.
const QString& page()
{
    static const QString text = [] {
        const QString block =
            QStringLiteral("<H2>Opening hours and prices</H2>\r\n"
                           "<P>Our shop in the <B>old town</B> is open <I>every day</I> except Monday. "
                           "See the <A HREF=\"prices.htm\">price list</A> or write to "
                           "<A HREF=\"mailto:shop@example.org\">the caf\u00e9</A>.</P>\r\n"
                           "<TABLE BORDER=1>\r\n<TR>\r\n<TD>Coffee</TD>\r\n<TD ALIGN=RIGHT>2.40</TD>\r\n</TR>\r\n"
                           "<TR>\r\n<TD>Tea</TD>\r\n<TD ALIGN=RIGHT>1.90</TD>\r\n</TR>\r\n</TABLE>\r\n"
                           "fresh bread every morning\r\n\r\n"
                           "<FONT SIZE=+1>Concerts on Friday nights</FONT> <BR>\r\n");
        QString t;
        t.reserve(Size + block.size());
        while (t.size() < Size)
            t += block;
        t.truncate(Size);
        return t;
    }();
    return text;
}

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * Size * int64_t(sizeof(QChar)));
}

void BM_PlainCopy(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state) {
        QString copy(text.constData(), text.size());
        benchmark::DoNotOptimize(copy.data());
    }
    setBytes(state);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

// As the command runs it: it stops after its 999 tags and keeps the rest.
void BM_RemoveTags(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state) {
        RemoveTagsResult r = removeTags(text);
        benchmark::DoNotOptimize(r.text.data());
    }
    setBytes(state);
}
BENCHMARK(BM_RemoveTags)->Unit(benchmark::kMillisecond);

// Every tag of the 10 MB removed: the scan never starts again from the front.
void BM_RemoveTagsUnlimited(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state) {
        RemoveTagsResult r = removeTags(text, INT_MAX);
        benchmark::DoNotOptimize(r.text.data());
    }
    state.counters["tags"] = double(removeTags(text, INT_MAX).removed);
    setBytes(state);
}
BENCHMARK(BM_RemoveTagsUnlimited)->Unit(benchmark::kMillisecond);

void BM_MakeList(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state) {
        QString list = composeList(text, QStringLiteral("UL"), QStringLiteral("UL"));
        benchmark::DoNotOptimize(list.data());
    }
    setBytes(state);
}
BENCHMARK(BM_MakeList)->Unit(benchmark::kMillisecond);

void BM_ModifiedCaps(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state) {
        QString caps = modifiedCaps(text, 5);
        benchmark::DoNotOptimize(caps.data());
    }
    setBytes(state);
}
BENCHMARK(BM_ModifiedCaps)->Unit(benchmark::kMillisecond);

// Modified CAPS writes about seven times the text it reads (every word gets 41 characters
// of tags): a plain copy of a text as long as its output is the fair floor for it.
void BM_PlainCopyOfCapsOutputSize(benchmark::State& state)
{
    const QString big = modifiedCaps(page(), 5);
    for (auto _ : state) {
        QString copy(big.constData(), big.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["chars"] = double(big.size());
}
BENCHMARK(BM_PlainCopyOfCapsOutputSize)->Unit(benchmark::kMillisecond);

} // namespace
