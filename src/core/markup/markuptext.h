#pragma once

#include <QString>

namespace MarkupText {
inline const QString CrLf = QStringLiteral("\r\n");
} // namespace MarkupText
