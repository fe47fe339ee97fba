// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablelineeditbuffer.h"

#include <QLineEdit>
#include <algorithm>

// Presents a QLineEdit as an EditBuffer, forwarding each call through a guarded pointer. Once the
// line edit is destroyed, the getters give empty text, 0 or false and the setters do nothing.
QString TableLineEditBuffer::text() const { return m_edit ? m_edit->text() : QString(); }

void TableLineEditBuffer::setText(const QString& text)
{
    if (!m_edit)
        return;
    m_edit->setText(text);
    // QLineEdit::setText leaves the caret at the end, so it is moved to the start.
    m_edit->setCursorPosition(0);
}

int TableLineEditBuffer::length() const { return int(text().size()); }

QString TableLineEditBuffer::textRange(int start, int count) const
{
    const QString t = text();
    start = std::clamp(start, 0, int(t.size()));
    return t.mid(start, std::max(count, 0));
}

int TableLineEditBuffer::selStart() const
{
    if (!m_edit)
        return 0;
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

// Drops any selection, so it has to be called before setSelLength.
void TableLineEditBuffer::setSelStart(int start)
{
    if (!m_edit)
        return;
    m_edit->deselect();
    m_edit->setCursorPosition(std::clamp(start, 0, length()));
}

int TableLineEditBuffer::selLength() const { return m_edit ? int(m_edit->selectedText().size()) : 0; }

void TableLineEditBuffer::setSelLength(int length)
{
    if (!m_edit)
        return;
    const int start = selStart();
    // The length is cut to the text that is left: with 10 characters and a start of 8, a request
    // for 5 selects 2.
    m_edit->setSelection(start, std::clamp(length, 0, this->length() - start));
}

QString TableLineEditBuffer::selText() const { return m_edit ? m_edit->selectedText() : QString(); }

void TableLineEditBuffer::setSelText(const QString& text)
{
    if (m_edit)
        m_edit->insert(text);
}

bool TableLineEditBuffer::canUndo() const { return m_edit && m_edit->isUndoAvailable(); }

void TableLineEditBuffer::undo()
{
    if (m_edit)
        m_edit->undo();
}

bool TableLineEditBuffer::isModifiedSinceSavePoint() const { return m_edit && m_edit->isModified(); }

void TableLineEditBuffer::setSavePoint()
{
    if (m_edit)
        m_edit->setModified(false);
}
