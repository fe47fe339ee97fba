// SPDX-License-Identifier: GPL-3.0-or-later
// What checking costs a user: keys typed while a 5 MB page is checked on the worker, the
// time from the pause to the result on a 1 MB page, and the heap a check leaves behind.
#include "app/application.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "checking/checkscheduler.h"
#include "checking/pagechecker.h"
#include "tidyvalidator.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>

namespace {

// A page of about `bytes` bytes with the problems real pages have: a missing ALT, a link to
// a missing file, unquoted values, an anchor link.
QString page(qsizetype bytes)
{
    const QString row = QStringLiteral("<TR><TD>Caf\u00e9 cr\u00e8me</TD><TD ALIGN=right>12,50</TD>"
                                       "<TD><IMG SRC=\"pics/cup.gif\"> <A HREF=\"#top\">top</A></TD></TR>\r\n");
    QString text = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                                  "<HTML><HEAD><TITLE>Prices</TITLE></HEAD><BODY><A NAME=\"top\"></A><TABLE>\r\n");
    text.reserve(bytes + row.size());
    while (text.size() < bytes)
        text += row;
    return text + QStringLiteral("</TABLE></BODY></HTML>\r\n");
}

struct Editor {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;
    Masterform* form = nullptr;
    CheckScheduler* checking = nullptr;

    explicit Editor(qsizetype bytes)
    {
        benchApplication();
        app = std::make_unique<Application>(dir.filePath("tagloom"), dir.filePath("Tagloom.ini"));
        app->show();
        Session& s = app->session();
        form = dynamic_cast<Masterform*>(s.activeDocument());
        checking = &s.subsystems().checking();
        form->textbox().setText(page(bytes));
        form->editor()->setFocus();
        QCoreApplication::processEvents();
        checking->waitUntilIdle();
    }

    // One key typed, until the event loop is free again; in microseconds.
    double key()
    {
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(form->editor(), &press);
        QApplication::sendEvent(form->editor(), &release);
        QCoreApplication::processEvents();
        return clock.nsecsElapsed() / 1000.0;
    }
};

// Keys typed while the worker checks a 5 MB page (Check Page): the slowest and the mean,
// against keys with no check going on; and the gui thread's copy of the text.
void BM_KeystrokeWhileChecking(benchmark::State& state)
{
    Editor e(state.range(0) << 20);
    for (int i = 0; i < 20; ++i)
        e.key();
    double idleMax = 0, idleSum = 0;
    for (int i = 0; i < 100; ++i) {
        const double us = e.key();
        idleMax = std::max(idleMax, us);
        idleSum += us;
    }
    double worst = 0, sum = 0, copy = 0;
    int keys = 0;
    for (auto _ : state) {
        const int before = e.checking->finishedChecks();
        QElapsedTimer clock;
        clock.start();
        e.checking->checkNow(*e.form);
        copy = std::max(copy, clock.nsecsElapsed() / 1000.0);
        while (e.checking->finishedChecks() == before) {
            const double us = e.key();
            worst = std::max(worst, us);
            sum += us;
            ++keys;
        }
    }
    state.counters["keys_during_check"] = keys;
    state.counters["key_max_us"] = worst;
    state.counters["key_mean_us"] = keys ? sum / keys : 0;
    state.counters["key_max_idle_us"] = idleMax;
    state.counters["key_mean_idle_us"] = idleSum / 100;
    state.counters["copy_max_us"] = copy;
}
BENCHMARK(BM_KeystrokeWhileChecking)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the end of the pause (the quiet timer's check) to the result shown, on a 1 MB page;
// and the heap in use after the result against before the check (what the result keeps).
void BM_PauseToResult(benchmark::State& state)
{
    Editor e(state.range(0) << 20);
    long heapGrowth = 0;
    size_t problems = 0;
    for (auto _ : state) {
        e.checking->textEdited(*e.form);
        const int before = e.checking->finishedChecks();
        malloc_trim(0);
        const size_t heapBefore = mallinfo2().uordblks;
        QElapsedTimer clock;
        clock.start();
        e.checking->checkDue();
        while (e.checking->finishedChecks() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        problems = e.checking->entry(e.form)->result.problems.size();
        heapGrowth = long(mallinfo2().uordblks) - long(heapBefore);
    }
    state.counters["problems"] = double(problems);
    state.counters["heap_growth_kb"] = double(heapGrowth) / 1024;
}
BENCHMARK(BM_PauseToResult)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The check alone (libtidy and the link checks) over 1 MB, without the editor.
void BM_CheckMegabyte(benchmark::State& state)
{
    const QByteArray text = page(1 << 20).toUtf8();
    TidyValidator tidy;
    for (auto _ : state)
        benchmark::DoNotOptimize(PageChecker::check({text, QStringLiteral("/nonexistent/page.htm")}, &tidy));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_CheckMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
