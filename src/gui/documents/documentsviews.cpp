#include "documentsviews.h"

#include "titledialogview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "documents/newdocument.h"

void registerDocumentsViews(FormViewRegistry& registry)
{
    registry.add("Inputform2", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new TitleDialogView(static_cast<TitleDialog&>(m), &main);
    });
}
