// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagtypingaids.h"

#include "controlstretch.h"
#include "tagmarks.h"

#include "tagaids/tagtyping.h"

#include <Qsci/qsciscintillabase.h>
#include <QKeyEvent>
#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// Works on single bytes, so any byte of a multi-byte UTF-8 character fails and followLink drops
// the link.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == ':' || c == '.';
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

TagTypingAids::TagTypingAids(QsciScintillaBase* editor, TagMarks* marks, bool autoClose, bool linkedRename)
    : QObject(editor), m_editor(editor), m_marks(marks), m_autoClose(autoClose), m_linkedRename(linkedRename)
{
    connect(editor, &Sci::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                followEdit(position, type, length);
            });
}

void TagTypingAids::followEdit(int position, int type, int length)
{
    // Only the notices before a change are followed: each change is then counted once, and its
    // position still refers to the same text as the kept offsets.
    if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
        return;
    const bool insert = type & Sci::SC_MOD_BEFOREINSERT;
    for (auto it = m_added.begin(); it != m_added.end();) {
        const long end = it->start + long(it->text.size());
        // An insertion right at the start pushes the added tag along: one byte typed at 20 moves a
        // tag at 20 to 21. An insertion at its end leaves it alone.
        if (insert && position <= it->start)
            it->start += length;
        else if (!insert && position + length <= it->start)
            it->start -= length;
        else if (position < end) {
            it = m_added.erase(it); // changed inside: no longer the one added
            continue;
        }
        ++it;
    }
    if (!m_inKey)
        return;
    if (insert) {
        // Both ends count as inside, so typing right after the name extends it: with the region 5
        // to 8, one byte at 8 gives 5 to 9. Once an edit falls outside, the flag stays false for
        // the rest of the key.
        m_editsInName = m_editsInName && position >= m_regionStart && position <= m_regionEnd;
        m_regionEnd += length;
    } else {
        m_editsInName = m_editsInName && position >= m_regionStart && position + length <= m_regionEnd;
        m_regionEnd -= length;
    }
}

// A ">" just ended an end tag, and the end tag the aid added follows it: that one goes.
void TagTypingAids::dropDoubledEndTag()
{
    // Looks for an added tag starting exactly at the caret; followEdit has kept its start current
    // through the typing in front of it. The text on both sides of the caret must then equal it
    // before anything is deleted.
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    auto it = std::find_if(m_added.begin(), m_added.end(), [caret](const Added& a) { return a.start == caret; });
    if (it == m_added.end())
        return;
    const long length = long(it->text.size());
    // Keeps both reads below within the text: one length after the caret and one before it.
    if (caret + length > send(Sci::SCI_GETLENGTH) || caret < length)
        return;
    const auto* after = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, caret, length));
    // Compared before the next range is asked for, since that call may move the buffer's gap and
    // make this pointer stale.
    if (QByteArrayView(after, length) != QByteArrayView(it->text))
        return;
    const auto* typed = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, caret - length, length));
    if (QByteArrayView(typed, length).compare(QByteArrayView(it->text), Qt::CaseInsensitive) != 0)
        return;
    // Goes before the deletion, whose notice runs followEdit at once; that changes m_added too and
    // would leave this iterator invalid.
    m_added.erase(it);
    send(Sci::SCI_BEGINUNDOACTION);
    send(Sci::SCI_DELETERANGE, caret, length);
    send(Sci::SCI_ENDUNDOACTION);
}

long TagTypingAids::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return m_editor->SendScintilla(msg, wParam, lParam);
}

// The caret (and any selection) in the name of a start or end tag that has its partner.
bool TagTypingAids::startLink()
{
    if (send(Sci::SCI_GETSELECTIONS) != 1)
        return false;
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long anchor = send(Sci::SCI_GETANCHOR);
    auto inName = [&](long p) { return p >= m_link.nameStart && p <= m_link.nameEnd; };
    // A link stays while nothing but its own edits changed the text.
    if (m_link.active && m_link.stamp == m_marks->textStamp() && inName(caret) && inName(anchor))
        return true;
    m_link.active = false;
    const TagMatch m = m_marks->matchAt(caret);
    if (m.kind != TagMatch::Paired)
        return false;
    // Filled in before the check because inName reads the name's bounds from m_link; a caret or
    // anchor outside the name switches it off again.
    m_link = {true, long(m.tag.nameStart), long(m.tag.nameEnd), long(m.partner.nameStart), long(m.partner.nameEnd),
              m_marks->textStamp()};
    if (!inName(caret) || !inName(anchor)) {
        m_link.active = false;
        return false;
    }
    return true;
}

