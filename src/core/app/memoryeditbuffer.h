// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/editbuffer.h"

#include <vector>

// The in-memory edit control: the reference implementation of the EditBuffer contract.
class MemoryEditBuffer : public EditBuffer {
public:
    MemoryEditBuffer() = default;
    explicit MemoryEditBuffer(const QString& text);

    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    int length() const override { return m_text.size(); }
    QString textRange(int start, int count) const override;
    int indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const override;

    int selStart() const override { return m_selStart; }
    void setSelStart(int start) override;
    int selLength() const override { return m_selLength; }
    void setSelLength(int length) override;
    QString selText() const override { return m_text.mid(m_selStart, m_selLength); }
    void setSelText(const QString& text) override;

    // With the single step this stays true after an undo, because undo() then reverses itself.
    bool canUndo() const override { return m_full ? !m_undoSteps.empty() : m_hasUndo; }
    void undo() override;
    void setFullUndoHistory(bool on) override;
    // False without a full history, where calling undo() again does the redoing.
    bool canRedo() const override { return m_full && !m_redoSteps.empty(); }
    void redo() override;

    // Compares contents rather than counting edits, so undoing or retyping back to the saved text
    // makes the buffer unmodified again, at the cost of a full comparison when the lengths match.
    bool isModifiedSinceSavePoint() const override { return m_text != m_savedText; }
    void setSavePoint() override { m_savedText = m_text; }

private:
    // The selection travels with the text, so its offsets always fit the text they are restored
    // with.
    struct Snapshot {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };
    Snapshot snapshot() const { return {m_text, m_selStart, m_selLength}; }

    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_hasUndo = false;
    // Meaningful only while m_hasUndo is true; holds the state that undo() will swap in.
    Snapshot m_undo;
    // Selects which history undo() uses: the two stacks or the single m_undo.
    bool m_full = false;
    std::vector<Snapshot> m_undoSteps; // with a full history: every state before a change
    std::vector<Snapshot> m_redoSteps;
    QString m_savedText;
};
