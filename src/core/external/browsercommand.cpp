// SPDX-License-Identifier: GPL-3.0-or-later
#include "browsercommand.h"

#include <QFileInfo>

// Turns the browser setting into a program with its arguments, and turns a path back into text
// that reads as one word. The splitter walks the line once with a quote state, and gives up with
// nullopt on an open quote or a final backslash. browserCommand tries the whole line as a file
// name before splitting it, and reports failure through an empty program with an error text.
std::optional<QStringList> splitCommandLine(const QString& line)
{
    QStringList words;
    QString word;
    // Tells an empty quoted word from no word at all: '' sets this without adding a character, so
    // it yields one empty word, while extra blanks yield none.
    bool inWord = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        switch (quote) {
        case Quote::Single:
            if (c == QLatin1Char('\''))
                quote = Quote::None;
            else
                word += c;
            continue;
        case Quote::Double:
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size()
                       && QStringView(u"\\\"$`\n").contains(line.at(i + 1))) {
                // An escaped newline vanishes; the other escaped characters lose their backslash,
                // so "a\$b" gives a$b. Before any other character the backslash is kept.
                if (line.at(++i) != QLatin1Char('\n'))
                    word += line.at(i);
            } else {
                word += c;
            }
            continue;
        case Quote::None: break;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        // Handled before inWord is set, so a joined line end neither starts a word nor ends one.
        if (c == QLatin1Char('\\') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('\n')) {
            ++i;  // a backslash-newline joins lines
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) {
            quote = Quote::Single;
        } else if (c == QLatin1Char('"')) {
            quote = Quote::Double;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= line.size())
                return std::nullopt;
            word += line.at(++i);
        } else {
            word += c;
        }
    }
    if (quote != Quote::None)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

BrowserCommand browserCommand(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return {{}, {}, QStringLiteral("no browser is set")};
    // Must precede the split: /opt/my browser/run, if it exists, would otherwise become the
    // program /opt/my with an argument.
    if (QFileInfo(trimmed).isFile())
        return {trimmed, {}, {}};
    const std::optional<QStringList> words = splitCommandLine(trimmed);
    if (!words)
        return {{}, {}, QStringLiteral("a quote is not closed, or the line ends in a backslash")};
    if (words->isEmpty())
        return {{}, {}, QStringLiteral("no browser is set")};
    return {words->first(), words->mid(1), {}};
}

QString quoteForCommandLine(const QString& word)
{
    // An empty word has to be quoted, since unquoted it would disappear when the line is split.
    bool plain = !word.isEmpty();
    for (QChar c : word)
        if (!(c.isLetterOrNumber() || QStringView(u"/._-+,:=@%").contains(c)))
            plain = false;
    if (plain)
        return word;
    QString quoted = word;
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // \' and reopens it: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
