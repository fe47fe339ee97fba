// SPDX-License-Identifier: GPL-3.0-or-later
// What the recovery journal costs a user typing into a large page: the pause on the gui
// thread when the journal takes its copy of the text, and how long each key takes while
// the worker thread writes that copy.
#include "app/application.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "documents/journalkeeper.h"
#include "documents/recoveryjournal.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Editor {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;
    Masterform* form = nullptr;

    explicit Editor(int megabytes)
    {
        benchApplication();
        app = std::make_unique<Application>(dir.filePath("tagloom"), dir.filePath("Tagloom.ini"));
        app->show();
        app->startJournal(dir.filePath("recovery"));
        Session& s = app->session();
        form = dynamic_cast<Masterform*>(s.activeDocument());
        const QString row = QStringLiteral("<TR><TD>Caf\u00e9 cr\u00e8me</TD><TD ALIGN=right>12,50</TD></TR>\r\n");
        QString text;
        text.reserve(qsizetype(megabytes) * 1024 * 1024 + row.size());
        while (text.size() < qsizetype(megabytes) * 1024 * 1024)
            text += row;
        form->textbox().setText(text);
        s.markActiveModified();
        form->editor()->setFocus();
        QCoreApplication::processEvents();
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

// The gui thread's share of one journal write: the copy of the control's bytes.
void BM_JournalSnapshotPause(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    RecoveryJournal& journal = e.app->session().subsystems().recoveryJournal();
    for (auto _ : state) {
        journal.noteChanged(*e.form);
        QElapsedTimer clock;
        clock.start();
        journal.update();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        e.app->journalKeeper()->waitUntilIdle();
    }
}
BENCHMARK(BM_JournalSnapshotPause)->Arg(5)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Keys typed while the worker writes the journal of a large page: the slowest key and the
// mean, against keys typed with no journal write going on.
void BM_KeystrokeWhileJournalWrites(benchmark::State& state)
{
    Editor e(int(state.range(0)));
    RecoveryJournal& journal = e.app->session().subsystems().recoveryJournal();
    JournalKeeper& keeper = *e.app->journalKeeper();
    // The first keys after a large text went in pay for the control's own indexing.
    for (int i = 0; i < 20; ++i)
        e.key();
    double idleMax = 0, idleSum = 0;
    for (int i = 0; i < 100; ++i) {
        const double us = e.key();
        idleMax = std::max(idleMax, us);
        idleSum += us;
    }
    double worst = 0, sum = 0, gather = 0;
    int keys = 0;
    for (auto _ : state) {
        journal.noteChanged(*e.form);
        const int before = keeper.finishedTasks();
        QElapsedTimer clock;
        clock.start();
        journal.update();
        gather = std::max(gather, clock.nsecsElapsed() / 1000.0);
        while (keeper.finishedTasks() == before) {
            const double us = e.key();
            worst = std::max(worst, us);
            sum += us;
            ++keys;
        }
    }
    state.counters["keys_during_write"] = keys;
    state.counters["key_max_us"] = worst;
    state.counters["key_mean_us"] = keys ? sum / keys : 0;
    state.counters["key_max_idle_us"] = idleMax;
    state.counters["key_mean_idle_us"] = idleSum / 100;
    state.counters["snapshot_max_us"] = gather;
}
BENCHMARK(BM_KeystrokeWhileJournalWrites)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
