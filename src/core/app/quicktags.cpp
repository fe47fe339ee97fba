// SPDX-License-Identifier: GPL-3.0-or-later
#include "quicktags.h"

#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"
#include "session.h"
#include "subsystems.h"

// Builds the HTML tag pair for a toolbar index and puts it into the active document. quickTag
// derives the texts from k alone; runQuickTag then replaces the selection through the session's
// active text and moves the keyboard focus. An index outside 0..9 yields an empty tag, which
// runQuickTag takes as the sign to leave the document untouched.
QuickTag quickTag(int k)
{
    static const char* const captions[] = {"C", "B", "I", "E", "H1", "2", "3", "4", "5", "6"};
    static const char* const tooltips[] = {"Center",          "Bold",          "Italic",
                                           "Emphasis",        "Heading X-Large", "Heading - Large",
                                           "Heading Medium",  "Heading Medium Small", "Heading Small",
                                           "Heading X-Small"};
    static const char* const tags[] = {"CENTER", "B", "I", "EM"};
    QuickTag t;
    if (k < 0 || k >= QuickTagCount)
        return t;
    t.caption = QString::fromLatin1(captions[k]);
    t.tooltip = QString::fromLatin1(tooltips[k]);
    // The first four names come from the table; from 4 on the heading level is k - 3, so k = 4
    // gives H1 and k = 9 gives H6.
    const QString name = k < 4 ? QString::fromLatin1(tags[k]) : QStringLiteral("H%1").arg(k - 3);
    t.open = QLatin1Char('<') + name + QLatin1Char('>');
    t.close = QStringLiteral("</") + name + QLatin1Char('>');
    return t;
}

void runQuickTag(Session& s, int k)
{
    const QuickTag tag = quickTag(k);
    if (tag.open.isEmpty())
        return;
    s.shell().processPendingEvents();
    // Through the table: the frames designer in front does not matter.
    EditBuffer* text = s.activeText();
    if (!text)
        return;
    const QString selected = text->selText();
    const int caret = text->selStart();
    if (!selected.isEmpty()) {
        text->setSelText(tag.open + selected + tag.close);
    } else {
        text->setSelText(tag.open + tag.close);
        // The caret was read before the insertion, so it marks where the opening tag starts: caret
        // 10 with "<B>" ends at 13.
        text->setSelStart(caret + int(tag.open.size()));
    }
    // The callback may be unset, in which case this step is skipped. The text box takes the focus
    // last, so typing continues in the document.
    if (const auto& focus = s.subsystems().toolbarFocus().focusUtility)
        focus();
    if (DocumentWindow* w = s.activeDocument())
        w->focusTextbox();
}
