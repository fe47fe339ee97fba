// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoryeditbuffer.h"

#include <QStringMatcher>
#include <algorithm>

namespace TextOffsets {

// Keeps a text, one selection and undo states in memory, with offsets counted in UTF-16 units.
// Selection setters pass through the boundary helpers, so neither end splits a surrogate pair.
// setSelText() is the edit that records undo; setText() replaces everything and drops the history.
int boundaryBefore(const QString& text, int pos)
{
    pos = std::clamp(pos, 0, int(text.size()));
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate())
        --pos;
    return pos;
}

int boundaryAfter(const QString& text, int pos)
{
    pos = std::clamp(pos, 0, int(text.size()));
    // With a pair at 3 and 4, position 4 moves to 5 here but to 3 in boundaryBefore().
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate())
        ++pos;
    return pos;
}

} // namespace TextOffsets

MemoryEditBuffer::MemoryEditBuffer(const QString& text) : m_text(text), m_savedText(text) {}

void MemoryEditBuffer::setText(const QString& text)
{
    // m_savedText is left alone, so a new text that differs from it counts as modified.
    m_text = text;
    m_selStart = 0;
    m_selLength = 0;
    m_hasUndo = false;
    m_undoSteps.clear();
    m_redoSteps.clear();
}

QString MemoryEditBuffer::textRange(int start, int count) const
{
    start = std::clamp(start, 0, int(m_text.size()));
    // start is clamped first, so the upper bound here cannot be negative.
    count = std::clamp(count, 0, int(m_text.size()) - start);
    return m_text.mid(start, count);
}

int MemoryEditBuffer::indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const
{
    if (needle.isEmpty() || from > m_text.size())
        return -1;
    return int(QStringMatcher(needle, cs).indexIn(m_text, TextOffsets::boundaryAfter(m_text, from)));
}

void MemoryEditBuffer::setSelStart(int start)
{
    m_selStart = TextOffsets::boundaryBefore(m_text, start);
    m_selLength = 0;
}

void MemoryEditBuffer::setSelLength(int length)
{
    // The end moves outward: start 3 and length 1 on a pair at 3 and 4 selects 2 units.
    const int end = TextOffsets::boundaryAfter(m_text, m_selStart + std::max(0, length));
    m_selLength = end - m_selStart;
}

void MemoryEditBuffer::setSelText(const QString& text)
{
    if (m_full) {
        // The snapshot must precede the replacement, since undo brings back both the text and its
        // selection. A new edit also ends the redo chain.
        m_undoSteps.push_back(snapshot());
        m_redoSteps.clear();
    }
    m_undo = snapshot();
    m_hasUndo = true;
    m_text.replace(m_selStart, m_selLength, text);
    m_selStart += text.size();
    m_selLength = 0;
}

void MemoryEditBuffer::setFullUndoHistory(bool on)
{
    m_full = on;
    m_undoSteps.clear();
    m_redoSteps.clear();
}

void MemoryEditBuffer::redo()
{
    if (!canRedo())
        return;
    m_undoSteps.push_back(snapshot());
    const Snapshot next = m_redoSteps.back();
    m_redoSteps.pop_back();
    m_text = next.text;
    m_selStart = next.selStart;
    m_selLength = next.selLength;
}

void MemoryEditBuffer::undo()
{
    if (m_full) {
        if (m_undoSteps.empty())
            return;
        m_redoSteps.push_back(snapshot());
        // Copied out because pop_back() destroys the element.
        const Snapshot previous = m_undoSteps.back();
        m_undoSteps.pop_back();
        m_text = previous.text;
        m_selStart = previous.selStart;
        m_selLength = previous.selLength;
        return;
    }
    if (!m_hasUndo)
        return;
    // The single step is swapped with the current state, so a second undo() brings the edit back.
    Snapshot redo = snapshot();
    m_text = m_undo.text;
    m_selStart = m_undo.selStart;
    m_selLength = m_undo.selLength;
    m_undo = redo;
}
