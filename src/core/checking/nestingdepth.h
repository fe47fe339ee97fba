// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// How deep a page's elements nest, estimated from above: an end tag closes only the element
// on top, and only a paragraph, list item, cell or row on top is closed by its next sibling.
// A validator that recurses once per open element (libtidy does) crashes on a page that nests
// deeply enough, so such a page is not handed to it.
namespace NestingDepth {

// The byte offset of the start tag where more than `limit` elements are open, or -1.
qsizetype firstTooDeep(const QByteArray& utf8, int limit);

} // namespace NestingDepth
