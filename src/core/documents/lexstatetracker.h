// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The true lexer state at checkpoints a few KB apart, found by lexing the text from its start
// a slice at a time (advance) and kept up to date through edits. Only states reached by
// lexing from the start count as known, so styles lexed from a known checkpoint equal those
// of a lex of the whole text.
//
// Lexer provides `State` (a value type with ==), `State lex(const char*, qsizetype, State,
// char* styles)` and `bool canCutAfter(char)`: whether a lex may stop behind that byte and go
// on in the state it returned, styling as one lex of the whole text would.
//
// After an edit the states behind it are lexed again; the old checkpoints behind the edit are
// kept, moved with the text, and as soon as a new state equals the old one at the same place
// of the text, everything the old ones covered is known again (an edit rarely changes more
// than its own line).
template <class Lexer>
class LexStateTracker {
public:
    using State = typename Lexer::State;
    // The bytes [position, position + length) of the text, valid until the next call.
    using Reader = std::function<const char*(qsizetype position, qsizetype length)>;

    explicit LexStateTracker(qsizetype checkpointBytes = 4096) : m_spacing(std::max<qsizetype>(16, checkpointBytes))
    {
        m_points.push_back({0, State{}});
    }

    qsizetype length() const { return m_length; }
    // Every state is known up to the end of the text.
    bool settled() const { return m_done; }
    // The last known checkpoint: the states before it are known.
    qsizetype frontier() const { return m_points[m_valid - 1].position; }
    // The lex from the start has reached this far: lexing from the known checkpoint before
    // a point up to here is exact, however far that checkpoint lies.
    qsizetype lexedTo() const { return m_done ? m_length : m_lexedTo; }
    qsizetype checkpointCount() const { return qsizetype(m_points.size()); }

    // The nearest known checkpoint at or before `position`, with the state before that byte.
    std::pair<qsizetype, State> knownStateBefore(qsizetype position) const
    {
        const auto end = m_points.begin() + qsizetype(m_valid);
        auto it = std::upper_bound(m_points.begin(), end, position,
                                   [](qsizetype p, const Point& c) { return p < c.position; });
        --it; // the first point is at 0
        return {it->position, it->state};
    }

    // [position, position + removed) of the text was replaced by `inserted` bytes.
    void edited(qsizetype position, qsizetype removed, qsizetype inserted)
    {
        const qsizetype delta = inserted - removed;
        m_length += delta;
        m_done = false;
        auto firstAfter = [&](qsizetype p) {
            return size_t(std::upper_bound(m_points.begin(), m_points.end(), p,
                                           [](qsizetype q, const Point& c) { return q < c.position; }) -
                          m_points.begin());
        };
        const size_t after = firstAfter(position);
        const qsizetype removedEnd = position + removed;
        auto moved = [&](qsizetype p) { return p > removedEnd ? p + delta : std::min(p, position); };

        const bool knownBehind = m_valid > after;
        if (knownBehind) {
            // Known states behind the edit become old ones: they still tell where the new
            // lex meets the old one, up to as far as the old lex had gone. Older old ones
            // were never known in the text before this edit.
            m_points.resize(m_valid);
            m_oldEnd = moved(m_lexedTo);
            m_valid = after;
        }
        const size_t afterRemoved = firstAfter(removedEnd);
        m_points.erase(m_points.begin() + qsizetype(after), m_points.begin() + qsizetype(afterRemoved));
        if (!knownBehind && m_oldEnd > position) {
            // Old checkpoints behind this edit no longer predict what follows them.
            m_points.resize(after);
            m_oldEnd = position;
        }
        for (size_t i = after; i < m_points.size(); ++i)
            m_points[i].position += delta;
        if (m_valid > m_points.size())
            m_valid = m_points.size();
        m_lexedTo = std::min(moved(m_lexedTo), std::max(position, frontier()));
        if (m_lexedTo < frontier())
            m_lexedTo = frontier();
    }

    // Lexes on from the frontier, about `bytes` of text. Returns whether work remains.
    bool advance(qsizetype bytes, const Reader& read)
    {
        while (!m_done && bytes > 0) {
            const Point from = m_points[m_valid - 1];
            const bool hasOld = m_valid < m_points.size();
            qsizetype end = cutAfter(from.position + m_spacing, read);
            if (hasOld && m_points[m_valid].position <= end)
                end = m_points[m_valid].position;
            const qsizetype count = end - from.position;
            m_styles.resize(size_t(count));
            const State state = count > 0 ? Lexer::lex(read(from.position, count), count, from.state, m_styles.data())
                                          : from.state;
            bytes -= std::max<qsizetype>(count, 1);
            if (hasOld && end == m_points[m_valid].position) {
                if (m_points[m_valid].state == state) {
                    // Met the old lex: all it knew is known again.
                    while (m_valid < m_points.size() && m_points[m_valid].position <= m_oldEnd)
                        ++m_valid;
                    m_points.resize(m_valid);
                    m_lexedTo = std::max(frontier(), m_oldEnd);
                    m_oldEnd = 0;
                    m_done = m_lexedTo >= m_length;
                    continue;
                }
                m_points[m_valid++].state = state;
            } else if (end < m_length) {
                m_points.insert(m_points.begin() + qsizetype(m_valid++), {end, state});
            }
            m_lexedTo = end;
            m_done = end >= m_length;
        }
        if (m_done) {
            m_points.resize(m_valid);
            m_oldEnd = 0;
        }
        return !m_done;
    }

private:
    struct Point {
        qsizetype position;
        State state;
    };

    // The first place at or after `at` where a lex may stop, or the end of the text.
    qsizetype cutAfter(qsizetype at, const Reader& read) const
    {
        constexpr qsizetype Window = 4096;
        while (at < m_length) {
            const qsizetype n = std::min(Window, m_length - at);
            const char* p = read(at, n);
            for (qsizetype i = 0; i < n; ++i)
                if (Lexer::canCutAfter(p[i]))
                    return at + i + 1;
            at += n;
        }
        return m_length;
    }

    qsizetype m_spacing;
    qsizetype m_length = 0;
    std::vector<Point> m_points;  // by position; [0, m_valid) known, the rest old ones
    size_t m_valid = 1;
    qsizetype m_lexedTo = 0;      // the lex from the start has reached this far
    qsizetype m_oldEnd = 0;       // how far the old checkpoints' lex had reached
    bool m_done = true;           // the empty text
    std::vector<char> m_styles;
};
