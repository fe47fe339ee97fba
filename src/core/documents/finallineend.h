// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"

#include <QByteArrayView>
#include <QStringView>

// Whether a save writes a line end after the text: only when the text does not already end
// with one (CR LF, LF or a lone CR), so a file opened and saved again keeps its bytes and a
// file without a final line end gains one, once. An empty text stays empty.
bool needsFinalLineEnd(QStringView text);

// The bytes of that line end in the file's own format: LF in a bare-LF file, else CR LF.
QByteArrayView finalLineEnd(const FileFormat& format);
