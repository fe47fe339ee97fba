// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetext.h"

#include <cstring>

namespace SiteText {

DecodedText decode(const QByteArray& bytes)
{
    return decodeDocument(bytes);
}

EncodedText encode(const QString& text, const FileFormat& format)
{
    return encodeDocument(text, format);
}

bool looksBinary(const QByteArray& bytes)
{
    const qsizetype head = std::min<qsizetype>(bytes.size(), 8192);
    return head > 0 && std::memchr(bytes.constData(), 0, size_t(head)) != nullptr;
}

} // namespace SiteText
