#include "searchlook.h"

#include "app/dialogs.h"

#include <QLabel>
#include <QWidget>

namespace SearchLook {

void placeTopmost(QWidget* dialog, int widthTwips, int heightTwips, int leftPx, int topPx)
{
    Dialogs::setDesignLook(dialog, widthTwips, heightTwips, 8.25, true);
    // A fixed dialog border: a title and a close box, no minimize or maximize button.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint);
    dialog->move(leftPx, topPx);
}

void makeStatusLine(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    label->setPalette(pal);
}

} // namespace SearchLook
