// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QsciScintillaBase;
class TagMarks;

// What typing a tag adds in the control: the end tag after a start tag's ">" (its own undo
// step, so that Undo takes back the end tag alone), the name after "</", and the partner's
// name kept equal to the name being edited in a start or end tag (the key and the partner's
// change one undo step). Only keys typed into the control do any of it.
class TagTypingAids : public QObject {
    Q_OBJECT
public:
    TagTypingAids(QsciScintillaBase* editor, TagMarks* marks, bool autoClose, bool linkedRename);

    // Runs the control's own handling of the key (`handle`) with the aids around it.
    void keyPress(QKeyEvent* event, const std::function<void()>& handle);

private:
    // The name being edited and its partner's, in control positions.
    struct Link {
        bool active = false;
        long nameStart = 0, nameEnd = 0;
        long partnerStart = 0, partnerEnd = 0;
        quint64 stamp = 0; // the text change the link was last right at
    };
    // An end tag the aid added, while it stands unchanged: the same end tag typed in front
    // of it takes its place instead of doubling it.
    struct Added {
        long start = 0;
        QByteArray text;
    };
    void followEdit(int position, int type, int length);
    void dropDoubledEndTag();
    bool startLink();
    void followLink();
    void autoClose(const QString& typed);
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintillaBase* m_editor;
    TagMarks* m_marks;
    bool m_autoClose, m_linkedRename;
    Link m_link;
    std::vector<Added> m_added; // nested ones last
    static constexpr size_t MaxAdded = 64;
    // The edits one key makes, followed while it runs: each must stay inside the name.
    bool m_inKey = false;
    bool m_editsInName = true;
    long m_regionStart = 0, m_regionEnd = 0;
};
