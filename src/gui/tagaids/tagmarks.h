// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagaids/tagmatch.h"

#include <QObject>

class QsciScintillaBase;

// Marks the pair of the tag at the caret with a box on both tags, and a tag without its
// due partner with a warning line; recomputed when the caret moves or the text changes.
// The last match is kept for the typing aids, in the control's byte positions.
class TagMarks : public QObject {
    Q_OBJECT
public:
    static constexpr int PairIndicator = 8;
    static constexpr int WarningIndicator = 9;

    // showMarks: whether the marks are shown; the match is kept either way.
    TagMarks(QsciScintillaBase* editor, bool showMarks);

    // The match at a byte position of the control, offsets in control positions.
    TagMatch matchAt(long position);
    // Counts every change of the text: a kept match holds until the next.
    quint64 textStamp() const { return m_stamp; }

private:
    void updateMarks();
    void clearMarks();
    void mark(int indicator, const TagToken& tag);
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintillaBase* m_editor;
    bool m_showMarks;
    quint64 m_stamp = 0;
    bool m_haveMatch = false;
    long m_matchPosition = -1;
    quint64 m_matchStamp = 0;
    TagMatch m_match;
    bool m_marked = false;
};
