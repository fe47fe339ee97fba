// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruledialogview.h"

#include "elementwidgets.h"

#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/ruledialog.h"

#include <QComboBox>
#include <QLineEdit>

using namespace ElementWidgets;

namespace {

// An editable combo box that writes its text into target.
QComboBox* editableCombo(QWidget* parent, const QString& name, const QStringList& entries, QString& target,
                         const QRect& twips)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(twips);
    c->setEditable(true);
    // Without this, Enter would add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(entries);
    // Selects the matching entry first, because setCurrentText() on an editable combo changes only
    // the text and would leave the index on the first entry. Text that is not in the list is still
    // shown.
    if (entries.contains(target))
        c->setCurrentIndex(int(entries.indexOf(target)));
    c->setCurrentText(target);
    // Connected last: addItems() puts the first entry into the text, which would otherwise
    // overwrite target before it was read.
    QObject::connect(c, &QComboBox::currentTextChanged, c, [&target](const QString& t) { target = t; });
    return c;
}

} // namespace

// The size is bound by its index, while width and alignment are bound as text and can hold values
// outside their lists.
RuleDialogView::RuleDialogView(RuleDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Ruleform");
    setWindowTitle("Horizontal Rule");
    Dialogs::setDesignLook(this, RuleDialog::Width, RuleDialog::Height);

    label(this, "Label1", "Size (thicknes)", Twips::rect(120, 120, 2400, 255));
    QComboBox* size = dropDown(this, "list1", RuleDialog::thicknesses(), model.list1, Twips::rect(120, 390, 2400, 315));
    checkBox(this, "Shadecheck", "No shade", model.Shadecheck, Twips::rect(2760, 420, 1455, 255));
    label(this, "Label4", "Width ", Twips::rect(120, 870, 1900, 255));
    QComboBox* width = editableCombo(this, "widthbox", RuleDialog::widths(), model.widthbox, Twips::rect(120, 1140, 1900, 315));
    // The line edit exists only because editableCombo() made the combo editable; the filter then
    // watches the combo as well.
    new KeyFilter(width->lineEdit(), &RuleDialog::acceptsWidthKey);
    label(this, "Label3", "Align", Twips::rect(2160, 870, 2055, 255));
    editableCombo(this, "List3", RuleDialog::alignments(), model.List3, Twips::rect(2160, 1140, 2055, 315));
    okClose(this, "OKbutton", Twips::rect(1920, 1860, 1095, 375), Twips::rect(3120, 1860, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
    size->setFocus();
}

// Escape ends in the model's close(), like the Close button.
void RuleDialogView::reject() { m_model.close(); }
