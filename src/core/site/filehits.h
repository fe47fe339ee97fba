// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/documentcodec.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One occurrence in a file: where it is (offsets in the decoded text, CR LF as two
// characters; line and column from 1), what it is, and what it would be replaced by.
struct TextHit {
    qsizetype offset = 0;
    qsizetype length = 0;
    int line = 1;
    int column = 1;
    QString lineText;          // the hit's line, shortened around the hit on a very long line
    qsizetype lineTextHit = 0; // where the hit starts in lineText
    QString matched;
    QString replacement;
};

// The hits of one file, as it was when it was searched.
struct FileHits {
    QString path;              // absolute
    QList<TextHit> hits;
    bool fromWindow = false;   // the text of its open window was searched, not the file
    QByteArray digest;         // SHA-1 of the file's bytes (files only)
    FileFormat format;
};

class TextMatcher;

// Every hit of matcher in text, with lines and columns, at most maxHits of them.
QList<TextHit> hitsInText(const QString& text, const TextMatcher& matcher, qsizetype maxHits);
