// SPDX-License-Identifier: GPL-3.0-or-later
// The table builder's two text paths on a large table: reading a selected table back into
// the grid and writing the grid out as HTML.

#include "benchshell.h"

#include "app/session.h"
#include "app/settingsstore.h"
#include "builders/gridmodel.h"
#include "builders/tablebuilder.h"
#include "builders/tableoutput.h"
#include "builders/tablereader.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillGrid(GridModel& grid, int rows, int cols)
{
    grid.setCols(cols);
    grid.setRows(rows + 24);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextAt(r, c, QStringLiteral("row %1 cell %2").arg(r).arg(c));
}

QString tableOf(int rows, int cols)
{
    GridModel grid(24, 2);
    fillGrid(grid, rows, cols);
    TableAttributes a{true, "80", "1", "2", "3"};
    return TableText::tableHtml(grid, a, {"Left", "Right", "Center"});
}

void BM_TableWrite(benchmark::State& state)
{
    const int rows = int(state.range(0));
    GridModel grid(24, 2);
    fillGrid(grid, rows, 10);
    const TableAttributes a{true, "80", "1", "2", "3"};
    const QStringList align{"Left", "Right", "Center"};
    qsizetype size = 0;
    for (auto _ : state) {
        const QString html = TableText::tableHtml(grid, a, align);
        size = html.size();
        benchmark::DoNotOptimize(html.constData());
    }
    state.counters["chars"] = double(size);
    state.SetComplexityN(rows);
}
BENCHMARK(BM_TableWrite)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_TableReadScan(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString text = tableOf(rows, 10);
    for (auto _ : state) {
        const TableReading t = TableText::readTable(text);
        benchmark::DoNotOptimize(t.rows.data());
    }
    state.counters["chars"] = double(text.size());
    state.SetComplexityN(rows);
}
BENCHMARK(BM_TableReadScan)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The whole opening path: the selected table read back into the builder's grid (Clear,
// the scan, the grid filled row by row with its RowColChange handling, the column setup).
void BM_TableBuilderReadBack(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath("Tagloom.ini"));
    BenchShell shell;
    Session session(shell, settings);
    const int doc = session.appendDocument(QStringLiteral("bench"));
    session.ActiveDocument = qint16(doc);
    EditBuffer& text = session.openDocument(doc)->textbox();
    text.setText(tableOf(rows, 10));
    text.setSelStart(0);
    text.setSelLength(text.length());
    TableBuilder builder(session);
    builder.load();
    for (auto _ : state)
        builder.ReadTable();
    if (builder.Thegrid.cols() != 10 || builder.Thegrid.textAt(rows - 1, 9).isEmpty())
        state.SkipWithError("the table did not read back");
    state.SetComplexityN(rows);
}
BENCHMARK(BM_TableBuilderReadBack)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A selection that is mostly blanks after "<" and before ">": the normalisation must not
// rescan the text for every blank it removes.
void BM_TableNormaliseBlanks(benchmark::State& state)
{
    const int n = int(state.range(0));
    QString text;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("<          TD          >x</          TD          >");
    for (auto _ : state) {
        const QString s = TableText::normalizeTags(text);
        benchmark::DoNotOptimize(s.constData());
    }
    state.counters["chars"] = double(text.size());
    state.SetComplexityN(n);
}
BENCHMARK(BM_TableNormaliseBlanks)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Malformed input: cell ends broken before their ">", rows closed at once, stray row ends
// and one long row whose cells never close. Each scan must stay linear.
void BM_TableReadMalformed(benchmark::State& state)
{
    const int n = int(state.range(0));
    QString text = QStringLiteral("<TABLE BORDER=1>\r\n");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("<TR>\r\n\t<TD>a</TD\r\n><TD>b</TD\r\n>\r\n</TR>\r\n<TR></TR></TR>\r\n");
    text += QStringLiteral("<TR>\r\n");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("<TD>x</TD");
    text += QStringLiteral("</TD>\r\n</TR>\r\n</TABLE>");
    for (auto _ : state) {
        const TableReading t = TableText::readTable(text);
        benchmark::DoNotOptimize(t.rows.data());
    }
    state.counters["chars"] = double(text.size());
    state.SetComplexityN(n);
}
BENCHMARK(BM_TableReadMalformed)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
