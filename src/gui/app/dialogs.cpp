// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "twips.h"

#include "app/controlname.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace Dialogs {

// Gives forms a shared look and place, and builds buttons for control arrays. setDesignLook sets
// font, colours, fixed size and window flags, then hands over to centreOnScreen, which reads the
// form's pixel size and so must come after the sizing.
void setDesignLook(QWidget* form, int widthTwips, int heightTwips, double fontPoints, bool bold, bool grey)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(fontPoints);
    f.setBold(bold);
    form->setFont(f);
    if (grey) {
        form->setAutoFillBackground(true);
        QPalette pal = form->palette();
        pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        pal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        form->setPalette(pal);
    }
    form->setFixedSize(Twips::toPxX(widthTwips), Twips::toPxY(heightTwips));
    // A fixed dialog border: title and close box, no minimize or maximize button.
    form->setWindowFlags((form->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    centreOnScreen(form);
}

void centreOnScreen(QWidget* form)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen the form keeps its position.
    if (!s)
        return;
    // On a 1920 by 1080 screen a 400 by 300 form lands at 760, 390.
    const QRect screen = s->geometry();
    form->move((screen.width() - form->width()) / 2, (screen.height() - form->height()) / 2);
}

QPushButton* button(QWidget* parent, const QString& name, int index, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(arrayName(name, index));
    b->setGeometry(geometry);
    // Inside a dialog, Enter would otherwise press an auto-default button that has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace Dialogs
