#include "buildersviews.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "builders/tablebuilder.h"
#include "tableformview.h"

void registerBuildersViews(FormViewRegistry& registry)
{
    registry.add("Tableform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new TableformView(static_cast<TableBuilder&>(m), &main);
    });
}
