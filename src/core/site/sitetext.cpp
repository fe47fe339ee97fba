// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetext.h"

#include <cstring>

// Passes decoding and encoding on to the document codec, and tells binary files by a zero byte
// near their start.
DecodedText SiteText::decode(const QByteArray& bytes) const
{
    return decodeDocument(bytes, m_guesser);
}

EncodedText SiteText::encode(const QString& text, const FileFormat& format)
{
    return encodeDocument(text, format);
}

bool SiteText::looksBinary(const QByteArray& bytes)
{
    // An empty file counts as text.
    const qsizetype head = std::min<qsizetype>(bytes.size(), 8192);
    return head > 0 && std::memchr(bytes.constData(), 0, size_t(head)) != nullptr;
}
