// SPDX-License-Identifier: GPL-3.0-or-later
#include "completioncontext.h"

#include "documents/htmllexer.h"
#include "interfaces/editbuffer.h"
#include "tagaids/editbufferview.h"

#include <vector>

namespace {

constexpr int LookBack = 64 * 1024;

bool isNameChar(QChar c)
{
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_' || c == u':' || c == u'.';
}
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// Where the run of name characters that ends at end begins.
int nameRunStart(const QString& s, int end)
{
    int i = end;
    while (i > 0 && isNameChar(s[i - 1]))
        --i;
    return i;
}

// Upper case when what is typed has capitals and no small letters; small letters the other
// way; otherwise `otherwise`.
bool caseOf(const QString& typed, bool otherwise)
{
    bool upper = false, lower = false;
    for (QChar c : typed)
        upper = upper || c.isUpper(), lower = lower || c.isLower();
    return upper == lower ? otherwise : upper;
}

// The case of the last tag name written before end (the page's own habit), upper case when
// none is seen: the commands write upper case.
bool caseOfLastTag(const QString& s, int end)
{
    for (int i = end - 2; i >= 0; --i) {
        if (s[i] == u'<' && s[i + 1].isLetter()) {
            const int nameEnd = [&] { int j = i + 1; while (j < end && isNameChar(s[j])) ++j; return j; }();
            return caseOf(s.mid(i + 1, nameEnd - i - 1), true);
        }
    }
    return true;
}

HtmlLexer::State stateAtEnd(const QString& before)
{
    const QByteArray bytes = before.toUtf8();
    const qsizetype from = HtmlLexer::restartPoint(bytes.constData(), bytes.size());
    std::vector<char> styles(size_t(bytes.size() - from) + 1);
    return HtmlLexer::lex(bytes.constData() + from, bytes.size() - from, HtmlLexer::State(), styles.data());
}

// The names of the attributes written in tag text (after the element's name).
QStringList attributeNames(const QString& tag)
{
    QStringList names;
    int i = 0;
    const int n = int(tag.size());
    while (i < n) {
        while (i < n && (isBlank(tag[i]) || tag[i] == u'/'))
            ++i;
        const int start = i;
        while (i < n && !isBlank(tag[i]) && tag[i] != u'=' && tag[i] != u'/')
            ++i;
        if (i > start)
            names << tag.mid(start, i - start).toLower();
        while (i < n && isBlank(tag[i]))
            ++i;
        if (i < n && tag[i] == u'=') {
            ++i;
            while (i < n && isBlank(tag[i]))
                ++i;
            if (i < n && (tag[i] == u'"' || tag[i] == u'\'')) {
                const int close = int(tag.indexOf(tag[i], i + 1));
                i = close < 0 ? n : close + 1;
            } else {
                while (i < n && !isBlank(tag[i]))
                    ++i;
            }
        } else if (i == start) {
            ++i; // a stray quote
        }
    }
    return names;
}

} // namespace

