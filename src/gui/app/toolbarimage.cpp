// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbarimage.h"

#include <QMouseEvent>

// Swaps a label between two pictures and reports clicks and hovers by index. A release leaves the
// pressed picture up, so going back to the normal one is up to whoever calls showNormalPicture.
ToolbarImage::ToolbarImage(int index, const QPixmap& normal, const QPixmap& pressed, QWidget* parent)
    : QLabel(parent), m_index(index), m_normal(normal), m_pressed(pressed)
{
    setMouseTracking(true);
    setScaledContents(true);
    showNormalPicture();
}

void ToolbarImage::showNormalPicture()
{
    m_showsPressed = false;
    setPixmap(m_normal);
}

void ToolbarImage::showPressedPicture()
{
    m_showsPressed = true;
    setPixmap(m_pressed);
}

void ToolbarImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        showPressedPicture();
    event->accept();
}

void ToolbarImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps sending mouse events to the pressed widget, so a release can arrive from outside
    // rect().
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    event->accept();
}

void ToolbarImage::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(m_index);
    event->accept();
}
