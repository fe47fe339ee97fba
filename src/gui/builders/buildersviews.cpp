// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildersviews.h"

#include "framesdesignerview.h"
#include "mailtoformview.h"
#include "tableformview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "builders/framesdesigner.h"
#include "builders/mailtoform.h"
#include "builders/tablebuilder.h"

// Registers one factory per form name, each building the view for that form's model with the main
// window as parent. The casts are unchecked, so a name must be paired with the very model class
// its lambda expects.
void registerBuildersViews(FormViewRegistry& registry)
{
    registry.add("Tableform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new TableformView(static_cast<TableBuilder&>(m), &main);
    });
    registry.add("Frameform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new FramesDesignerView(static_cast<FramesDesigner&>(m), &main);
    });
    registry.add("Mailtoform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new MailtoFormView(static_cast<MailtoForm&>(m), &main);
    });
}
