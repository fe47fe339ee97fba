// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaintextlabels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

// Filters the events of the whole application for as long as it lives, switching labels still on
// automatic format to plain text when they are polished.
PlainTextLabels::PlainTextLabels(QObject* parent) : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

PlainTextLabels::~PlainTextLabels()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool PlainTextLabels::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish)
        if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    // Not consumed, so the label still gets its Polish event.
    return false;
}
