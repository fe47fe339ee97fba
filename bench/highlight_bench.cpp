// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring: the lexer alone over 1 MB of page, and the control styling 1 MB it shows
// (the style-needed notice through the highlighter), fresh each time.
#include "app/scintillaeditbuffer.h"
#include "documents/htmllexer.h"

#include "benchapplication.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// About a megabyte of markup of every kind, CR LF line ends.
QByteArray megabytePage()
{
    QByteArray page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><head>\r\n"
                      "<style type=\"text/css\">\r\nbody { color: #333 }\r\n</style>\r\n"
                      "<script type=\"text/javascript\">\r\nfunction f(a) { return a < 2; }\r\n</script>\r\n"
                      "</head><body>\r\n";
    // A row is about 130 bytes, so stopping within 256 bytes of 1 MB keeps the finished page just
    // below it. The number makes each row differ from the others.
    for (int i = 0; page.size() < (1 << 20) - 256; ++i)
        page += "<tr class=\"row\"><td width=50% align=left>Caf\xC3\xA9 &amp; item " + QByteArray::number(i) +
                "</td><!-- note --><td><a href=\"page.html#" + QByteArray::number(i) + "\">link</a></td></tr>\r\n";
    return page;
}

void BM_LexMegabyte(benchmark::State& state)
{
    const QByteArray page = megabytePage();
    // The lexer writes one style byte for each byte of text, so the buffer must be as long as the
    // page. It is made once, outside the loop, to keep its allocation out of the time.
    std::vector<char> styles(size_t(page.size()));
    for (auto _ : state) {
        HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
        benchmark::DoNotOptimize(styles.data());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

// About a megabyte of style sheet or of script inside one element, CR LF line ends.
QByteArray megabyteElement(bool script)
{
    QByteArray page = script ? "<html><head><script type=\"text/javascript\">\r\n" : "<html><head><style>\r\n";
    // One pass adds two lines, about 130 bytes of script or 180 of style sheet, so the 256 bytes
    // held back leave room for the last pass and the closing tags. Neither text contains its own
    // closing tag (the regular expression has <\/?p), so the element runs unbroken to the end.
    for (int i = 0; page.size() < (1 << 20) - 256; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (script)
            page += "function f" + n + "(a, b) { return a < b ? `t ${a + " + n + "} end` : \"s\\\"\"; }\r\n"
                    "var re" + n + " = /<\\/?p[^>]*>/gi, x = 0x1F + 1.5e3 / 2; // note\r\n";
        else
            page += "div.c" + n + " > p:hover, #id" + n + " { color: #1e90ff; margin: 0 1.5em -2px 50%; }\r\n"
                    "/* rule " + n + " */ @media screen and (max-width: 600px) { .m { font: bold 12pt \"Times\" !important } }\r\n";
    }
    return page + (script ? "</script></head></html>\r\n" : "</style></head></html>\r\n");
}

void BM_LexStyleSheetMegabyte(benchmark::State& state)
{
    const QByteArray page = megabyteElement(false);
    std::vector<char> styles(size_t(page.size()));
    for (auto _ : state) {
        HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
        benchmark::DoNotOptimize(styles.data());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

void BM_LexScriptMegabyte(benchmark::State& state)
{
    const QByteArray page = megabyteElement(true);
    std::vector<char> styles(size_t(page.size()));
    for (auto _ : state) {
        HtmlLexer::lex(page.constData(), page.size(), {}, styles.data());
        benchmark::DoNotOptimize(styles.data());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

void BM_StyleShownMegabyte(benchmark::State& state)
{
    // Qt needs the application object before the first widget is constructed.
    benchApplication();
    const QString page = QString::fromUtf8(megabytePage());
    ScintillaEditBuffer box;
    box.resize(800, 600);
    box.enableHighlighting();
    for (auto _ : state) {
        // Putting the text in is not timed, only the styling that follows.
        state.PauseTiming();
        box.setText(page); // every style dropped
        state.ResumeTiming();
        // An end of -1 means the end of the document, so the whole text is styled in this one
        // call. The box is never shown here, so no painting is part of the time.
        box.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

// A page of `megabytes` whose head holds one STYLE or SCRIPT element of `inner` megabytes.
QByteArray embeddedPage(bool script, int megabytes, int inner)
{
    const QByteArray element = megabyteElement(script);
    // Cuts out the lines between the tags: open is just past the first line feed (21 for the style
    // sheet, after "<html><head><style>" and CR LF), and close is where the last closing tag
    // starts.
    const qsizetype open = element.indexOf('\n') + 1, close = element.lastIndexOf(script ? "</script>" : "</style>");
    const QByteArray body = element.mid(open, close - open);
    QByteArray page = element.left(open);
    // Adds whole bodies only, each slightly under 1 MB, so the element passes its target: 15 asked
    // for takes 16 bodies, 10 takes 11.
    while (page.size() < qsizetype(inner) << 20)
        page += body;
    page += script ? "</script></head><body>\r\n" : "</style></head><body>\r\n";
    // Fills up what the element left over. With 10 MB asked for and 10 inside, the script is
    // already past the target and no paragraph is added.
    for (int i = 0; page.size() < (qsizetype(megabytes) << 20) - 32; ++i)
        page += "<P class=\"p\" style=\"color: red\">Text " + QByteArray::number(i) +
                " <A href=\"#a\" onclick=\"go(1); return false\">link</A></P>\r\n";
    return page + "</body></html>\r\n";
}

// The page shown, Ctrl+End, then keys typed in the middle of the element: the time of each
// until the event loop is free again (so with the restyling of what shows).
void BM_KeyInEmbeddedPage(benchmark::State& state)
{
    benchApplication();
    const bool script = state.range(0) != 0;
    const QByteArray page = script ? embeddedPage(true, 10, 10) : embeddedPage(false, 20, 15);
    ScintillaEditBuffer box;
    box.resize(800, 600);
    box.enableHighlighting();
    box.show();
    QElapsedTimer clock;
    clock.start();
    // The conversion from UTF-8 counts towards ready_ms, along with the events the new text
    // causes.
    box.setText(QString::fromUtf8(page));
    QCoreApplication::processEvents();
    state.counters["ready_ms"] = clock.nsecsElapsed() / 1e6;
    clock.restart();
    box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QCoreApplication::processEvents();
    // Paints at once instead of queueing an update, so ctrl_end_ms includes drawing the end of the
    // page.
    box.repaint();
    state.counters["ctrl_end_ms"] = clock.nsecsElapsed() / 1e6;
    // The page is plain ASCII, so its byte count serves as a position in the control. A third of
    // the way in is inside the element for both pages: near 6.7 MB of a sheet of about 16, or 3.7
    // MB of a script of about 11.
    box.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(page.size() / 3));
    box.setFocus();
    // Types one x at the caret and returns microseconds. sendEvent handles the key before it
    // returns, repaint draws the result, and processEvents then runs what the key left queued, so
    // all three count.
    auto key = [&box] {
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
        box.repaint();
        QCoreApplication::processEvents();
        return t.nsecsElapsed() / 1000.0;
    };
    for (int i = 0; i < 20; ++i) // the first keys pay for the control's own indexing
        key();
    // Started after the warm-up keys, so those affect neither the maximum nor the mean.
    double worst = 0, sum = 0;
    int keys = 0;
    for (auto _ : state) {
        const double us = key();
        worst = std::max(worst, us);
        sum += us;
        ++keys;
    }
    state.counters["key_max_us"] = worst;
    // The fixed iteration count below guarantees that keys is not zero here.
    state.counters["key_mean_us"] = sum / keys;
}

} // namespace

// Argument 0 is the style sheet page, 1 the script page. With the count fixed at 200, every run
// types the same number of keys, and the text grows by 220 characters with the 20 warm-up keys.
BENCHMARK(BM_KeyInEmbeddedPage)->ArgName("script")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleShownMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexStyleSheetMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexScriptMegabyte)->Unit(benchmark::kMillisecond);
