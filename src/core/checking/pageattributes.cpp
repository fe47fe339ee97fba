// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageattributes.h"

#include "documents/htmllexer.h"

#include <vector>

namespace PageAttributes {

// Runs the lexer once over the whole text, then walks the runs of equal style and builds
// attributes from them: a tag name run sets the current tag, an attribute name run opens a pending
// attribute, a value run completes it. The visitor is called from within the walk, as soon as the
// value has been read or once something else shows that none follows.
void scan(const QByteArray& utf8, const std::function<void(const Attribute&)>& visit)
{
    const qsizetype n = utf8.size();
    // The extra element keeps the vector from being empty when the text is.
    std::vector<char> styles(size_t(n) + 1);
    HtmlLexer::lex(utf8.constData(), n, HtmlLexer::State(), styles.data());
    const char* s = utf8.constData();
    auto runEnd = [&](qsizetype i) {
        const char style = styles[size_t(i)];
        while (i < n && styles[size_t(i)] == style)
            ++i;
        return i;
    };

    QByteArray tag;
    bool closing = false;
    Attribute pending;
    bool havePending = false;
    auto flush = [&] {
        if (havePending && !closing)
            visit(pending);
        havePending = false;
    };
    qsizetype i = 0;
    while (i < n) {
        const char style = styles[size_t(i)];
        const qsizetype end = runEnd(i);
        switch (style) {
        case HtmlLexer::TagName:
            // The pending attribute belongs to the tag before, and flush reads closing at the time
            // of the call, so this comes before both change.
            flush();
            tag = QByteArray(s + i, end - i);
            closing = i >= 2 && s[i - 1] == '/' && s[i - 2] == '<';
            break;
        case HtmlLexer::AttributeName:
            flush();
            pending = Attribute{tag, QByteArray(s + i, end - i), QByteArray(), 0, false};
            havePending = true;
            break;
        case HtmlLexer::QuotedValue:
        case HtmlLexer::UnquotedValue:
            // Only the first value run after a name counts; flush then clears havePending, so a
            // further one is ignored.
            if (havePending && !pending.hasValue) {
                qsizetype from = i, to = end;
                if (style == HtmlLexer::QuotedValue && (s[from] == '"' || s[from] == '\'')) {
                    const char quote = s[from++];
                    // An unterminated value keeps its last byte; a lone quote gives an empty value
                    // with hasValue set.
                    if (to > from && s[to - 1] == quote)
                        --to;
                }
                pending.value = QByteArray(s + from, to - from);
                pending.valueStart = from;
                pending.hasValue = true;
                flush();
            }
            break;
        // A delimiter run without an angle bracket leaves the name pending, so that the value run
        // after it can still complete it.
        case HtmlLexer::Delimiter:
            // The tag's end (or the next one's start) ends a name without a value.
            for (qsizetype k = i; k < end; ++k)
                if (s[k] == '>' || s[k] == '<') {
                    flush();
                    if (s[k] == '<')
                        tag.clear();
                }
            break;
        default:
            flush();
            break;
        }
        i = end;
    }
    flush();
}

} // namespace PageAttributes
