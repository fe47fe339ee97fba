// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletdialogview.h"

#include "elementwidgets.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/bulletdialog.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>

using namespace ElementWidgets;

// Shows six bullet pictures, one of them marked, and a text box on top of a BulletDialog model.
// The view stores no mark of its own: an event filter on the pictures turns clicks and arrow keys
// into calls of the model's mark, and the model's changed signal runs refresh, which frames the
// marked picture. Pictures and text box are created before the first refresh, which needs them
// all.
BulletDialogView::BulletDialogView(BulletDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Bulletform");
    setWindowTitle("Colored Bullets");
    Dialogs::setDesignLook(this, BulletDialog::Width, BulletDialog::Height);
    // Without a primary screen the dialog keeps its default position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move((s->geometry().width() - width()) / 2, Twips::toPxY(BulletDialog::Top));

    label(this, "Label1", "Select the color", Twips::rect(120, 120, 2400, 255));
    const QStringList colours = BulletDialog::colours();
    for (int i = 0; i < 6; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(arrayName("Image1", i));
        image->setGeometry(Twips::rect(120 + i * 480, 420, 390, 390));
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(QIcon(QStringLiteral(":/bullets/%1.svg").arg(colours[i])).pixmap(Twips::toPxX(300)));
        image->setToolTip(colours[i]);
        // A label takes no focus by default, and without focus the filter would see no arrow keys.
        image->setFocusPolicy(Qt::ClickFocus);
        image->installEventFilter(this);
        m_images[i] = image;
    }
    label(this, "Label2", "Text ", Twips::rect(120, 930, 2400, 255));
    m_text = textBox(this, "Textinputbox", model.Textinputbox, Twips::rect(120, 1185, 4455, 735));
    okClose(this, "OKButton", Twips::rect(2280, 2040, 1095, 375), Twips::rect(3480, 2040, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
    connect(&model, &FormModel::changed, this, &BulletDialogView::refresh);
    refresh();
    m_text->setFocus();
}

void BulletDialogView::refresh()
{
    for (int i = 0; i < 6; ++i) {
        m_images[i]->setFrameShape(i == m_model.marked ? QFrame::Box : QFrame::NoFrame);
        m_images[i]->setLineWidth(1);
        // The marked picture is the one Tab reaches; the arrow keys move the mark.
        m_images[i]->setFocusPolicy(i == m_model.marked ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // The editor separates lines with "\n" and the model with "\r\n", so "a\nb" is compared as
    // "a\r\nb". Unconverted, a text of several lines would always seem changed and be set again.
    const QString shown = m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (shown != m_model.Textinputbox)
        setTextBox(m_text, m_model.Textinputbox);
}

bool BulletDialogView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int i = 0; i < 6; ++i)
            if (watched == m_images[i]) {
                m_model.mark(i);
                return true;
            }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Left and Up step back, Right and Down step forward; other keys give 0 and go on to the
        // base class.
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : key == Qt::Key_Right || key == Qt::Key_Down ? 1 : 0;
        for (int i = 0; i < 6; ++i)
            if (watched == m_images[i] && step != 0) {
                // The step starts from the model's mark, not from the focused picture, and stops
                // at the ends: Right at 5 gives 6, which is bound to 5.
                const int next = qBound(0, m_model.marked + step, 5);
                m_model.mark(next);
                // The focus follows the mark, so the next arrow key arrives at the picture that is
                // now marked.
                m_images[next]->setFocus();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape ends in the model's close, just as the Close button does.
void BulletDialogView::reject() { m_model.close(); }
