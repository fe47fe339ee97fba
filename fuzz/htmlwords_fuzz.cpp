// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling dialog's word splitter and its changes: words lie apart in source order, each
// character where the source holds it; a change edits only the characters of its word, and
// the dialog's Change after Change writes each where it belongs.
#include "fuzzinput.h"

#include "fuzzsession.h"

#include "external/htmlwords.h"
#include "external/spellingdialog.h"
#include "interfaces/externalservices.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Whether source[start, start + length) reads as the character c.
bool readsAs(const QString& source, const HtmlWord::Piece& p, QChar c)
{
    if (p.length == 1)
        return source[p.start] == c;
    return source[p.start] == QLatin1Char('&') && source[p.start + p.length - 1] == QLatin1Char(';');
}

// A dictionary that knows no word: the dialog stops at every one.
struct UnknownWords : SpellEngine {
    bool isCorrect(const QString&) override { return false; }
    QStringList suggestions(const QString&) override { return {}; }
    bool addToPersonal(const QString&) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fields: the page, then the replacement of every word (empty: the word backwards).
    const QStringList f = fuzzFields(data, size, 2);
    const QString original = f[0];
    QList<HtmlWord> words = htmlWords(original);

    std::vector<int> owner(size_t(original.size()), -1);
    int lastStart = -1;
    for (int w = 0; w < int(words.size()); ++w) {
        const HtmlWord& word = words[w];
        FUZZ_CHECK(!word.word.isEmpty() && word.characters.size() == word.word.size());
        FUZZ_CHECK(word.start() >= lastStart);
        lastStart = word.start();
        int previous = -1;
        for (int i = 0; i < int(word.characters.size()); ++i) {
            const HtmlWord::Piece& c = word.characters[i];
            FUZZ_CHECK(c.start > previous && c.length > 0 && c.start + c.length <= original.size());
            FUZZ_CHECK(readsAs(original, c, word.word[i]));
            previous = c.start;
            for (int k = c.start; k < c.start + c.length; ++k) {
                FUZZ_CHECK(owner[size_t(k)] == -1);
                owner[size_t(k)] = w;
            }
        }
    }

    // Every word's edits, found in the text as it is: they touch only the word's own
    // characters (new ones go in beside them), and cannot end an attribute value.
    const auto replacementOf = [&f](const QString& word) {
        QString r = f[1];
        if (r.isEmpty())
            std::reverse_copy(word.cbegin(), word.cend(), std::back_inserter(r));
        return r;
    };
    QList<SourceEdit> all;
    for (int w = 0; w < int(words.size()); ++w) {
        const QString replacement = replacementOf(words[w].word);
        const QList<SourceEdit> edits = wordEdits(words[w], replacement);
        if (replacement == words[w].word)
            FUZZ_CHECK(edits.isEmpty());
        std::vector<bool> boundary(size_t(original.size()) + 1, false);
        for (const HtmlWord::Piece& c : words[w].characters)
            boundary[size_t(c.start)] = boundary[size_t(c.start + c.length)] = true;
        int end = -1;
        for (const SourceEdit& e : edits) {
            FUZZ_CHECK(e.start >= end && e.length >= 0 && boundary[size_t(e.start)]);
            end = e.start + e.length;
            for (int k = e.start; k < end; ++k)
                FUZZ_CHECK(owner[size_t(k)] == w);
            FUZZ_CHECK(!e.text.contains(QLatin1Char('<')) && !e.text.contains(QLatin1Char('>')));
            if (words[w].place == HtmlWord::Place::DoubleQuoted)
                FUZZ_CHECK(!e.text.contains(QLatin1Char('"')));
            if (words[w].place == HtmlWord::Place::SingleQuoted)
                FUZZ_CHECK(!e.text.contains(QLatin1Char('\'')));
        }
        all += edits;
    }
    // The words lie apart, so all edits written at once into the page as it was give what
    // the dialog must make of it, one Change after the other.
    std::sort(all.begin(), all.end(), [](const SourceEdit& a, const SourceEdit& b) { return a.start < b.start; });
    QString expected = original;
    applyEdits(expected, all);

    FuzzSession& s = FuzzSession::instance();
    UnknownWords engine;
    QString text = original;
    SpellingDialog dialog(s.session, text, engine);
    const int shown = s.shell.shown;
    if (dialog.start()) {
        while (s.shell.shown == shown) {
            dialog.ChangeTo = replacementOf(dialog.NotInDictionary);
            dialog.change();
        }
    }
    FUZZ_CHECK(text == expected);
    return 0;
}
