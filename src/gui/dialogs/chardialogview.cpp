// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardialogview.h"

#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/chardialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>


// Shows the special characters as a grid in a list and passes the row the user picks to the model.
// A mouse click arrives through itemClicked, Enter or Space through the event filter; both end in
// the model's pick() with a row number, so the list must keep the order of CharDialog::entries().
// The Close button and reject() both go to the model's close(), and nothing here hides the window
// itself.
CharDialogView::CharDialogView(CharDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Charform");
    setWindowTitle("Special Characters");
    setModal(false);
    Dialogs::setDesignLook(this, CharDialog::Width, CharDialog::Height);

    m_list = new QListWidget(this);
    m_list->setObjectName("Charlist");
    m_list->setGeometry(Twips::rect(120, 120, CharDialog::Width - 240 - 90, 3240));
    QFont big = font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    m_list->setFont(big);
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_list->setPalette(pal);
    // Seven entries a row, as many rows as they need.
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->addItems(CharDialog::entries());
    // A current row from the start lets Enter or Space pick before any arrow key is pressed.
    m_list->setCurrentRow(0);
    m_list->installEventFilter(this);
    // Key presses reach the list, but the resize that matters is the viewport's, so the filter
    // watches both.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { m_model.pick(m_list->row(item)); });

    QPushButton* close = Dialogs::button(this, "Closeform", 0, "&Close", Twips::rect(CharDialog::Width - 1305, 3480, 1095, 375));
    close->setObjectName("Closeform");
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });
    m_list->setFocus();
}

bool CharDialogView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        // A viewport 351 pixels wide with 7 columns gives (351 - 1) / 7 = 50 a cell; the lower
        // bound of 1 covers a viewport without width.
        const int column = std::max(1, (m_list->viewport()->width() - 1) / CharDialog::Columns);
        m_list->setGridSize(QSize(column, m_list->fontMetrics().height() + 6));
    }
    // By keyboard, Enter or Space picks the current entry; the arrow keys only move.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && m_list->currentRow() >= 0) {
            m_model.pick(m_list->currentRow());
            // Ends the key here, so Enter does not go on to press a button of the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CharDialogView::reject() { m_model.close(); }
