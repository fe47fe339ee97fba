// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbarstrip.h"

#include "toolbarimage.h"
#include "twips.h"

#include "app/controlname.h"
#include "app/toolbarlayout.h"

#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds the toolbar strip from picture buttons, captioned push buttons that start hidden, a line
// edit and two timers. Positions come from a layout computed once, in the constructor, from the
// screen width in twips. Children's clicks and hovers leave as the strip's own signals with the
// child's index: images connect signal to signal, while push button hovers are picked up in
// eventFilter. The timers only get their intervals here and are not started.
QPixmap picture(int index, bool pressed, const QSize& size)
{
    // The index is padded to two digits: 3 gives 03.svg, or 03-pressed.svg for the pressed
    // picture.
    const QString file = QStringLiteral(":/icons/toolbar/%1%2.svg").arg(index, 2, 10, QLatin1Char('0'))
                             .arg(pressed ? QStringLiteral("-pressed") : QString());
    return QIcon(file).pixmap(size);
}

} // namespace

ToolbarStrip::ToolbarStrip(int screenWidthTwips, QWidget* parent)
    : QWidget(parent), m_layout(computeToolbarLayout(screenWidthTwips)), m_utility(new QLineEdit(this)), m_timer1(new QTimer(this)), m_timer2(new QTimer(this))
{
    setObjectName("Picture1");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setMouseTracking(true);
    setFixedHeight(Twips::toPxY(ToolbarLayout::StripHeight));

    const ToolbarLayout& layout = m_layout;
    for (int i = 0; i < ToolbarLayout::ImageCount; ++i) {
        const QRect r = Twips::rect(layout.imageLeft[i], ToolbarLayout::ImageTop, layout.imageWidth[i],
                                    ToolbarLayout::ImageHeight);
        auto* img = new ToolbarImage(i, picture(i, false, r.size()), picture(i, true, r.size()), this);
        img->setObjectName(arrayName("Thebutton", i));
        img->setGeometry(r);
        connect(img, &ToolbarImage::clicked, this, &ToolbarStrip::imageClicked);
        connect(img, &ToolbarImage::hovered, this, &ToolbarStrip::imageHovered);
        m_images[i] = img;
    }
    // Indexed by the loop below, so it needs at least QuickTagCount entries, in button order.
    static const char* const captions[] = {"C", "B", "I", "E", "H1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < ToolbarLayout::QuickTagCount; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(arrayName("Thebutton2", i));
        b->setGeometry(Twips::rect(layout.quickTagLeft[i], ToolbarLayout::QuickTagTop, layout.quickTagWidth[i],
                                   ToolbarLayout::QuickTagHeight));
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setBold(true);
        // Index 2 is the button captioned I.
        f.setItalic(i == 2);
        b->setFont(f);
        b->setMouseTracking(true);
        // A button ignores moves while it is not pressed; passed on to the strip, they
        // would hide the button's own tooltip at once.
        b->setAttribute(Qt::WA_NoMousePropagation);
        b->installEventFilter(this);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { emit quickTagClicked(i); });
        m_quickTags[i] = b;
    }
    // Below the strip's visible height: it only ever takes the focus for a moment.
    m_utility->setObjectName("Utility");
    m_utility->setGeometry(Twips::rect(180, 1350, 1000, 285));
    m_timer1->setObjectName("Timer1");
    m_timer1->setInterval(600);
    m_timer2->setObjectName("Timer2");
    m_timer2->setInterval(6000);
}

// Reached only over bare strip: images accept their own moves, and the quick tag buttons do not
// propagate theirs.
void ToolbarStrip::mouseMoveEvent(QMouseEvent*)
{
    emit stripHovered();
}

bool ToolbarStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Enter reports the button as soon as the pointer arrives, even if no move follows.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < ToolbarLayout::QuickTagCount; ++i)
            if (watched == m_quickTags[i])
                emit quickTagHovered(i);
    }
    // The base filter returns false, so the button still handles the event itself.
    return QWidget::eventFilter(watched, event);
}
