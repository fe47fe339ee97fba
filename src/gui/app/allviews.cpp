// SPDX-License-Identifier: GPL-3.0-or-later
#include "formviewregistry.h"
#include "preferencesview.h"

#include "app/mainwindow.h"
#include "app/preferencesform.h"

#include "builders/buildersviews.h"
#include "dialogs/dialogsviews.h"
#include "documents/documentsviews.h"
#include "external/externalviews.h"
#include "markup/markupviews.h"
#include "search/searchviews.h"

// Fills the registry with the form views: each area's own function adds its views, and the
// preferences view is added here directly.
void registerAllViews(FormViewRegistry& registry)
{
    registerDocumentsViews(registry);
    registerMarkupViews(registry);
    registerDialogsViews(registry);
    registerBuildersViews(registry);
    registerSearchViews(registry);
    registerExternalViews(registry);
    // The cast is unchecked, so the model passed for this name must be a PreferencesForm.
    registry.add("Preferencesform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new PreferencesView(static_cast<PreferencesForm&>(m), &main);
    });
}
