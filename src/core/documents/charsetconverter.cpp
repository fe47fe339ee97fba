// SPDX-License-Identifier: GPL-3.0-or-later
#include "charsetconverter.h"

#include "iso885916.h"

namespace {

// Converts whole texts between bytes and Unicode, choosing the route once from the encoding's
// name. ISO-8859-16 goes through the program's own table and anything else through Qt. Qt
// converters are created per call, so no state passes between texts.
const QByteArray Iso885916Name = "ISO-8859-16";

} // namespace

CharsetConverter::CharsetConverter(const QByteArray& name)
    : m_name(name), m_ownTable(name.compare(Iso885916Name, Qt::CaseInsensitive) == 0)
{
}

bool CharsetConverter::isValid() const
{
    if (m_ownTable)
        return true;
    // Names Qt cannot resolve are reported here; check this before converting.
    return !m_name.isEmpty() && QStringDecoder(m_name.constData()).isValid();
}

QString CharsetConverter::decode(QByteArrayView bytes) const
{
    if (m_ownTable) {
        // One byte gives exactly one character, so the loop fills the whole uninitialised buffer.
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* o = text.data();
        for (char b : bytes)
            *o++ = QChar(Iso885916::characterOf(static_cast<unsigned char>(b)));
        return text;
    }
    // An initial U+FEFF is the author's character: the caller has taken any mark off.
    QStringDecoder decoder(m_name.constData(), QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QByteArray CharsetConverter::encode(QStringView text) const
{
    if (m_ownTable) {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char* o = bytes.data();
        for (QChar c : text) {
            // A negative result means the table has no byte for the character, and "?" takes its
            // place.
            const int b = Iso885916::byteOf(c.unicode());
            *o++ = char(b < 0 ? '?' : b);
        }
        return bytes;
    }
    QStringEncoder encoder(m_name.constData());
    return encoder.encode(text);
}
