// SPDX-License-Identifier: GPL-3.0-or-later
#include "painterprintingsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <cmath>

// Draws text on a QPrinter, taking positions and returning sizes in twips (1440 to the inch) while
// Qt works in device dots. The painter is made by the first call that needs output, and begin is
// the gate for drawing, page breaks and the end of the document. Measuring needs only the printer,
// so it starts no document.
PainterPrintingSurface::PainterPrintingSurface() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PainterPrintingSurface::~PainterPrintingSurface()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

double PainterPrintingSurface::twipsPerDot() const
{
    // At 600 dots per inch a dot is 2.4 twips; the lower bound of 1 keeps the division from
    // meeting zero.
    return 1440.0 / std::max(1, m_printer->resolution());
}

int PainterPrintingSurface::Width() const
{
    return int(std::lround(m_printer->paperRect(QPrinter::DevicePixel).width() * twipsPerDot()));
}

QFont PainterPrintingSurface::currentFont() const
{
    QFont f(FontName);
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setUnderline(FontUnderline);
    return f;
}

int PainterPrintingSurface::measure(const QString& line)
{
    const QFontMetricsF metrics(currentFont(), m_printer.get());
    return int(std::lround(metrics.horizontalAdvance(line) * twipsPerDot()));
}

int PainterPrintingSurface::lineHeight()
{
    const QFontMetricsF metrics(currentFont(), m_printer.get());
    return int(std::lround(metrics.lineSpacing() * twipsPerDot()));
}

int PainterPrintingSurface::pageHeight()
{
    return int(std::lround(m_printer->pageRect(QPrinter::DevicePixel).height() * twipsPerDot()));
}

bool PainterPrintingSurface::begin()
{
    // A painter that failed to start stays inactive, so the next call makes a new one and tries
    // again.
    if (m_painter && m_painter->isActive())
        return true;
    m_painter = std::make_unique<QPainter>();
    return m_painter->begin(m_printer.get());
}

bool PainterPrintingSurface::drawText(int x, int y, const QString& run)
{
    if (!begin())
        return false;
    const QFont font = currentFont();
    m_painter->setFont(font);
    const QFontMetricsF metrics(font, m_printer.get());
    const double dot = twipsPerDot();
    // QPainter places text by its baseline, so the ascent is added to make y the top of the line.
    m_painter->drawText(QPointF(x / dot, y / dot + metrics.ascent()), run);
    return true;
}

bool PainterPrintingSurface::newPage()
{
    return begin() && m_printer->newPage();
}

bool PainterPrintingSurface::endDocument()
{
    if (!begin())
        return false;
    return m_painter->end();
}

void PainterPrintingSurface::abortDocument()
{
    if (m_painter && m_painter->isActive()) {
        // Abort comes while the painter is still active, as ending it first would finish the job.
        m_printer->abort();
        m_painter->end();
    }
}
