#include "markupviews.h"

#include "app/formviewregistry.h"

void registerMarkupViews(FormViewRegistry& registry)
{
    (void)registry;
}