// After the key: the partner takes the new name, when every edit stayed in the name and
// it is still a name; an empty name waits for the next key.
void TagTypingAids::followLink()
{
    // nameEnd is still the end before the key, while m_regionEnd has followed the key's edits; the
    // name's start does not move.
    const long oldEnd = m_link.nameEnd;
    const long newEnd = m_regionEnd;
    if (!m_editsInName) {
        m_link.active = false;
        return;
    }
    // The length alone is not enough: replacing a letter with another keeps the end but raises the
    // stamp.
    if (newEnd == oldEnd && m_marks->textStamp() == m_link.stamp)
        return; // the key changed nothing (a caret move inside the name)
    const auto* name = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, m_link.nameStart, newEnd - m_link.nameStart));
    // A copy, because replacing the partner's name below changes the buffer the pointer looks
    // into.
    const QByteArray newName(name, newEnd - m_link.nameStart);
    bool valid = newName.isEmpty() || isLetter(newName[0]);
    for (char c : newName)
        valid = valid && isNameChar(c);
    if (!valid) {
        m_link.active = false;
        return;
    }
    // The key's own edit moves a partner further on. In "<div>text</div>" an "s" typed after the
    // first name ends it at 5 instead of 4 and moves the partner from 11-14 to 12-15; the
    // replacement then makes that 12-16.
    const long by = newEnd - oldEnd;
    m_link.nameEnd = newEnd;
    if (m_link.partnerStart > m_link.nameStart) {
        m_link.partnerStart += by;
        m_link.partnerEnd += by;
    }
    if (!newName.isEmpty()) {
        const long partnerLength = m_link.partnerEnd - m_link.partnerStart;
        const QByteArray partner(reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, m_link.partnerStart, partnerLength)),
                                 partnerLength);
        if (partner != newName) {
            send(Sci::SCI_SETTARGETRANGE, m_link.partnerStart, m_link.partnerEnd);
            send(Sci::SCI_REPLACETARGET, newName.size(), reinterpret_cast<long>(newName.constData()));
            const long change = long(newName.size()) - partnerLength;
            m_link.partnerEnd += change;
            // A partner in front moves the edited name in turn. With the "s" typed in the end tag
            // of the same text, the name is at 11-15 and the partner grows from 1-4 to 1-5, so the
            // name ends up at 12-16.
            if (m_link.partnerStart < m_link.nameStart) {
                m_link.nameStart += change;
                m_link.nameEnd += change;
            }
        }
    }
    // Taken after the partner's replacement, so that startLink does not mistake the aid's own
    // change for a foreign one at the next key.
    m_link.stamp = m_marks->textStamp();
}

void TagTypingAids::autoClose(const QString& typed)
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    if (send(Sci::SCI_GETSELECTIONS) != 1 || send(Sci::SCI_GETANCHOR) != caret)
        return;
    const ControlStretch s = ControlStretch::around(m_editor, caret);
    const qsizetype at = caret - s.from;
    const TagInsertion ins =
        typed == QLatin1String(">") ? TagTyping::afterGreaterThan(s.view, at) : TagTyping::afterSlash(s.view, at);
    if (ins.isNone())
        return;
    // Its own undo step: the typed character stays when Undo takes this back.
    const long insertAt = s.from + long(ins.at);
    send(Sci::SCI_BEGINUNDOACTION);
    send(Sci::SCI_INSERTTEXT, insertAt, reinterpret_cast<long>(ins.text.constData()));
    send(Sci::SCI_ENDUNDOACTION);
    send(Sci::SCI_SETEMPTYSELECTION, s.from + long(ins.caret));
    if (typed == QLatin1String(">")) {
        // At the bound the oldest entry is forgotten; its end tag stays in the text but is no
        // longer dropped when doubled.
        if (m_added.size() == MaxAdded)
            m_added.erase(m_added.begin());
        // Recorded only after the insertion, or followEdit would take that insertion for text
        // typed in front and shift the start by its length.
        m_added.push_back({insertAt, ins.text});
    }
}

void TagTypingAids::keyPress(QKeyEvent* event, const std::function<void()>& handle)
{
    const QString typed = event->text();
    const bool linking = m_linkedRename && startLink();
    if (!linking) {
        handle();
    } else {
        m_inKey = true;
        m_editsInName = true;
        m_regionStart = m_link.nameStart;
        m_regionEnd = m_link.nameEnd;
        // Opened before the key is handled and closed after followLink, so one Undo takes back
        // both names.
        send(Sci::SCI_BEGINUNDOACTION);
        handle();
        // Cleared before followLink, whose change to the partner would otherwise be counted as an
        // edit outside the name.
        m_inKey = false;
        followLink();
        send(Sci::SCI_ENDUNDOACTION);
    }
    // Runs after the key is handled, when the ">" is already in the text, and before autoClose,
    // which then judges the text without the doubled tag.
    if (m_autoClose && typed == QLatin1String(">"))
        dropDoubledEndTag();
    if (m_autoClose && (typed == QLatin1String(">") || typed == QLatin1String("/")))
        autoClose(typed);
}
