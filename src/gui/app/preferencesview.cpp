// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferencesview.h"

#include "dialogs.h"

#include "app/preferencesform.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the model's entries as check boxes and keeps both in step: a toggled box writes to the
// model's checked list at its own index, and the model's changed signal makes refresh copy the
// list back. The buttons only call the model's okButton, with 0 for OK and 1 for Close.
PreferencesView::PreferencesView(PreferencesForm& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Preferencesform");
    setWindowTitle("Preferences");
    auto* layout = new QVBoxLayout(this);
    const auto& entries = PreferencesForm::entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* box = new QCheckBox(PreferencesForm::captionOf(entries[i]), this);
        box->setObjectName(entries[i].key + QStringLiteral("check"));
        layout->addWidget(box);
        m_boxes.push_back(box);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < m_model.checked.size())
                m_model.checked[i] = on;
        });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Dialogs::button(this, "OKbutton", 0, "&OK", {});
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "&Close", {});
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { m_model.okButton(0); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.okButton(1); });
    connect(&m_model, &FormModel::changed, this, &PreferencesView::refresh);
    // Fills the boxes for the first time, as the changed signal reports later changes only.
    refresh();
    Dialogs::centreOnScreen(this);
}

void PreferencesView::refresh()
{
    // Stops at the shorter list. setChecked emits toggled only when a box really changes, and that
    // writes back the value just read, so no loop arises.
    for (size_t i = 0; i < m_boxes.size() && i < m_model.checked.size(); ++i)
        m_boxes[i]->setChecked(m_model.checked[i]);
}

// QDialog::reject is not called, so Esc does not hide the dialog by itself; the model handles it
// as a click on Close.
void PreferencesView::reject() { m_model.okButton(1); }
