#pragma once

class FormViewRegistry;

// Adds the views of this subsystem's forms to the registry.
void registerBuildersViews(FormViewRegistry& registry);
