// SPDX-License-Identifier: GPL-3.0-or-later
// Caret moves on a big page as a user makes them, each with the repaint it causes: PageDown
// from the top, Ctrl+Home from the end, and the first Ctrl+End after the text is in.
#include "app/htmlhighlighter.h"
#include "app/scintillaeditbuffer.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

QByteArray page(qsizetype bytes)
{
    QByteArray text = "<!DOCTYPE html><html><head><title>t</title></head><body>\r\n";
    for (int i = 0; text.size() < bytes; ++i)
        text += "<tr><td class=\"c\" width=50%>cell " + QByteArray::number(i) +
                " &amp; text <a href=\"x.html\">link</a> and more words to fill a line</td></tr>\r\n";
    return text;
}

void press(ScintillaEditBuffer& box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&box, &event);
    box.viewport()->repaint();
    QCoreApplication::processEvents();
}

struct ShownPage {
    QApplication& app = benchApplication();
    ScintillaEditBuffer box;
    QByteArray text;
    explicit ShownPage(qsizetype megabytes) : text(page(megabytes << 20))
    {
        box.resize(800, 600);
        box.enableHighlighting();
        box.show();
        QCoreApplication::processEvents();
        load();
    }
    void load()
    {
        box.setTextUtf8(text.size(), [&](const ScintillaEditBuffer::Utf8Sink& sink) { sink(text.constData(), text.size()); });
        box.viewport()->repaint();
    }
    // The colours' worker done, as a while after opening.
    void settle()
    {
        while (!box.highlighter()->statesSettled())
            QCoreApplication::processEvents();
    }
};

void BM_PageDown(benchmark::State& state)
{
    ShownPage p(state.range(0));
    p.settle();
    for (auto _ : state)
        press(p.box, Qt::Key_PageDown);
}
BENCHMARK(BM_PageDown)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CtrlHomeFromEnd(benchmark::State& state)
{
    ShownPage p(state.range(0));
    p.settle();
    for (auto _ : state) {
        state.PauseTiming();
        press(p.box, Qt::Key_End, Qt::ControlModifier);
        state.ResumeTiming();
        press(p.box, Qt::Key_Home, Qt::ControlModifier);
    }
}
BENCHMARK(BM_CtrlHomeFromEnd)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstCtrlEnd(benchmark::State& state)
{
    ShownPage p(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        p.load();
        state.ResumeTiming();
        press(p.box, Qt::Key_End, Qt::ControlModifier);
    }
}
// The same after half a second of idle time, as when a user looks at the top first.
void BM_FirstCtrlEndAfterIdle(benchmark::State& state)
{
    ShownPage p(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        p.load();
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 500)
            QCoreApplication::processEvents();
        state.ResumeTiming();
        press(p.box, Qt::Key_End, Qt::ControlModifier);
    }
}
BENCHMARK(BM_FirstCtrlEndAfterIdle)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_FirstCtrlEnd)->Arg(1)->Arg(2)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
