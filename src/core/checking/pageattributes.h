// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <functional>

// The attributes of a page's start tags as the colouring lexer sees them, so the checks
// read a page the way the editor colours it (comments, scripts and styles hold no tags).
namespace PageAttributes {

struct Attribute {
    QByteArray tag;      // as written
    QByteArray name;     // as written
    QByteArray value;    // without its quotes; empty when the attribute has none
    qsizetype valueStart = 0;  // byte offset of the value (inside the quotes)
    bool hasValue = false;
};

// Calls `visit` for each attribute of each start tag, in text order.
void scan(const QByteArray& utf8, const std::function<void(const Attribute&)>& visit);

} // namespace PageAttributes
