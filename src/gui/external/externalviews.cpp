// SPDX-License-Identifier: GPL-3.0-or-later
#include "externalviews.h"

#include "browserformview.h"
#include "spellformview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "external/browserform.h"
#include "external/spellingdialog.h"

// Maps form names to functions that build their views as children of the main window. The casts
// are unchecked, so a name must be used with its own model type.
void registerExternalViews(FormViewRegistry& registry)
{
    registry.add("Browserform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new BrowserformView(static_cast<Browserform&>(m), &main);
    });
    registry.add("Spellform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new SpellformView(static_cast<SpellingDialog&>(m), &main);
    });
}
