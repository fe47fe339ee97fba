// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicdialogview.h"

#include "elementwidgets.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/graphicdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace ElementWidgets;

// Edits flow from the controls straight into the model's fields; the model's changed() signal
// brings values the other way through refresh().
GraphicDialogView::GraphicDialogView(GraphicDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Graphicform");
    setWindowTitle("Graphics");
    Dialogs::setDesignLook(this, GraphicDialog::Width, GraphicDialog::Height);

    struct Place {
        int entry;
        const char* caption;
        QRect labelRect, boxRect;
    };
    // Both columns together end where a full-width box does: 2880 + 2535 = 120 + 5295 = 5415.
    const int left = 120, right = 2880, half = 2535, full = 5295;
    // The first value is the index into the model's Entry and into m_entries, while the rows
    // follow the form from top to bottom, so 6 stands before 4 and 5. Label numbers are one
    // higher: entry 6 gets 7, and the alignment's Label8 follows.
    const Place places[] = {
        {0, "Image Source", Twips::rect(left, 120, 3000, 255), Twips::rect(left, 375, 3975, 315)},
        {1, "Alternate Description", Twips::rect(left, 780, 3000, 255), Twips::rect(left, 1035, full, 315)},
        {2, "Width (pixels)", Twips::rect(left, 1440, half, 255), Twips::rect(left, 1695, half, 315)},
        {3, "Height (pixels)", Twips::rect(right, 1440, half, 255), Twips::rect(right, 1695, half, 315)},
        {6, "Border Width (pixels)", Twips::rect(left, 2100, half, 255), Twips::rect(left, 2355, half, 315)},
        {4, "HSpace (horizontal)", Twips::rect(left, 2760, half, 255), Twips::rect(left, 3015, half, 315)},
        {5, "VSpace (vertical)", Twips::rect(right, 2760, half, 255), Twips::rect(right, 3015, half, 315)},
    };
    for (const Place& p : places) {
        label(this, arrayName("Label", p.entry + 1), p.caption, p.labelRect);
        QLineEdit* e = lineEdit(this, arrayName("Entry", p.entry), model.Entry[p.entry], p.boxRect);
        // Copied for the lambda, since the filter outlives this loop and p does not.
        const int index = p.entry;
        new KeyFilter(e, [index](QChar c) { return GraphicDialog::acceptsKey(index, c); });
        m_entries[p.entry] = e;
    }
    QPushButton* browse = Dialogs::button(this, "Command1", 0, "&Browse", Twips::rect(4200, 345, 1215, 375));
    browse->setObjectName("Command1");
    connect(browse, &QPushButton::clicked, this, [this] { m_model.browse(); });
    label(this, "Label8", "Text Alignment", Twips::rect(right, 2100, half, 255));
    m_alignment = dropDown(this, "Alignmentlist", GraphicDialog::alignments(), model.Alignmentlist,
                           Twips::rect(right, 2355, half, 315));
    m_centered = checkBox(this, "Centeredbox", "Centered Picture/Text", model.Centeredbox, Twips::rect(left, 3480, 2600, 315));
    const auto [okButton, closeButton] =
        okClose(this, "OKButton", Twips::rect(3000, 3960, 1095, 375), Twips::rect(4320, 3960, 1095, 375),
                [this] { m_model.ok(); }, [this] { m_model.close(); });
    // Tab walks the form as it reads, left to right and down: Browse beside the source, the
    // alignment beside the border width.
    QWidget* const order[] = {m_entries[0], browse,        m_entries[1], m_entries[2], m_entries[3], m_entries[6],
                              m_alignment,  m_entries[4], m_entries[5], m_centered,   okButton,     closeButton};
    // setTabOrder() links two controls at a time, so the twelve controls take eleven calls, run
    // from first to last to form one chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(&model, &FormModel::changed, this, &GraphicDialogView::refresh);
    // The model names the box to focus by its entry index; anything outside 0 to 6 is ignored.
    connect(&model, &GraphicDialog::focusEntry, this, [this](int i) {
        if (i >= 0 && i < 7)
            m_entries[i]->setFocus();
    });
}

// Each control set here may fire its own handler, which just writes the value back into the field
// it came from.
void GraphicDialogView::refresh()
{
    // setText() moves the caret to the end even when the text is equal, so a box that already
    // matches is left alone and typing in it is not disturbed.
    for (int i = 0; i < 7; ++i)
        if (m_entries[i]->text() != m_model.Entry[i])
            m_entries[i]->setText(m_model.Entry[i]);
    m_alignment->setCurrentIndex(m_model.Alignmentlist);
    m_centered->setChecked(m_model.Centeredbox);
}

// Runs at every show, so a dialog that was hidden starts from the model's present values, with the
// focus back on the image source.
void GraphicDialogView::showEvent(QShowEvent* event)
{
    refresh();
    m_entries[0]->setFocus();
    QDialog::showEvent(event);
}

void GraphicDialogView::reject() { m_model.close(); }
