// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodingfield.h"

#include "twips.h"

#include "app/controlstates.h"
#include "documents/documentsstate.h"

#include <QEvent>

namespace {

// The strip's own status text takes its left part; the field keeps clear of it.
constexpr int LeftTwips = 6795;
constexpr int MarginTwips = 60;

} // namespace

EncodingField::EncodingField(QWidget* strip, ControlStates& controls) : QLabel(strip), m_controls(controls)
{
    setObjectName(DocumentsState::EncodingField);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccessibleName(QStringLiteral("Encoding"));
    strip->installEventFilter(this);
    connect(&controls, &ControlStates::stateChanged, this, &EncodingField::show);
    show(objectName());
    follow();
}

bool EncodingField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        follow();
    return QLabel::eventFilter(watched, event);
}

void EncodingField::follow()
{
    const auto* strip = parentWidget();
    const QRect r = Twips::rect(LeftTwips, 30, 0, 225);
    setGeometry(r.x(), r.y(), std::max(0, strip->width() - r.x() - Twips::toPxX(MarginTwips)), r.height());
}

void EncodingField::show(const QString& name)
{
    if (name != objectName())
        return;
    setText(m_controls.caption(name));
    // The full text when the strip is too narrow for it.
    setToolTip(text());
}
