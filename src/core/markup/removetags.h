// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

struct RemoveTagsResult {
    QString text;
    int removed = 0;       // tags cut out
    bool tooLarge = false; // the limit was reached (any further tags are still in text)
};

// At most this many tags go in one run.
inline constexpr int RemoveTagsLimit = 999;

// Cuts every tag (a "<" through the next ">", line ends included) out of the text, left to
// right, up to RemoveTagsLimit of them. A ">" before any "<" stays; a "<" without a later
// ">" stops the work and stays with everything behind it. One pass over the text.
RemoveTagsResult removeTags(const QString& text, int limit = RemoveTagsLimit);

// Format > Remove Tags and Edit > Remove Tags: the selection test, the refusal of text with
// "<!", the tags cut out of the selection, and the active document marked modified.
void runRemoveTagsCommand(Session& session);
