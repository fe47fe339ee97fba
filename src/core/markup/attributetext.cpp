// SPDX-License-Identifier: GPL-3.0-or-later
#include "attributetext.h"

#include <QByteArray>

namespace AttributeText {

namespace {

// Escapes strings for a double-quoted attribute value: the two link functions percent-encode
// character by character, while text() swaps quotes for a character reference.
bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

// Works on one byte, so callers pass only characters below 0x80; a quote gives %22.
QString encoded(QChar c) { return QString::fromLatin1(QByteArray(1, char(c.unicode())).toPercentEncoding()); }

} // namespace

QString fileLink(const QString& fileName)
{
    static const QString special = QStringLiteral(" \"#%&'<>?`");
    QString out;
    for (const QChar c : fileName)
        out += special.contains(c) || isControl(c) ? encoded(c) : QString(c);
    return out;
}

QString typedLink(const QString& address)
{
    QString out;
    for (const QChar c : address)
        out += c == u'"' || isControl(c) ? encoded(c) : QString(c);
    return out;
}

QString text(const QString& value) { return QString(value).replace(u'"', QStringLiteral("&quot;")); }

} // namespace AttributeText
