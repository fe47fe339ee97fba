#include "searchlook.h"

#include "app/dialogs.h"

#include <QLabel>
#include <QWidget>

namespace SearchLook {

void placeTopmost(QWidget* dialog, int widthTwips, int heightTwips, int leftPx, int topPx)
{
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Dialogs::setDesignLook(dialog, widthTwips, heightTwips, 8.25, true);
    dialog->move(leftPx, topPx);
}

void makeStatusLine(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    label->setPalette(pal);
}

} // namespace SearchLook
