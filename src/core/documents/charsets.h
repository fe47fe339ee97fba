// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The encodings Tagloom reads and writes, by the names users and pages give them.
namespace Charsets {

struct Listed {
    QString label; // as the menus show it: "UTF-16 LE", "Windows-1250", "Shift_JIS"
    FileFormat format;
};

// Every encoding of Reopen with Encoding and Save with Encoding, in menu order.
const std::vector<Listed>& listed();

// The encoding a charset label names (a page's meta charset, a detector's answer), as
// browsers read labels: "latin1" and "iso-8859-1" are Windows-1252, "sjis" is Shift_JIS.
// Case and surrounding blanks do not count; nullopt for a label Tagloom does not know.
std::optional<FileFormat> formatForLabel(QByteArray label);

// How the status field names a format: "UTF-8 with BOM", "UTF-16 BE", "Windows-1252".
QString displayName(const FileFormat& format);

// The name of a format's encoding on the web and in the recovery journal: "utf-8",
// "windows-1252", "Shift_JIS".
QByteArray charsetName(const FileFormat& format);
// The format of a name charsetName gives (line ends and mark are not part of it).
std::optional<FileFormat> formatForCharsetName(const QByteArray& name);

// Whether two formats are the same encoding (the mark and line ends aside).
bool sameEncoding(const FileFormat& a, const FileFormat& b);

} // namespace Charsets
