// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving large pages: read, decode and into the edit control; out of the
// control, encode and write through a save file.
#include "app/scintillaeditbuffer.h"
#include "documents/documentcodec.h"
#include "documents/documentfile.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

// VmRSS and VmHWM of this process, in MB.
double procStatusMb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// As Open does: the format from one pass over the file, then the text in pieces straight
// into the control.
void openInto(ScintillaEditBuffer& box, const QString& path)
{
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    box.setTextUtf8(read.utf8Size, [&](const EditBuffer::Utf8Sink& sink) { DocumentFile::transfer(read, sink); });
    box.setSavePoint();
}

void BM_OpenPage(benchmark::State& state)
{
    benchApplication();
    const QString path = pageFile(int(state.range(0)), state.range(1) != 0);
    ScintillaEditBuffer box;
    for (auto _ : state) {
        openInto(box, path);
        benchmark::DoNotOptimize(box.length());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["rss_mb"] = procStatusMb("VmRSS:");
    state.counters["hwm_mb"] = procStatusMb("VmHWM:");
}

// As Save does: from the control's bytes, encoded in pieces, into a save file.
void BM_SavePage(benchmark::State& state)
{
    benchApplication();
    const QString path = pageFile(int(state.range(0)), state.range(1) != 0);
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    ScintillaEditBuffer box;
    openInto(box, path);
    const QString target = folder().filePath("saved.htm");
    const double before = procStatusMb("VmRSS:");
    for (auto _ : state) {
        const DocumentFile::WriteResult written = DocumentFile::write(target, [&](const DocumentStream::Sink& sink) {
            DocumentStream::Encoder encoder(read.format, sink);
            box.readTextUtf8([&encoder](const char* data, qsizetype size) { encoder.feed(data, size); });
            encoder.feed("\r\n", 2);
            encoder.finish();
        });
        if (!written.ok())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["rss_growth_mb"] = procStatusMb("VmRSS:") - before;
    state.counters["hwm_mb"] = procStatusMb("VmHWM:");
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

// The steps of opening, apart: the pass that learns the format, the pieces into the control.
void BM_OpenSteps(benchmark::State& state)
{
    benchApplication();
    const QString path = pageFile(int(state.range(0)), false);
    ScintillaEditBuffer box;
    double scanMs = 0, controlMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const DocumentFile::ReadResult read = DocumentFile::read(path);
        scanMs += t.nsecsElapsed() / 1e6;
        t.restart();
        box.setTextUtf8(read.utf8Size, [&](const EditBuffer::Utf8Sink& sink) { DocumentFile::transfer(read, sink); });
        controlMs += t.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["scan_ms"] = scanMs / n;
    state.counters["control_ms"] = controlMs / n;
}

} // namespace

BENCHMARK(BM_OpenSteps)->ArgName("MB")->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
