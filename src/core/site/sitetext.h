// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/documentcodec.h"

#include <QByteArray>

// How site work reads a file's bytes as text and writes text back: the one place that knows
// the document codec, so a richer decoder serves Find in Files, Replace in Files and the link
// check alike.
namespace SiteText {

DecodedText decode(const QByteArray& bytes);
EncodedText encode(const QString& text, const FileFormat& format);

// A file with a NUL byte in its first 8 KB is taken for binary (pictures, archives), as grep does.
bool looksBinary(const QByteArray& bytes);

} // namespace SiteText
