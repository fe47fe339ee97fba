#include "searchviews.h"

#include "app/formviewregistry.h"

void registerSearchViews(FormViewRegistry& registry)
{
    (void)registry;
}
