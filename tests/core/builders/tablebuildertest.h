// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/testsession.h"

#include "builders/tablebuilder.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

#include <vector>

// A started session with one document, in which Insert > Tables loads the builder.
struct TableBuilderSession : TestSession {
    TableBuilderSession()
    {
        start();
        newDocument("t");
        // The handler for the form does nothing, so the builder stays as it was loaded and the
        // test drives it directly.
        shell.onForm("Tableform", [](FormModel&) {});
    }
    // Insert > Tables; the builder that is loaded afterwards.
    TableBuilder& open()
    {
        run("mnuTables");
        TableBuilder* b = s().subsystems().tableBuilder().current.get();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // Call this before open() so that the builder has the whole text, and the table in it, to
    // read.
    void selectAll()
    {
        text().setSelStart(0);
        text().setSelLength(text().length());
    }
};

// Cells that rows does not cover keep their text.
inline void fill(TableBuilder& b, const std::vector<QStringList>& rows)
{
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c)
            b.Thegrid.setTextAt(r, c, rows[r][c]);
}

// Reading ends at the first row whose cells are all empty, so text below a gap is not returned. A
// cell holding one blank keeps its row.
inline std::vector<QStringList> filledRows(const TableBuilder& b)
{
    std::vector<QStringList> out;
    for (int r = 0; r < b.Thegrid.rows(); ++r) {
        const QStringList cells = b.Thegrid.rowTexts(r);
        if (cells.join(QString()).isEmpty())
            break;
        out.push_back(cells);
    }
    return out;
}

