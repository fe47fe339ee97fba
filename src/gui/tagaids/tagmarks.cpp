// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagmarks.h"

#include "controlstretch.h"

#include <Qsci/qsciscintillabase.h>

namespace {

using Sci = QsciScintillaBase;

// Turns offsets within a stretch of the text into control positions; all four move together, so
// the name stays in place inside its tag.
void shift(TagToken& t, long by)
{
    t.start += by;
    t.end += by;
    t.nameStart += by;
    t.nameEnd += by;
}

} // namespace

TagMarks::TagMarks(QsciScintillaBase* editor, bool showMarks) : QObject(editor), m_editor(editor), m_showMarks(showMarks)
{
    send(Sci::SCI_INDICSETSTYLE, PairIndicator, Sci::INDIC_BOX);
    send(Sci::SCI_INDICSETFORE, PairIndicator, 0x8A5A1F);     // BGR of a quiet blue
    send(Sci::SCI_INDICSETSTYLE, WarningIndicator, Sci::INDIC_SQUIGGLE);
    send(Sci::SCI_INDICSETFORE, WarningIndicator, 0x1E1ED0);  // BGR of a warning red
    connect(editor, &Sci::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                // The notice before a change counts as well as the one after it, so one insertion
                // raises the stamp by two and a match worked out between them is not kept.
                // Indicator changes do not count, so drawing the marks leaves the kept match
                // valid.
                if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_INSERTTEXT
                            | Sci::SC_MOD_DELETETEXT))
                    ++m_stamp;
            });
    if (m_showMarks)
        connect(editor, &Sci::SCN_UPDATEUI, this, [this](int updated) {
            if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION))
                updateMarks();
        });
}

long TagMarks::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return m_editor->SendScintilla(msg, wParam, lParam);
}

TagMatch TagMarks::matchAt(long position)
{
    // The kept match serves one position in unchanged text; another position or a newer stamp
    // works it out again.
    if (!m_haveMatch || position != m_matchPosition || m_stamp != m_matchStamp) {
        const ControlStretch s = ControlStretch::around(m_editor, position);
        m_match = findTagMatch(s.view, position - s.from);
        if (m_match.kind != TagMatch::NoTag) {
            shift(m_match.tag, s.from);
            shift(m_match.partner, s.from);
        }
        // A negative end is a sentinel and must stay negative; with s.from at 1000, an end of 20
        // becomes 1020.
        if (m_match.end >= 0)
            m_match.end += s.from;
        m_haveMatch = true;
        m_matchPosition = position;
        m_matchStamp = m_stamp;
    }
    return m_match;
}

void TagMarks::clearMarks()
{
    // Spares a clear over the whole text on each caret move while nothing is marked.
    if (!m_marked)
        return;
    const long length = send(Sci::SCI_GETLENGTH);
    for (int indicator : {PairIndicator, WarningIndicator}) {
        send(Sci::SCI_SETINDICATORCURRENT, indicator);
        send(Sci::SCI_INDICATORCLEARRANGE, 0, length);
    }
    m_marked = false;
}

void TagMarks::mark(int indicator, const TagToken& tag)
{
    send(Sci::SCI_SETINDICATORCURRENT, indicator);
    // The control takes a length here, not an end: a tag from 10 to 15 fills 5 bytes.
    send(Sci::SCI_INDICATORFILLRANGE, tag.start, tag.end - tag.start);
    m_marked = true;
}

void TagMarks::updateMarks()
{
    const TagMatch m = matchAt(send(Sci::SCI_GETCURRENTPOS));
    clearMarks();
    switch (m.kind) {
    case TagMatch::Paired:
        mark(PairIndicator, m.tag);
        mark(PairIndicator, m.partner);
        break;
    case TagMatch::Implied: mark(PairIndicator, m.tag); break;
    case TagMatch::Unpaired: mark(WarningIndicator, m.tag); break;
    default: break;
    }
}