CompletionContext completionContext(const QString& before, int offset)
{
    CompletionContext c;
    const int end = int(before.size());
    const HtmlLexer::State state = stateAtEnd(before);
    using M = HtmlLexer::State;

    if (state.mode == M::InText) {
        const int letters = nameRunStart(before, end);
        if (letters > 0 && before[letters - 1] == u'&' && end - letters <= 32) {
            c.kind = CompletionContext::Entity;
            c.replaceStart = offset + letters;
            c.prefix = before.mid(letters);
        } else if (before.endsWith(QStringLiteral("</"))) {
            c.kind = CompletionContext::EndTagName;
            c.replaceStart = offset + end;
        } else if (before.endsWith(u'<')) {
            c.kind = CompletionContext::ElementName;
            c.replaceStart = offset + end;
        }
        c.upperCase = caseOfLastTag(before, end);
        return c;
    }
    if (state.mode == M::InComment || state.mode == M::InDeclaration || state.mode == M::InRawText)
        return c;

    // In a tag: it begins at the last '<' (a '<' inside a quoted value is rare; the lexer
    // has said the caret is in a tag, so the tag's own '<' is the last one before a name).
    int open = int(before.lastIndexOf(u'<'));
    while (open >= 0 && !(open + 1 < end && (before[open + 1].isLetter() || before[open + 1] == u'/')))
        open = int(before.lastIndexOf(u'<', open - 1));
    if (open < 0)
        return c;
    const bool closing = before[open + 1] == u'/';
    const int nameStart = open + (closing ? 2 : 1);
    int nameEnd = nameStart;
    while (nameEnd < end && isNameChar(before[nameEnd]))
        ++nameEnd;
    const QString name = before.mid(nameStart, nameEnd - nameStart);
    if (nameEnd == end) {
        c.kind = closing ? CompletionContext::EndTagName : CompletionContext::ElementName;
        c.replaceStart = offset + nameStart;
        c.prefix = name;
        c.upperCase = caseOf(name, caseOfLastTag(before, open));
        return c;
    }
    if (closing)
        return c;
    c.element = name;
    const bool tagUpper = caseOf(name, true);

    if (state.mode == M::InTag || state.mode == M::InAttributeName) {
        const int typed = [&] {
            int i = end;
            while (i > nameEnd && !isBlank(before[i - 1]) && before[i - 1] != u'=' && before[i - 1] != u'"'
                   && before[i - 1] != u'\'' && before[i - 1] != u'/')
                --i;
            return i;
        }();
        if (typed == nameEnd || !(isBlank(before[typed - 1]) || before[typed - 1] == u'/'))
            return c; // not after a blank: right behind a value or the name
        c.kind = CompletionContext::AttributeName;
        c.replaceStart = offset + typed;
        c.prefix = before.mid(typed);
        c.present = attributeNames(before.mid(nameEnd, typed - nameEnd));
        c.upperCase = caseOf(c.prefix, tagUpper);
        return c;
    }

    // In a value: it starts behind its quote, or behind '=' and blanks when unquoted.
    int valueStart = end;
    if (state.mode == M::InDoubleQuoted || state.mode == M::InSingleQuoted) {
        c.quote = state.mode == M::InDoubleQuoted ? u'"' : u'\'';
        valueStart = int(before.lastIndexOf(c.quote)) + 1;
    } else if (state.mode == M::InUnquoted) {
        while (valueStart > nameEnd && !isBlank(before[valueStart - 1]) && before[valueStart - 1] != u'=')
            --valueStart;
    }
    int eq = valueStart - (c.quote.isNull() ? 0 : 1);
    while (eq > nameEnd && isBlank(before[eq - 1]))
        --eq;
    if (eq <= nameEnd || before[eq - 1] != u'=')
        return c; // a quoted value with no name before it
    int attributeEnd = eq - 1;
    while (attributeEnd > nameEnd && isBlank(before[attributeEnd - 1]))
        --attributeEnd;
    int attributeStart = attributeEnd;
    while (attributeStart > nameEnd && !isBlank(before[attributeStart - 1]))
        --attributeStart;
    c.kind = CompletionContext::AttributeValue;
    c.attribute = before.mid(attributeStart, attributeEnd - attributeStart);
    c.replaceStart = offset + valueStart;
    c.prefix = before.mid(valueStart);
    c.upperCase = caseOf(c.prefix, false);
    return c;
}

CompletionContext completionContextAt(const EditBuffer& buffer, int caret)
{
    caret = qBound(0, caret, buffer.length());
    const int from = qMax(0, caret - LookBack);
    return completionContext(buffer.textRange(from, caret - from), from);
}

QString innermostOpenElement(const EditBuffer& buffer, int offset)
{
    TagLimits limits;
    limits.bound = 64 * 1024;
    limits.lookBack = 64 * 1024;
    const EditBufferView view(buffer, offset, limits);
    const qsizetype at = view.byteOf(offset);
    const TagContext context(view.view(), at, limits);
    const int element = context.structure().innermostOpenAt(at);
    return element < 0 ? QString() : QString::fromUtf8(context.structure().nameOf(element).toByteArray());
}
