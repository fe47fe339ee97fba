// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagstructure.h"

#include "elementfacts.h"

TagStructure::TagStructure(std::vector<TagToken> tags, const char* text, bool atTextStart, bool atTextEnd,
                           qsizetype stretchEnd)
    : m_tags(std::move(tags)), m_text(text), m_atTextStart(atTextStart), m_atTextEnd(atTextEnd),
      m_stretchEnd(stretchEnd)
{
    build();
}

QByteArrayView TagStructure::tagName(int tag) const
{
    const TagToken& t = m_tags[size_t(tag)];
    return QByteArrayView(m_text + t.nameStart, t.nameLength());
}

QByteArrayView TagStructure::nameOf(int element) const { return tagName(m_elements[size_t(element)].openTag); }

void TagStructure::closeTop(End how, qsizetype at, int closeTag)
{
    Element& e = m_elements[size_t(m_stack.back())];
    m_stack.pop_back();
    e.how = how;
    e.end = at;
    e.closeTag = closeTag;
}

void TagStructure::build()
{
    m_elementOfTag.assign(m_tags.size(), -1);
    for (int i = 0; i < int(m_tags.size()); ++i) {
        const TagToken& t = m_tags[size_t(i)];
        const QByteArrayView name = tagName(i);
        if (!t.closing) {
            while (!m_stack.empty()) {
                const ElementFacts* f = m_elements[size_t(m_stack.back())].facts;
                if (!(f && f->optionalEnd && Elements::startEndsOpen(f->name, name)))
                    break;
                closeTop(End::Implied, t.start, -1);
            }
            if (!t.complete)
                break; // cut off by the stretch's end: nothing after it is known
            Element e;
            e.openTag = i;
            e.parent = m_stack.empty() ? -1 : m_stack.back();
            const ElementFacts* f = Elements::find(name);
            e.facts = f;
            m_elementOfTag[size_t(i)] = int(m_elements.size());
            if ((f && f->isVoid) || t.selfClosing) {
                e.how = End::Single;
                e.end = t.end;
                m_elements.push_back(e);
            } else {
                m_stack.push_back(int(m_elements.size()));
                m_elements.push_back(e);
            }
            continue;
        }
        // An end tag closes the innermost open element of its name; what is open inside
        // that one ends here too, rightly when its end tag is optional, wrongly otherwise.
        int k = int(m_stack.size()) - 1;
        while (k >= 0 && !Elements::sameName(nameOf(m_stack[size_t(k)]), name))
            --k;
        if (k < 0) {
            if (m_atTextStart)
                continue; // closes nothing: a stray end tag
            // Its start may lie before the stretch: then all the stretch left open ends
            // here, rightly when its end tag is optional, and who is wrong is not known.
            while (!m_stack.empty()) {
                const ElementFacts* f = m_elements[size_t(m_stack.back())].facts;
                closeTop(f && f->optionalEnd ? End::Implied : End::Unknown, t.start, -1);
            }
            continue;
        }
        while (int(m_stack.size()) - 1 > k) {
            const ElementFacts* f = m_elements[size_t(m_stack.back())].facts;
            closeTop(f && f->optionalEnd ? End::Implied : End::None, t.start, -1);
        }
        m_elementOfTag[size_t(i)] = m_stack.back();
        closeTop(End::Tag, t.end, i);
    }
    // Left open at the stretch's end: the text's end ends the optional ones and shows the
    // others unclosed; a stretch that stops short knows neither.
    while (!m_stack.empty()) {
        if (!m_atTextEnd) {
            closeTop(End::Unknown, m_stretchEnd, -1);
            continue;
        }
        const ElementFacts* f = m_elements[size_t(m_stack.back())].facts;
        closeTop(f && f->optionalEnd ? End::Implied : End::None, m_stretchEnd, -1);
    }
}

int TagStructure::tagAt(qsizetype offset) const
{
    // Tags are sorted and disjoint: the last one starting at or before the offset.
    int lo = 0, hi = int(m_tags.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (m_tags[size_t(mid)].start <= offset)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int i = lo - 1;
    if (i < 0)
        return -1;
    const TagToken& t = m_tags[size_t(i)];
    if (offset < t.end || (offset == t.end && t.complete))
        return i;
    return -1;
}

qsizetype TagStructure::spanStart(int element) const { return m_tags[size_t(m_elements[size_t(element)].openTag)].start; }

qsizetype TagStructure::contentStart(int element) const { return m_tags[size_t(m_elements[size_t(element)].openTag)].end; }

qsizetype TagStructure::contentEnd(int element) const
{
    const Element& e = m_elements[size_t(element)];
    switch (e.how) {
    case End::Tag: return m_tags[size_t(e.closeTag)].start;
    case End::Implied: return e.end;
    default: return contentStart(element);
    }
}

qsizetype TagStructure::spanEnd(int element) const
{
    const Element& e = m_elements[size_t(element)];
    return e.how == End::Tag || e.how == End::Implied || e.how == End::Single ? e.end : contentStart(element);
}

int TagStructure::innermostOpenAt(qsizetype offset) const
{
    for (int i = int(m_elements.size()) - 1; i >= 0; --i) {
        const Element& e = m_elements[size_t(i)];
        if (e.how == End::Single || contentStart(i) > offset)
            continue;
        if (offset <= (e.how == End::None || e.how == End::Unknown ? e.end : contentEnd(i)))
            return i;
    }
    return -1;
}

int TagStructure::innermostSpanning(qsizetype from, qsizetype to) const
{
    for (int i = int(m_elements.size()) - 1; i >= 0; --i) {
        const Element& e = m_elements[size_t(i)];
        if (e.how == End::Unknown)
            continue;
        if (spanStart(i) <= from && to <= spanEnd(i))
            return i;
    }
    return -1;
}
