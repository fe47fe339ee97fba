// Opening and saving large pages: read, decode and into the edit control; out of the
// control, encode and write through a save file.
#include "app/scintillaeditbuffer.h"
#include "documents/documentcodec.h"
#include "documents/documentfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication& app()
{
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tagloom_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A page of about megabytes MB: rows of a table with some accented text, CR LF or LF.
QString pageFile(int megabytes, bool bareLineFeeds)
{
    const QString path =
        folder().filePath(QStringLiteral("page%1%2.htm").arg(megabytes).arg(bareLineFeeds ? "lf" : ""));
    if (QFile::exists(path))
        return path;
    const QByteArray end = bareLineFeeds ? "\n" : "\r\n";
    const QByteArray row = "<TR><TD>Caf\xC3\xA9 cr\xC3\xA8me</TD><TD ALIGN=right>12,50 \xE2\x82\xAC</TD>"
                           "<TD><A HREF=\"menu.htm#item\">more</A></TD></TR>" +
                           end;
    QByteArray page = "<HTML>" + end + "<BODY>" + end + "<TABLE>" + end;
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    page.reserve(target + row.size());
    while (page.size() < target)
        page += row;
    page += "</TABLE>" + end + "</BODY>" + end + "</HTML>";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(page);
    return path;
}

void BM_OpenPage(benchmark::State& state)
{
    app();
    const QString path = pageFile(int(state.range(0)), state.range(1) != 0);
    ScintillaEditBuffer box;
    for (auto _ : state) {
        const DocumentFile::ReadResult read = DocumentFile::read(path);
        box.setText(read.content.text);
        box.setSavePoint();
        benchmark::DoNotOptimize(box.length());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_SavePage(benchmark::State& state)
{
    app();
    const QString path = pageFile(int(state.range(0)), state.range(1) != 0);
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    ScintillaEditBuffer box;
    box.setText(read.content.text);
    const QString target = folder().filePath("saved.htm");
    for (auto _ : state) {
        const EncodedText encoded = encodeDocument(box.text() + QStringLiteral("\r\n"), read.content.format);
        const DocumentFile::WriteResult written = DocumentFile::write(target, encoded.bytes);
        if (!written.ok())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_OpenPage)
    ->ArgNames({"MB", "lf"})
    ->Args({10, 0})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage)
    ->ArgNames({"MB", "lf"})
    ->Args({10, 0})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond);

namespace {

// The steps of opening, apart: reading the bytes, decoding them, filling the control.
void BM_OpenSteps(benchmark::State& state)
{
    app();
    const QString path = pageFile(int(state.range(0)), false);
    ScintillaEditBuffer box;
    double readMs = 0, decodeMs = 0, controlMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        readMs += t.nsecsElapsed() / 1e6;
        t.restart();
        const DecodedText text = decodeDocument(bytes);
        decodeMs += t.nsecsElapsed() / 1e6;
        t.restart();
        box.setText(text.text);
        controlMs += t.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["read_ms"] = readMs / n;
    state.counters["decode_ms"] = decodeMs / n;
    state.counters["control_ms"] = controlMs / n;
}

} // namespace

BENCHMARK(BM_OpenSteps)->ArgName("MB")->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
