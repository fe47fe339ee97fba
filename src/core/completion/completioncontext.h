// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class EditBuffer;

// What the text just before the caret asks to be completed: a tag's name, an attribute of
// the tag the caret is in, an attribute's value, or a character reference. Found from the
// lexer's state at the caret, so nothing inside a comment, SCRIPT or STYLE text, or a
// declaration is completed.
struct CompletionContext {
    enum Kind { None, ElementName, EndTagName, AttributeName, AttributeValue, Entity };
    Kind kind = None;
    int replaceStart = 0; // document offset where the typed prefix begins
    QString prefix;       // what is typed of the name or value so far
    QString element;      // AttributeName, AttributeValue: the tag's name as written
    QString attribute;    // AttributeValue: the attribute's name as written
    QStringList present;  // AttributeName: the attributes the tag already has, lower case
    QChar quote;          // AttributeValue: the quote the value is written in, or none
    bool upperCase = true; // the case names are offered in
};

// The context at the end of `before`, the text just before the caret, which starts at
// document offset `offset`. Looks at no text beyond `before`.
CompletionContext completionContext(const QString& before, int offset);

// The context at the caret of buffer, from at most the last 64 KB before it.
CompletionContext completionContextAt(const EditBuffer& buffer, int caret);

// The element an end tag typed at `offset` would close first (as its start tag spells it),
// from the tags within 64 KB around it; "" when none is open there.
QString innermostOpenElement(const EditBuffer& buffer, int offset);
