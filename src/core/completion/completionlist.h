// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "completioncontext.h"

#include <QString>
#include <QStringList>
#include <vector>

class HtmlData;

// One entry of the completion list: what it shows, what taking it writes in place of the
// typed prefix, and where the caret goes then.
struct CompletionItem {
    QString label;
    QString insert;
    int caretBack = 0; // the caret ends this many characters before the end of insert
    QString description;
    bool obsolete = false;
};

// What the list knows beyond the page's text before the caret.
struct CompletionExtras {
    QString innermostOpen;   // the element an end tag would close first, if known
    QStringList anchors;     // the page's NAME and ID values, for "#" links
    QStringList paths;       // files and folders (ending in "/") relative to the page's folder
};

// The entries for context, filtered by its prefix (any case), in the order shown.
std::vector<CompletionItem> completionItems(const CompletionContext& context, const HtmlData& data,
                                            const CompletionExtras& extras = {});
