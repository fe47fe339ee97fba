// SPDX-License-Identifier: GPL-3.0-or-later
// True colours after a far jump on 50 MB pages whose end no bounded look-back can colour: the
// time from the jump (right after the text is in) until the lines shown carry the colours of a
// lex of the whole text, and the longest the event loop is held meanwhile (what a key waits).
#include "app/htmlhighlighter.h"
#include "app/scintillaeditbuffer.h"
#include "documents/htmllexer.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr qsizetype PageBytes = 50 * 1024 * 1024;

// Ordinary markup, then from `stretchStart` on the long stretch, left open to the end.
QByteArray shapePage(int shape)
{
    QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
    const qsizetype stretch = shape == 0 ? 5 : shape == 1 ? 15 : 9;
    while (page.size() < PageBytes - stretch * 1024 * 1024)
        page += "<tr><td class=\"c\" width=50%>cell &amp; text <a href=\"x.html\">link</a></td></tr>\r\n";
    const char* open[] = {"<!-- switched off\r\n", "<style type=\"text/css\">\r\n", "<script type=\"text/javascript\">\r\n"};
    const char* line[] = {"<tr><td class=\"c\">cell &amp; text</td></tr>\r\n",
                          "td.c > a[href=\"x\"] { color: #333; }\r\n",
                          "html += '<td class=\"c\">' + cell + '</td>';\r\n"};
    page += open[shape];
    while (page.size() < PageBytes)
        page += line[shape];
    return page;
}

void BM_TrueColoursAfterJump(benchmark::State& state)
{
    benchApplication();
    const int shape = int(state.range(0));
    const QByteArray page = shapePage(shape);
    std::string whole(size_t(page.size()), '\0');
    HtmlLexer::lex(page.constData(), page.size(), {}, whole.data());
    ScintillaEditBuffer box;
    box.resize(800, 600);
    box.enableHighlighting();
    box.show();
    double longestPass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.setTextUtf8(page.size(), [&](const ScintillaEditBuffer::Utf8Sink& sink) { sink(page.constData(), page.size()); });
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        const long first = box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                             box.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
        const long end = long(page.size());
        box.SendScintilla(QsciScintillaBase::SCI_COLOURISE, first, end);
        auto exact = [&] {
            for (long p = first; p < end; ++p)
                if (char(box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, p)) != whole[size_t(p)])
                    return false;
            return true;
        };
        while (!exact()) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            longestPass = std::max(longestPass, pass.nsecsElapsed() / 1e6);
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        while (!box.highlighter()->statesSettled())
            QCoreApplication::processEvents();
    }
    state.counters["longest_pass_ms"] = longestPass;
}

} // namespace

// 0: the end of a 5 MB unclosed comment; 1: inside a 15 MB style sheet; 2: inside a 9 MB script.
BENCHMARK(BM_TrueColoursAfterJump)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
