// The spelling dialog's word splitter and its changes: words lie apart in source order, each
// character where the source holds it, and a change edits only the characters of its word.
#include "fuzzinput.h"

#include "external/htmlwords.h"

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

    // Change the words in turn (the first few hundred: the check of the others is quadratic);
    // each time, the other words still read as they did.
    QString text = original;
    const int changed = std::min(int(words.size()), 300);
    for (int w = 0; w < changed; ++w) {
        QString replacement = f[1];
        if (replacement.isEmpty())
            std::reverse_copy(words[w].word.cbegin(), words[w].word.cend(), std::back_inserter(replacement));
        const QList<SourceEdit> edits = wordEdits(words[w], replacement);
        if (replacement == words[w].word)
            FUZZ_CHECK(edits.isEmpty());
        // Only the word's own characters are removed, and new ones go in beside them.
        std::vector<bool> own(size_t(text.size()) + 1, false);
        std::vector<bool> boundary(size_t(text.size()) + 1, false);
        for (const HtmlWord::Piece& c : words[w].characters) {
            for (int k = c.start; k < c.start + c.length; ++k)
                own[size_t(k)] = true;
            boundary[size_t(c.start)] = boundary[size_t(c.start + c.length)] = true;
        }
        int end = -1;
        for (const SourceEdit& e : edits) {
            FUZZ_CHECK(boundary[size_t(e.start)]);
            for (int k = e.start; k < e.start + e.length; ++k)
                FUZZ_CHECK(own[size_t(k)]);
            FUZZ_CHECK(e.start >= end && e.length >= 0);
            end = e.start + e.length;
            FUZZ_CHECK(!e.text.contains(QLatin1Char('<')) && !e.text.contains(QLatin1Char('>')));
            if (words[w].place == HtmlWord::Place::DoubleQuoted)
                FUZZ_CHECK(!e.text.contains(QLatin1Char('"')));
            if (words[w].place == HtmlWord::Place::SingleQuoted)
                FUZZ_CHECK(!e.text.contains(QLatin1Char('\'')));
        }
        applyEdits(text, edits);
        for (int o = w + 1; o < changed; ++o) {
            const QString before = words[o].word;
            shiftWord(words[o], edits);
            for (int i = 0; i < int(words[o].characters.size()); ++i) {
                const HtmlWord::Piece& c = words[o].characters[i];
                FUZZ_CHECK(c.start >= 0 && c.start + c.length <= text.size());
                FUZZ_CHECK(readsAs(text, c, before[i]));
            }
        }
    }
    return 0;
}
