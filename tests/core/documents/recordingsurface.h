// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/printingsurface.h"

#include <QStringList>
#include <vector>

// A printer that records what it was asked to print: every character 100 twips wide, lines
// 200 twips high, a page 12000 by 3000 twips.
class RecordingSurface : public PrintingSurface {
public:
    struct Run {
        int x, y, page;
        QString text;
        bool underline;
        QString font;
        double size;
    };
    std::vector<Run> runs;
    int pages = 1;
    int ended = 0;
    int killed = 0;
    int pageWidth = 12000;
    int height = 3000;

    int Width() const override { return pageWidth; }

    // The printed lines, runs of one line joined, by (page, y).
    QStringList lines() const
    {
        QStringList out;
        int lastY = -1, lastPage = -1;
        for (const Run& r : runs) {
            if (r.y != lastY || r.page != lastPage)
                out << QString();
            out.last() += r.text;
            lastY = r.y;
            lastPage = r.page;
        }
        return out;
    }

protected:
    int measure(const QString& line) override { return int(line.size()) * 100; }
    int lineHeight() override { return 200; }
    int pageHeight() override { return height; }
    bool drawText(int x, int y, const QString& run) override
    {
        runs.push_back({x, y, pages, run, FontUnderline, FontName, FontSize});
        return true;
    }
    bool newPage() override
    {
        ++pages;
        return true;
    }
    bool endDocument() override
    {
        ++ended;
        return true;
    }
    void abortDocument() override { ++killed; }
};
