#include "formviewregistry.h"

#include "builders/buildersviews.h"
#include "dialogs/dialogsviews.h"
#include "documents/documentsviews.h"
#include "external/externalviews.h"
#include "markup/markupviews.h"
#include "search/searchviews.h"

void registerAllViews(FormViewRegistry& registry)
{
    registerDocumentsViews(registry);
    registerMarkupViews(registry);
    registerDialogsViews(registry);
    registerBuildersViews(registry);
    registerSearchViews(registry);
    registerExternalViews(registry);
}
