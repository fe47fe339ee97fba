// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A word of a page's text, as a reader sees it: tags and entities left out. It may be
// spread over several pieces of the source (split by inline tags such as <B>), each a
// range of source characters that may hold entities.
struct HtmlWord {
    struct Piece {
        int start = 0;
        int length = 0;
    };
    // Where the word stands, which decides how a replacement must be written.
    enum class Place { Text, DoubleQuoted, SingleQuoted, Unquoted };
    QString word;  // decoded
    QList<Piece> pieces;
    QList<Piece> characters;  // the source of each character of word
    Place place = Place::Text;
    int start() const { return pieces.isEmpty() ? 0 : pieces.first().start; }
    int end() const { return pieces.isEmpty() ? 0 : pieces.last().start + pieces.last().length; }
};

// The words of the text of an HTML page in source order (by their first character): the
// text between tags and the values of alt and title attributes. Skipped: tags and other
// attribute values, comments, the contents of SCRIPT and STYLE, web and e-mail addresses
// ("http://", "https://", "ftp://", "mailto:", "www.", "name@host.tld"). Words hold
// letters, with apostrophes between letters; words with digits are left out.
QList<HtmlWord> htmlWords(const QString& html);

// One change of the source: length characters from start replaced by text.
struct SourceEdit {
    int start = 0;
    int length = 0;
    QString text;
    bool operator==(const SourceEdit&) const = default;
};

// The edits that make word read as replacement, in source order. Only the middle that
// differs is written (the common beginning and end stay in their pieces), so every tag
// inside the word stays where it was; the new middle goes into the piece where the
// difference starts. The same word gives no edit.
QList<SourceEdit> wordEdits(const HtmlWord& word, const QString& replacement);

// Applies edits (in source order, not overlapping) to text.
void applyEdits(QString& text, const QList<SourceEdit>& edits);


// The page's language from its first lang attribute, as "en_US"; "" when it has none.
QString htmlLanguage(const QString& html);

// The text that replaces a word in the source: the new word, with the characters that
// HTML reserves written as entities, and in an attribute value those that would end it.
QString htmlEscaped(const QString& text, HtmlWord::Place place = HtmlWord::Place::Text);
