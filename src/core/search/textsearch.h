#pragma once

#include <QString>
#include <Qt>

class EditBuffer;

// Finding text in a document without copying the whole of it: the text is read in chunks
// that overlap by the length of what is sought.
namespace TextSearch {

// The offset of the first occurrence of needle that begins at or after from, or -1.
// An empty needle is never found.
int find(const EditBuffer& text, const QString& needle, int from, Qt::CaseSensitivity cs,
         int chunkSize = 1 << 20);

// The text without its leading and trailing blanks (spaces only; tabs and line ends stay).
QString trimBlanks(const QString& text);

} // namespace TextSearch
