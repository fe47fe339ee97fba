// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace MarkupText {
inline const QString CrLf = QStringLiteral("\r\n");
} // namespace MarkupText
