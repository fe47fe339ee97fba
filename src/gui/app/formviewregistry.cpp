// SPDX-License-Identifier: GPL-3.0-or-later
#include "formviewregistry.h"

#include "interfaces/formmodel.h"

// Builds a form's view through the factory registered under its name; an unknown name gives null.
QWidget* FormViewRegistry::make(FormModel& model, MainWindow& main) const
{
    auto it = m_factories.constFind(model.formName());
    return it == m_factories.constEnd() ? nullptr : (*it)(model, main);
}
