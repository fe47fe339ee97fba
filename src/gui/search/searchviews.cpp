// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchviews.h"

#include "replacedialogview.h"
#include "searchdialogview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "search/replacedialog.h"
#include "search/searchdialog.h"

// Registers a factory for each search dialog under its form name, with the main window as parent;
// the casts are unchecked, so the registry must pass the model class that fits the name.
void registerSearchViews(FormViewRegistry& registry)
{
    registry.add("Searchform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new SearchDialogView(static_cast<SearchDialog&>(m), &main);
    });
    registry.add("Replaceform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new ReplaceDialogView(static_cast<ReplaceDialog&>(m), &main);
    });
}
