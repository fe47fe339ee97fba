// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagaidscommands.h"

#include "tagcommands.h"
#include "wrapwithtag.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/foldcontrol.h"
#include "interfaces/shell.h"

namespace {

// The folding of the active child's text box, when it folds at all.
void runFold(Session& session, void (FoldControl::*action)())
{
    // The cast gives null both when no child is active and when the text box doesn't implement
    // FoldControl; the command then does nothing, without the beep the tag commands give.
    if (auto* fold = dynamic_cast<FoldControl*>(session.shell().activeChildTextBox()))
        (fold->*action)();
}

} // namespace

void registerTagAidsCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    // The lambdas hold the session by reference, so it must outlive every call made through the
    // registry. The active text box is looked up at each run.
    c.add("mnuGoToMatchingTag", [&s] { TagCommands::runGoToMatchingTag(s); });
    c.add("mnuSelectElement", [&s] { TagCommands::runSelectElement(s); });
    c.add("mnuRemoveEnclosingTags", [&s] { TagCommands::runRemoveEnclosingTags(s); });
    c.add("mnuWrapWithTag", [&s] { WrapWithTag::run(s); });
    c.add("mnuToggleFold", [&s] { runFold(s, &FoldControl::toggleFold); });
    c.add("mnuFoldAll", [&s] { runFold(s, &FoldControl::foldAll); });
    c.add("mnuUnfoldAll", [&s] { runFold(s, &FoldControl::unfoldAll); });
}
