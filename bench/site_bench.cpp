// SPDX-License-Identifier: GPL-3.0-or-later
// Find in Files on a site of 10,000 pages and 500 MB against `grep -rF` on the same folder in
// the same run; how long the gui thread's event loop waits at most while the search runs
// (typing must stay within 16 ms); and how much memory the search holds.

#include "benchapplication.h"

#include "site/sitesearch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Files = 10000;
constexpr int FileBytes = 50 * 1024; // 10,000 x 50 KB = 500 MB

// Pages in 100 folders; one page in a hundred holds the word searched for.
QString site()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        QByteArray line = "<P>The quick brown fox jumps over the lazy dog, <B>again</B> and again.</P>\r\n";
        QByteArray page;
        while (page.size() < FileBytes)
            page += line;
        page.truncate(FileBytes);
        for (int i = 0; i < Files; ++i) {
            const QString folder = dir.filePath(QStringLiteral("f%1").arg(i / 100));
            QDir().mkpath(folder);
            QFile f(QStringLiteral("%1/page%2.htm").arg(folder).arg(i));
            f.open(QIODevice::WriteOnly);
            QByteArray bytes = page;
            if (i % 100 == 0)
                bytes.replace(FileBytes / 2, 6, "needle");
            f.write(bytes);
        }
        made = true;
    }
    return dir.path();
}

double grepSeconds()
{
    QElapsedTimer clock;
    clock.start();
    QProcess grep;
    grep.setStandardOutputFile(QProcess::nullDevice());
    grep.start(QStringLiteral("grep"), {QStringLiteral("-rF"), QStringLiteral("needle"), site()});
    grep.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e9;
}

long maxRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_FindInFilesAgainstGrep(benchmark::State& state)
{
    benchApplication();
    const QString folder = site();
    grepSeconds(); // both read from the page cache
    double grep = 0;
    double ours = 0;
    double worstGapMs = 0;
    qsizetype hits = 0;
    const long rssBefore = maxRssKb();
    for (auto _ : state) {
        grep += grepSeconds();
        SiteSearch search;
        SiteSearchRequest r;
        r.folder = folder;
        r.options.pattern = QStringLiteral("needle");
        // 0: the default (up to 4 workers); 1: one worker, as grep has; 2: without Match
        // Case, where every file is decoded and searched as text.
        r.options.matchCase = state.range(0) != 2;
        r.threads = state.range(0) == 1 ? 1 : 0;
        QEventLoop loop;
        QObject::connect(&search, &SiteSearch::found, &loop, [&](const QList<FileHits>& f) {
            for (const FileHits& h : f)
                hits += h.hits.size();
        });
        QObject::connect(&search, &SiteSearch::finished, &loop, &QEventLoop::quit);
        // A timer that should fire every 2 ms: its longest wait is what a key press would wait.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer since;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            worstGapMs = std::max(worstGapMs, since.nsecsElapsed() / 1e6);
            since.restart();
        });
        QElapsedTimer clock;
        clock.start();
        since.start();
        tick.start(2);
        search.start(r);
        loop.exec();
        ours += clock.nsecsElapsed() / 1e9;
    }
    state.counters["grep_s"] = grep / state.iterations();
    state.counters["find_s"] = ours / state.iterations();
    state.counters["ratio"] = ours / grep;
    state.counters["worst_gap_ms"] = worstGapMs;
    state.counters["hits"] = double(hits) / state.iterations();
    state.counters["rss_growth_MB"] = (maxRssKb() - rssBefore) / 1024.0;
}
BENCHMARK(BM_FindInFilesAgainstGrep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
