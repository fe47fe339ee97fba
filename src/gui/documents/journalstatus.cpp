// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalstatus.h"

#include "journalkeeper.h"

#include "documents/journalcadence.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

// Puts the journal's status texts into a label and keeps that label as wide as its strip allows.
// Texts given directly and texts from the keeper's signals both pass through show, which refits
// the label; the event filter refits it when the strip is resized. The label is also the QObject
// parent, so it must not be null.
JournalStatus::JournalStatus(QLabel* label) : QObject(label), m_label(label), m_minimumWidth(label->width())
{
    if (QWidget* strip = m_label->parentWidget())
        strip->installEventFilter(this);
    fitToStrip();
}

void JournalStatus::showUnavailable(const QString& reason)
{
    show(JournalCadence::unavailableStatus(reason));
}

void JournalStatus::follow(JournalKeeper& keeper)
{
    connect(&keeper, &JournalKeeper::stepFailed, this,
            [this](const QString& why, int retryMs) { show(JournalCadence::failedWriteStatus(why, retryMs)); });
    connect(&keeper, &JournalKeeper::writesWorkAgain, this, [this] { show(JournalCadence::recoveredStatus()); });
}

bool JournalStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label->parentWidget() && event->type() == QEvent::Resize)
        fitToStrip();
    return QObject::eventFilter(watched, event);
}

void JournalStatus::show(const QString& text)
{
    m_label->setText(text);
    m_label->setToolTip(text);
    fitToStrip();
}

void JournalStatus::fitToStrip()
{
    const QWidget* strip = m_label->parentWidget();
    if (!strip)
        return;
    // As wide as the strip leaves beside its left margin, and never narrower than laid out.
    const int left = m_label->x();
    // The widest wins: at x 4 in a strip of 600, the label gets 592, but a text that needs 700
    // gets 700.
    const int width = std::max({m_minimumWidth, strip->width() - 2 * left, m_label->sizeHint().width()});
    m_label->resize(width, m_label->height());
}
