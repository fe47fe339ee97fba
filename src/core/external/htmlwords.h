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
    QString word;  // decoded
    QList<Piece> pieces;
    int start() const { return pieces.isEmpty() ? 0 : pieces.first().start; }
    int end() const { return pieces.isEmpty() ? 0 : pieces.last().start + pieces.last().length; }
};

// The words of the text of an HTML page in source order: the text between tags and the
// values of alt and title attributes. Skipped: tags and other attribute values, comments,
// the contents of SCRIPT and STYLE. Words hold letters, with apostrophes between letters;
// words with digits are left out.
QList<HtmlWord> htmlWords(const QString& html);

// The page's language from its first lang attribute, as "en_US"; "" when it has none.
QString htmlLanguage(const QString& html);

// The text that replaces a word in the source: the new word, with the characters that
// HTML reserves written as entities.
QString htmlEscaped(const QString& text);
