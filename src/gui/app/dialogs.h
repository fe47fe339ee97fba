// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// The look the forms share: a fixed size in twips, centred on the screen, the light grey
// background and the design font.
namespace Dialogs {
void setDesignLook(QWidget* form, int widthTwips, int heightTwips, double fontPoints = 8.25, bool bold = true,
                   bool grey = true);
// Centres a form on the screen (top = (screen height - height) / 2, likewise left).
void centreOnScreen(QWidget* form);
// A command button of a control array: objectName "name(index)".
QPushButton* button(QWidget* parent, const QString& name, int index, const QString& caption, const QRect& geometry);
} // namespace Dialogs
