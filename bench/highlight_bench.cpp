// Colouring: the lexer alone over 1 MB of page, and the control styling 1 MB it shows
// (the style-needed notice through the highlighter), fresh each time.
#include "app/scintillaeditbuffer.h"
#include "documents/htmllexer.h"

#include "benchapplication.h"

#include <QByteArray>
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
    for (int i = 0; page.size() < (1 << 20) - 256; ++i)
        page += "<tr class=\"row\"><td width=50% align=left>Caf\xC3\xA9 &amp; item " + QByteArray::number(i) +
                "</td><!-- note --><td><a href=\"page.html#" + QByteArray::number(i) + "\">link</a></td></tr>\r\n";
    return page;
}

void BM_LexMegabyte(benchmark::State& state)
{
    const QByteArray page = megabytePage();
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
    benchApplication();
    const QString page = QString::fromUtf8(megabytePage());
    ScintillaEditBuffer box;
    box.resize(800, 600);
    box.enableHighlighting();
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(page); // every style dropped
        state.ResumeTiming();
        box.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

} // namespace

BENCHMARK(BM_LexMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleShownMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexStyleSheetMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexScriptMegabyte)->Unit(benchmark::kMillisecond);
