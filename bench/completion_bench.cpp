// SPDX-License-Identifier: GPL-3.0-or-later
// Completion on a 50 MB page: the list for the caret's place (context from the lexer, the
// entries filtered) at the end and in the middle of the page, through the real control,
// and the expansion of a 200-element abbreviation.
#include "app/scintillaeditbuffer.h"
#include "completion/abbreviation.h"
#include "completion/completioncontext.h"
#include "completion/completionlist.h"
#include "completion/htmldata.h"

#include "benchapplication.h"

#include <benchmark/benchmark.h>

namespace {

ScintillaEditBuffer& fiftyMegabytePage()
{
    static ScintillaEditBuffer* box = [] {
        benchApplication();
        QString row = QStringLiteral("<TR><TD ALIGN=LEFT>Item &amp; more</TD><TD><A HREF=\"p.htm\">link</A></TD></TR>\r\n");
        QString page;
        page.reserve(50 << 20);
        while (page.size() < (50 << 20))
            page += row;
        auto* b = new ScintillaEditBuffer;
        b->setText(page);
        return b;
    }();
    return *box;
}

void BM_CompletionListAt(benchmark::State& state)
{
    ScintillaEditBuffer& box = fiftyMegabytePage();
    // A start tag being typed: "<TD " at the end, or in the middle of the page.
    const int at = state.range(0) == 0 ? box.length() : box.length() / 2;
    const int inTag = int(box.textRange(0, at).lastIndexOf(QStringLiteral("<TD ")) + 4);
    for (auto _ : state) {
        const CompletionContext c = completionContextAt(box, inTag);
        auto items = completionItems(c, HtmlData::instance());
        benchmark::DoNotOptimize(items.data());
    }
}

void BM_ExpandAbbreviation200(benchmark::State& state)
{
    for (auto _ : state) {
        auto e = expandAbbreviation(QStringLiteral("table>(tr.row$*20>td{cell $}*9)"));
        benchmark::DoNotOptimize(e);
    }
}

} // namespace

BENCHMARK(BM_CompletionListAt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandAbbreviation200)->Unit(benchmark::kMillisecond);
