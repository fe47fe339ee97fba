#include "dialogsviews.h"

#include "app/formviewregistry.h"

void registerDialogsViews(FormViewRegistry& registry)
{
    (void)registry;
}
