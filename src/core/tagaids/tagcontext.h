// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagstructure.h"

#include <memory>

// How far the aids look from the caret: nothing beyond `bound` bytes each way counts, and
// `lookBack` bytes more before that find a point from which lexing is sound.
struct TagLimits {
    qsizetype bound = 1 << 20;
    qsizetype lookBack = 128 * 1024;
    // The aids look near first and further only while the answer lies beyond: a thirty-second
    // of the bound, a quarter, then all of it (none under 4 KB). Most tags find their
    // partner in the first.
    std::vector<TagLimits> stages() const;
};

// Some bytes of the document: all of it, or a stretch of it that says whether it begins
// and ends where the document does. Offsets given with a view count from `bytes`.
struct TextView {
    const char* bytes = nullptr;
    qsizetype size = 0;
    bool startsText = true;
    bool endsText = true;
};

// The elements around a point, lexed from a sound starting point before it to `bound`
// bytes behind it. Reads nothing of the view outside [point - bound - lookBack, point +
// bound], so any view that holds that stretch gives the same answers.
class TagContext {
public:
    TagContext(const TextView& text, qsizetype point, const TagLimits& limits = {});

    const TagStructure& structure() const { return *m_structure; }
    // The lexer's style of a byte inside the stretch; Text outside it.
    char styleAt(qsizetype offset) const;
    // The stretch of the view that was lexed.
    qsizetype from() const { return m_from; }
    qsizetype to() const { return m_to; }
    const char* bytes() const { return m_bytes; }
    QByteArrayView tagName(const TagToken& t) const { return {m_bytes + t.nameStart, t.nameLength()}; }

    // The stretch of a document of `size` bytes that a view around `point` must hold.
    static std::pair<qsizetype, qsizetype> neededStretch(qsizetype point, qsizetype size, const TagLimits& limits = {});

private:
    const char* m_bytes;
    qsizetype m_from = 0, m_to = 0;
    std::vector<char> m_styles;
    std::unique_ptr<TagStructure> m_structure;
};
