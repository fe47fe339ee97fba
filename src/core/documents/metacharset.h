// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The charset a page declares in its first bytes, as browsers look for it before reading a
// page: `<meta charset=...>` or `<meta http-equiv="Content-Type" content="...; charset=...">`
// within the first 1024 bytes, comments skipped. The label as written (unquoted), or empty.
namespace MetaCharset {

constexpr qsizetype ScanBytes = 1024;

QByteArray find(QByteArrayView head);

} // namespace MetaCharset
