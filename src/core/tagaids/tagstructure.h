// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagscan.h"

#include <vector>

struct ElementFacts;

// The elements of a stretch of text: which start tag each end tag closes, where each element
// ends, and which are left open. Built from the tags in one pass with a stack, knowing the
// end tags HTML lets a page leave out (<P> ends at the next block, <LI> at the next <LI>).
//
// The stretch may be a cut of a larger text. Its start is then unknown ground: an end tag
// with no start in the stretch closes what the stretch opened, as in the whole text it would
// if the markup nests; its own start counts as unknown. Elements still open at the stretch's
// end are unknown unless the stretch ends where the text does.
class TagStructure {
public:
    enum class End {
        Tag,      // its end tag, `closeTag`
        Implied,  // ended without an end tag at `end` (an optional end tag left out)
        None,     // no end tag where one is due (the markup is wrong); `end` is where it stops
        Unknown,  // its end lies beyond the stretch, or an end tag whose start may lie before
                  // the stretch ended it; open up to `end` either way
        Single,   // a void element or "/>": no end tag belongs to it
    };
    struct Element {
        int openTag = -1;
        int closeTag = -1;
        int parent = -1;       // the element it lies in, -1 for none known
        End how = End::Unknown;
        qsizetype end = 0;      // where it ends (behind its end tag, or where it is implied)
        const ElementFacts* facts = nullptr; // null for a name the table does not know
    };

    // Tags in text order; atTextStart / atTextEnd: whether the stretch begins / ends the text.
    TagStructure(std::vector<TagToken> tags, const char* text, bool atTextStart, bool atTextEnd, qsizetype stretchEnd);

    const std::vector<TagToken>& tags() const { return m_tags; }
    const std::vector<Element>& elements() const { return m_elements; }
    // The element a start tag opens, or the element an end tag closes; -1 for an end tag
    // that closes nothing.
    int elementOfTag(int tag) const { return m_elementOfTag[size_t(tag)]; }
    // Whether an end tag closing nothing may close an element begun before the stretch.
    bool strayMayBeUnknown() const { return !m_atTextStart; }

    // The tag holding `offset` (from its "<" up to its ">"), else one that ends there; -1.
    int tagAt(qsizetype offset) const;
    // The innermost element whose start tag lies before `offset` and that is still open
    // there (its content or its end tag holds it); -1 for none.
    int innermostOpenAt(qsizetype offset) const;
    // The innermost element whose span holds [from, to) (its start tag to its end); -1.
    int innermostSpanning(qsizetype from, qsizetype to) const;
    // Start of an element's span, its content and the end of its content.
    qsizetype spanStart(int element) const;
    qsizetype contentStart(int element) const;
    qsizetype contentEnd(int element) const;
    qsizetype spanEnd(int element) const;
    QByteArrayView nameOf(int element) const;

private:
    void build();
    void closeTop(End how, qsizetype at, int closeTag);
    QByteArrayView tagName(int tag) const;

    std::vector<TagToken> m_tags;
    const char* m_text;
    bool m_atTextStart, m_atTextEnd;
    qsizetype m_stretchEnd;
    std::vector<Element> m_elements;
    std::vector<int> m_elementOfTag;
    std::vector<int> m_stack;
};
