// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentsviews.h"

#include "recoveryformview.h"
#include "titledialogview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "documents/newdocument.h"
#include "documents/startuprecovery.h"

// Tells the registry how to build the title and recovery views; each factory casts the model
// unchecked to the type its form name implies and makes the main window the view's parent.
void registerDocumentsViews(FormViewRegistry& registry)
{
    registry.add("Inputform2", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new TitleDialogView(static_cast<TitleDialog&>(m), &main);
    });
    registry.add("Recoveryform", [](FormModel& m, MainWindow& main) -> QWidget* {
        return new RecoveryFormView(static_cast<RecoveryForm&>(m), &main);
    });
}
