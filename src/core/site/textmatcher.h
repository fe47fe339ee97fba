// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// What Find in Files looks for.
struct FindOptions {
    QString pattern;
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
};

struct TextSpan {
    qsizetype offset = 0;
    qsizetype length = 0;
    QString replacement; // the replacement text with \1..\9 filled in (regular expressions)
};

// Finds every occurrence of a pattern in a text, left to right, never overlapping.
class TextMatcher {
public:
    explicit TextMatcher(const FindOptions& options, const QString& replaceWith = {});

    // Empty when the pattern can be searched for; else why not, as the user reads it.
    QString error() const { return m_error; }
    // The pattern as the bytes a file must hold for any hit, when a raw byte scan can rule a
    // file out before it is decoded (a case-sensitive ASCII pattern without line breaks).
    QByteArray requiredBytes() const { return m_required; }

    QList<TextSpan> find(const QString& text) const;

private:
    bool wordBoundaryAt(const QString& text, qsizetype offset, qsizetype length) const;
    QString expand(const QRegularExpressionMatch& match) const;

    FindOptions m_options;
    QString m_replaceWith;
    QRegularExpression m_regex;
    QByteArray m_required;
    QString m_error;
};
