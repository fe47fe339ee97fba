#include "buildersviews.h"

#include "framesdesignerview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "builders/framesdesigner.h"

void registerBuildersViews(FormViewRegistry& registry)
{
    registry.add("Frameform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new FramesDesignerView(static_cast<FramesDesigner&>(m), &main);
    });
}
