// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// Text to bytes and back in a named encoding other than UTF-8 and Windows-1252 (which have
// their own paths): Qt's converters, which use ICU on this system, and a table of our own
// for the one listed encoding ICU lacks. Whole texts only, so stateful encodings
// (ISO-2022-JP) begin and end in their initial state. A byte order mark is neither read nor
// written here: the caller handles it.
class CharsetConverter {
public:
    explicit CharsetConverter(const QByteArray& name);
    bool isValid() const;

    // Bytes the encoding cannot read become U+FFFD; characters it cannot write, its
    // substitute. Callers that must keep every byte compare a round trip.
    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;

private:
    QByteArray m_name;
    bool m_ownTable = false;
};
