// Searching a 50 MB document for a word it does not hold: what one press of Find Next
// costs on the real edit control and on the in-memory one.

#include "app/memoryeditbuffer.h"
#include "app/scintillaeditbuffer.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "search_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

constexpr int DocumentChars = 50 * 1024 * 1024;

// HTML source in lines of about 80 characters, or all on one line.
QString document(bool oneLine)
{
    const QString line =
        oneLine ? QStringLiteral("<P>The quick brown fox jumps over the lazy dog, <B>again</B> and again. ")
                : QStringLiteral("<P>The quick brown fox jumps over the lazy dog, <B>again</B> and again.</P>\r\n");
    QString text;
    text.reserve(DocumentChars + line.size());
    while (text.size() < DocumentChars)
        text += line;
    return text;
}

ScintillaEditBuffer& scintilla(bool oneLine)
{
    application();
    static std::unique_ptr<ScintillaEditBuffer> lines, single;
    auto& slot = oneLine ? single : lines;
    if (!slot) {
        slot = std::make_unique<ScintillaEditBuffer>();
        slot->setText(document(oneLine));
    }
    return *slot;
}

void findMissing(benchmark::State& state, const EditBuffer& buffer, Qt::CaseSensitivity cs)
{
    for (auto _ : state) {
        const int found = buffer.indexOf(QStringLiteral("zebra"), 1, cs);
        benchmark::DoNotOptimize(found);
        if (found != -1)
            state.SkipWithError("found a word that is not there");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * buffer.length() * 2);
}

void BM_FindMissing_Scintilla_Lines(benchmark::State& state)
{
    findMissing(state, scintilla(false), state.range(0) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
BENCHMARK(BM_FindMissing_Scintilla_Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindMissing_Scintilla_OneLine(benchmark::State& state)
{
    findMissing(state, scintilla(true), state.range(0) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
BENCHMARK(BM_FindMissing_Scintilla_OneLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindMissing_Memory(benchmark::State& state)
{
    static const MemoryEditBuffer buffer(document(false));
    findMissing(state, buffer, state.range(0) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
BENCHMARK(BM_FindMissing_Memory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
