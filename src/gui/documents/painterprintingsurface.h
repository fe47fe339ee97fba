// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/printingsurface.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

// The printer for real: Qt's QPrinter (a printer or a PDF file) drawn on with QPainter. A
// document starts at the first output and ends at EndDoc; the printer dialog sets it up.
class PainterPrintingSurface : public PrintingSurface {
public:
    PainterPrintingSurface();
    ~PainterPrintingSurface() override;

    QPrinter& printer() { return *m_printer; }
    int Width() const override;

protected:
    int measure(const QString& line) override;
    int lineHeight() override;
    int pageHeight() override;
    bool drawText(int x, int y, const QString& run) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

private:
    QFont currentFont() const;
    bool begin();
    double twipsPerDot() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
};
