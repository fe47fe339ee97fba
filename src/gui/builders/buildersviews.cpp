#include "buildersviews.h"

#include "app/formviewregistry.h"

void registerBuildersViews(FormViewRegistry& registry)
{
    (void)registry;
}
