// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class Session;

// One selection-wrapping command of the Format menu: its menu entry, the texts put before
// and after the selection, and whether they stand on lines of their own.
struct WrapRow {
    enum Layout { Inline, Block };
    QString entry;
    QString opening;
    QString closing;
    Layout layout = Inline;
};

// The fourteen wrapping commands, in menu order.
const std::vector<WrapRow>& wrapRows();

// The command: the active child's text box must hold a selection (SelectionRequired);
// it is replaced by its wrapped form, the caret behind it. The modified flag is not touched.
void runWrapCommand(Session& session, const WrapRow& row);
