// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoveryformview.h"

#include "app/dialogs.h"
#include "documents/startuprecovery.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Lists the model's rows and passes the user's answer back to the model. The rows are read once,
// here, so a later change to them does not show. The buttons call the model directly, and the
// button box's own accepted and rejected signals are left unconnected.
RecoveryFormView::RecoveryFormView(RecoveryForm& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_list(new QTreeWidget(this))
{
    setObjectName("Recoveryform");
    setWindowTitle(RecoveryForm::Title);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(RecoveryForm::Prompt, this);
    prompt->setObjectName("Prompt");
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    m_list->setObjectName("EntryList");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHeaderLabels(
        {QStringLiteral("Document"), QStringLiteral("File"), QStringLiteral("Last changed"), QStringLiteral("Size")});
    for (const RecoveryForm::Row& r : model.rows) {
        // An entry with an empty file name gets a placeholder in the File column, while its
        // tooltip stays empty.
        auto* item = new QTreeWidgetItem(
            m_list, {r.caption, r.file.isEmpty() ? QStringLiteral("(not saved yet)") : r.file, r.changed, r.size});
        item->setToolTip(1, r.file);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A tree's last column takes the spare width by default; with that off, the File column gets
    // it, since paths are the longest texts.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The widths come from the contents, so this runs after the rows are added.
    for (int c : {0, 2, 3})
        m_list->resizeColumnToContents(c);
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* recover = buttons->addButton(QStringLiteral("&Recover All"), QDialogButtonBox::AcceptRole);
    QPushButton* discard = buttons->addButton(QStringLiteral("&Discard All"), QDialogButtonBox::DestructiveRole);
    QPushButton* later = buttons->addButton(QStringLiteral("&Later"), QDialogButtonBox::RejectRole);
    recover->setObjectName("RecoverAllButton");
    discard->setObjectName("DiscardAllButton");
    later->setObjectName("LaterButton");
    recover->setDefault(true);
    connect(recover, &QPushButton::clicked, this, [this] { m_model.recoverAll(); });
    connect(discard, &QPushButton::clicked, this, [this] { m_model.discardAll(); });
    connect(later, &QPushButton::clicked, this, [this] { m_model.later(); });
    layout->addWidget(buttons);
    resize(720, 320);
    // On the screen, not on the main window, which may not be maximized yet at start-up.
    Dialogs::centreOnScreen(this);
    recover->setFocus();
}

void RecoveryFormView::reject()
{
    // The base class is not called, so Escape does not hide the dialog by itself; it takes the
    // same path as the Later button.
    m_model.later();
}
