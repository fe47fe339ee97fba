// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/lexstatetracker.h"

#include <Qsci/qsciscintillabase.h>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// Runs a LexStateTracker over an edit control's text while the event loop is idle: slices of a
// few milliseconds, so keys and paints wait for one slice at most. Starts again from an edit
// onward whenever the text changes.
template <class Lexer>
class HighlightStateWorker {
public:
    static constexpr int SliceMilliseconds = 3;
    static constexpr qsizetype SliceBytes = 256 * 1024;
    static constexpr qsizetype CheckpointBytes = 4096;

    // `afterSlice` runs after each slice, with the states known so far.
    HighlightStateWorker(QsciScintillaBase* editor, std::function<void()> afterSlice)
        : m_editor(editor), m_afterSlice(std::move(afterSlice)), m_states(CheckpointBytes)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, editor, [this] { slice(); });
        edited(0, 0, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    }

    const LexStateTracker<Lexer>& states() const { return m_states; }
    bool settled() const { return m_states.settled(); }

    void edited(qsizetype position, qsizetype removed, qsizetype inserted)
    {
        m_states.edited(position, removed, inserted);
        if (!m_timer.isActive())
            m_timer.start();
    }

private:
    void slice()
    {
        const auto read = [this](qsizetype position, qsizetype length) {
            return reinterpret_cast<const char*>(
                m_editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, position, long(length)));
        };
        QElapsedTimer clock;
        clock.start();
        bool more = true;
        while (more && clock.elapsed() < SliceMilliseconds)
            more = m_states.advance(SliceBytes, read);
        m_afterSlice();
        if (more)
            m_timer.start();
    }

    QsciScintillaBase* m_editor;
    std::function<void()> m_afterSlice;
    LexStateTracker<Lexer> m_states;
    QTimer m_timer;
};
