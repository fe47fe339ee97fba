// SPDX-License-Identifier: GPL-3.0-or-later
// Searching a 50 MB document for a word it does not hold: what one press of Find Next
// costs on the real edit control and on the in-memory one; and Replace All on a big page.

#include "benchshell.h"

#include "app/memoryeditbuffer.h"
#include "app/scintillaeditbuffer.h"
#include "app/session.h"
#include "app/settingsstore.h"
#include "search/replacedialog.h"

#include "benchapplication.h"

#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Counted in UTF-16 units, so a QString of this length takes about 100 MB of memory.
constexpr int DocumentChars = 50 * 1024 * 1024;

// HTML source in lines of about 80 characters, or all on one line.
QString document(bool oneLine)
{
    // The one-line form ends in a space where the other has its closing tag and CR LF, so repeats
    // never bring a line end into the text.
    const QString line =
        oneLine ? QStringLiteral("<P>The quick brown fox jumps over the lazy dog, <B>again</B> and again. ")
                : QStringLiteral("<P>The quick brown fox jumps over the lazy dog, <B>again</B> and again.</P>\r\n");
    QString text;
    // Whole lines are appended, so the text can pass DocumentChars by less than one line; the
    // extra room spares a reallocation at the end.
    text.reserve(DocumentChars + line.size());
    while (text.size() < DocumentChars)
        text += line;
    return text;
}

// Fills each of the two editors on first use and keeps it, so the runs with and without case share
// one document. Callers fetch the editor before their timed loop starts, which keeps the loading
// out of the figures.
ScintillaEditBuffer& scintilla(bool oneLine)
{
    benchApplication();
    static std::unique_ptr<ScintillaEditBuffer> lines, single;
    auto& slot = oneLine ? single : lines;
    if (!slot) {
        slot = std::make_unique<ScintillaEditBuffer>();
        slot->setText(document(oneLine));
    }
    return *slot;
}

// The document has no "zebra", so each search must read to the end before it can answer -1.
// Another result marks the run as failed, since a search that stops early would look fast.
void findMissing(benchmark::State& state, const EditBuffer& buffer, Qt::CaseSensitivity cs)
{
    for (auto _ : state) {
        const int found = buffer.indexOf(QStringLiteral("zebra"), 1, cs);
        benchmark::DoNotOptimize(found);
        if (found != -1)
            state.SkipWithError("found a word that is not there");
    }
    // Two bytes a character for both kinds of buffer, so their rates can be compared however each
    // one stores its text.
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
    // Built on the first call only, before the timed loop, and shared by both case settings.
    static const MemoryEditBuffer buffer(document(false));
    findMissing(state, buffer, state.range(0) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
BENCHMARK(BM_FindMissing_Memory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Replace All on a 10 MB page with 8,000 (and 40,000) occurrences, on the real edit control:
// one pass over the text and one edit, whatever the number of hits.
class ReplaceBenchShell : public BenchShell {
public:
    // Null until the benchmark sets box, which it does before it creates the dialog.
    EditBuffer* activeChildTextBox() override { return box; }
    EditBuffer* box = nullptr;
};

void BM_ReplaceAll_Scintilla(benchmark::State& state)
{
    benchApplication();
    constexpr int PageChars = 10 * 1024 * 1024;
    const int Hits = int(state.range(0));
    const QString plain = QStringLiteral("<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n");
    const QString marked = QStringLiteral("<P>The quick brown fox jumps over the lazy <B>dog</B>, once more.</P>\r\n");
    QString page;
    page.reserve(PageChars + 2 * plain.size());
    // Spreads the hits so that all of them fit. For 8,000 hits: 10,485,760 / 8,000 = 1,310, less
    // 71 for the marked line is 1,239, and 1,239 / 70 gives 17 plain lines before each hit. That
    // takes 8,000 x 1,261 = 10,088,000 characters, and plain lines fill the rest.
    const int linesPerHit = (PageChars / Hits - int(marked.size())) / int(plain.size());
    for (int hit = 0; page.size() < PageChars; ++hit) {
        for (int i = 0; i < linesPerHit; ++i)
            page += plain;
        if (hit < Hits)
            page += marked;
    }

    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("Tagloom.ini")));
    ReplaceBenchShell shell;
    Session session(shell, settings);
    session.ActiveDocument = qint16(session.appendDocument(QStringLiteral("bench")));
    ScintillaEditBuffer editor;
    shell.box = &editor;
    ReplaceDialog dialog(session);
    for (auto _ : state) {
        // Replace All changes the text, so each round loads the page afresh, outside the measured
        // time; otherwise later rounds would have nothing to replace.
        state.PauseTiming();
        editor.setText(page);
        // The page holds the tag as a capital <B>, so the full count is reached only if the dialog
        // ignores case.
        dialog.Replacebox0 = QStringLiteral("<b>");
        dialog.Replacebox1 = QStringLiteral("<STRONG>");
        state.ResumeTiming();
        dialog.okButton(ReplaceDialog::ReplaceAll);
    }
    // The dialog groups digits in the English way, so 8,000 hits must read "8,000 replaced." Only
    // the last round's message is checked.
    if (dialog.comments != QLocale(QLocale::English).toString(Hits) + QStringLiteral(" replaced."))
        state.SkipWithError(qPrintable(dialog.comments));
    state.counters["chars"] = double(page.size());
}
BENCHMARK(BM_ReplaceAll_Scintilla)->Arg(8000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
