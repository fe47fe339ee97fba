// SPDX-License-Identifier: GPL-3.0-or-later
#include "tooltipstrip.h"

#include "twips.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

// Paints a slogan in a grey strip of fixed height and lays one child label over it as the tooltip,
// hidden until showTooltip turns it on. textWidthTwips measures a text in the same unit that
// showTooltip takes, and pixels come in only when the geometry is set. Mouse moves over the strip
// and over the label both end in hovered(), the label's by way of the event filter.
TooltipStrip::TooltipStrip(const QString& slogan, int screenWidthPx, QWidget* parent)
    : QWidget(parent), m_slogan(slogan), m_screenWidthPx(screenWidthPx), m_yellowbox(new QLabel(this))
{
    setObjectName("Picture2");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setMouseTracking(true);
    setFixedHeight(Twips::toPxY(300));

    m_yellowbox->setObjectName("Yellowbox");
    m_yellowbox->setTextFormat(Qt::PlainText);  // "Insert Break <BR>" shows its tag
    m_yellowbox->setGeometry(Twips::rect(420, 15, 1815, 240));
    m_yellowbox->setAlignment(Qt::AlignCenter);
    m_yellowbox->setFrameShape(QFrame::Box);
    m_yellowbox->setLineWidth(1);
    m_yellowbox->setAutoFillBackground(true);
    QPalette yp = m_yellowbox->palette();
    yp.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    yp.setColor(QPalette::WindowText, Qt::black);
    m_yellowbox->setPalette(yp);
    m_yellowbox->setMouseTracking(true);
    m_yellowbox->installEventFilter(this);
    m_yellowbox->hide();
}

int TooltipStrip::sloganLeft() const
{
    // A 300-pixel slogan on a 1920-pixel screen starts at (1920 - 300) / 2 = 810. A slogan wider
    // than the screen gives a negative start and overhangs both sides equally.
    return (m_screenWidthPx - fontMetrics().horizontalAdvance(m_slogan)) / 2;
}

int TooltipStrip::textWidthTwips(const QString& text) const
{
    return Twips::fromPxX(fontMetrics().horizontalAdvance(text));
}

void TooltipStrip::showTooltip(bool visible, int leftTwips, int widthTwips, const QString& caption)
{
    m_yellowbox->setText(caption);
    // Top and height stay fixed; only the left edge and the width follow the arguments.
    m_yellowbox->setGeometry(Twips::rect(leftTwips, 15, std::max(widthTwips, 1), 240));
    m_yellowbox->setVisible(visible);
}

void TooltipStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // drawText places the baseline, so the ascent is added to the top margin.
    const int y = Twips::toPxY(30) + fontMetrics().ascent();
    p.drawText(QPoint(sloganLeft(), y), m_slogan);
}

void TooltipStrip::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

bool TooltipStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_yellowbox && event->type() == QEvent::MouseMove)
        emit hovered();
    return QWidget::eventFilter(watched, event);
}
