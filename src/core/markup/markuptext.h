#pragma once

#include <QString>

namespace MarkupText {
inline const QString CrLf = QStringLiteral("\r\n");

// The text without its leading and trailing space characters; line ends and tabs stay.
QString trimSpaces(const QString& text);
} // namespace MarkupText
