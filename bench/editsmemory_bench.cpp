// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-page edits on a 50 MB page, each measured in a process of its own
// (--benchmark_filter=WholePageEdits/0 or /1): Bold of all of it, its Undo, then Replace All
// of ~34,000 hits; the peak resident memory afterwards, and the time Replace All takes in
// place (/0) and through one replacement of the stretch it spans (/1, as it was done before).
// The page: $TAGLOOM_PAGE, else ../shared/perf's page-50M.html in /tmp/perfdata.
#include "app/scintillaeditbuffer.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

double peakMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void BM_WholePageEdits(benchmark::State& state)
{
    benchApplication();
    const QString path = qEnvironmentVariable("TAGLOOM_PAGE", QStringLiteral("/tmp/perfdata/page-50M.html"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no page: set TAGLOOM_PAGE");
        return;
    }
    ScintillaEditBuffer box;
    {
        const QByteArray bytes = file.readAll();
        box.setTextUtf8(bytes.size(), [&](const ScintillaEditBuffer::Utf8Sink& sink) { sink(bytes.constData(), bytes.size()); });
    }
    const double opened = peakMb();
    int hits = 0;
    for (auto _ : state) {
        box.setSelStart(0);
        box.setSelLength(box.length());
        box.wrapSelection(QStringLiteral("<B>"), QStringLiteral("</B>"));
        box.undo();
        QElapsedTimer clock;
        clock.start();
        hits = state.range(0) ? box.EditBuffer::replaceAll(QStringLiteral("server"), QStringLiteral("client"), Qt::CaseInsensitive)
                              : box.replaceAll(QStringLiteral("server"), QStringLiteral("client"), Qt::CaseInsensitive);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["hits"] = hits;
    state.counters["peak_open_mb"] = opened;
    state.counters["peak_after_mb"] = peakMb();
}

} // namespace

BENCHMARK(BM_WholePageEdits)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
