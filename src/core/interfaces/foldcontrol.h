// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An edit control that folds its text by element. Folding only hides lines: the text, its
// offsets and every command's view of it stay as they are.
class FoldControl {
public:
    virtual ~FoldControl() = default;
    // Folds the element, comment or SCRIPT/STYLE block around the caret, or unfolds it.
    virtual void toggleFold() = 0;
    virtual void foldAll() = 0;
    virtual void unfoldAll() = 0;
};
