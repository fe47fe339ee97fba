// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FormViewRegistry;

// Adds the views of this subsystem's forms to the registry.
void registerDialogsViews(FormViewRegistry& registry);
