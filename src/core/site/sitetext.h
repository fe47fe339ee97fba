// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/documentcodec.h"

#include <QByteArray>

class CharsetGuesser;

// How site work reads a file's bytes as text and writes text back: as File > Open does, the
// charset guesser included, so Find in Files, Replace in Files and the link check see the
// text a window would show. The guesser keeps no state, so one reader serves every worker.
class SiteText {
public:
    explicit SiteText(const CharsetGuesser* guesser) : m_guesser(guesser) {}

    DecodedText decode(const QByteArray& bytes) const;
    static EncodedText encode(const QString& text, const FileFormat& format);

    // A file with a NUL byte in its first 8 KB is taken for binary (pictures, archives), as grep does.
    static bool looksBinary(const QByteArray& bytes);

private:
    const CharsetGuesser* m_guesser; // null: undeclared bytes that are not UTF-8 read as Windows-1252
};
