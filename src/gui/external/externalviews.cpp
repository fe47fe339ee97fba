#include "externalviews.h"

#include "app/formviewregistry.h"

void registerExternalViews(FormViewRegistry& registry)
{
    (void)registry;
}
