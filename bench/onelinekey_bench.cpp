// SPDX-License-Identifier: GPL-3.0-or-later
// A page written on one line (a minified page): what a key at its end costs once the keys are
// let go (the control lays the line out again), with the control's options that might help
// (second argument: 1 no wrapping, 2 a larger position cache), and what showing it costs. Shown on the offscreen platform,
// painted as on a screen.
#include "app/scintillaeditbuffer.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

QByteArray oneLinePage(qsizetype bytes)
{
    QByteArray page = "<!DOCTYPE html><html><head><title>t</title></head><body>";
    for (int i = 0; page.size() < bytes - 16; ++i)
        page += "<div class=\"c" + QByteArray::number(i % 97) + "\"><a href=\"p.html\">link " + QByteArray::number(i) +
                "</a> &amp; text</div>";
    return page + "</body></html>";
}

struct OneLineBox {
    QApplication& app = benchApplication();
    ScintillaEditBuffer box;
    explicit OneLineBox(qsizetype bytes, bool highlight)
    {
        box.resize(800, 600);
        if (highlight)
            box.enableHighlighting();
        box.show();
        const QByteArray page = oneLinePage(bytes);
        box.setTextUtf8(page.size(), [&](const ScintillaEditBuffer::Utf8Sink& sink) { sink(page.constData(), page.size()); });
        box.repaint();
    }
};

void BM_OneLineShow(benchmark::State& state)
{
    benchApplication();
    const QByteArray page = oneLinePage(state.range(0) << 20);
    ScintillaEditBuffer box;
    box.resize(800, 600);
    box.enableHighlighting();
    box.show();
    for (auto _ : state) {
        box.setTextUtf8(page.size(), [&](const ScintillaEditBuffer::Utf8Sink& sink) { sink(page.constData(), page.size()); });
        box.repaint();
    }
}
BENCHMARK(BM_OneLineShow)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OneLineKeyAtEnd(benchmark::State& state)
{
    OneLineBox b(state.range(0) << 20, true);
    b.box.editAnyway();  // the keys are held on such a page: this is what they cost after Edit anyway
    const int options = int(state.range(1));
    if (options & 1)
        b.box.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
    if (options & 2)
        b.box.SendScintilla(QsciScintillaBase::SCI_SETPOSITIONCACHE, 1 << 16);
    b.box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    b.box.repaint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&b.box, &press);
        b.box.repaint();
    }
}
BENCHMARK(BM_OneLineKeyAtEnd)->ArgsProduct({{1, 10}, {0, 1, 3}})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
