// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupviews.h"

#include "fontcolorview.h"
#include "fontformview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "markup/fontcolorform.h"
#include "markup/fontsizeform.h"

// Registers a factory for each font dialog under its form name, with the main window as parent;
// the casts are unchecked, so a name must always come with its matching model class.
void registerMarkupViews(FormViewRegistry& registry)
{
    registry.add("Fontform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new FontFormView(static_cast<FontSizeForm&>(m), &main);
    });
    registry.add("Fontcolor", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new FontColorView(static_cast<FontColorForm&>(m), &main);
    });
}
