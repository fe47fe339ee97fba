#pragma once

#include <QString>

// Text rules of search and replace.
namespace TextSearch {

// The text without its leading and trailing blanks (spaces only; tabs and line ends stay).
QString trimBlanks(const QString& text);

} // namespace TextSearch
