// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemindicators.h"

#include "app/scintillaeditbuffer.h"

#include <QColor>
#include <QToolTip>

namespace {

// Draws a page's problems into a Scintilla control as squiggles and answers a resting mouse with
// their messages. The constructor styles one indicator per kind; show then wipes the old marks,
// keeps a copy of the problems and fills a range for each that fits the text. Scintilla's dwell
// signal leads through showToolTip to messagesAt, which searches that copy by the byte positions
// used for drawing.
long rgb(const QColor& c)
{
    // Scintilla wants red in the lowest byte: the warning colour C0, 60, 00 becomes 0x0060C0.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

// As a child of the editor this object is deleted with it, so nobody else may own it.
ProblemIndicators::ProblemIndicators(ScintillaEditBuffer& editor) : QObject(&editor), m_editor(editor)
{
    const struct {
        int indicator;
        QColor colour;
    } looks[] = {{ErrorIndicator, QColor(0xD0, 0x00, 0x00)},
                 {WarningIndicator, QColor(0xC0, 0x60, 0x00)},
                 {HintIndicator, QColor(0x00, 0x60, 0xC0)}};
    for (const auto& look : looks) {
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, look.indicator, QsciScintillaBase::INDIC_SQUIGGLE);
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, look.indicator, rgb(look.colour));
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICSETUNDER, look.indicator, 1);
    }
    // Scintilla sends no dwell signals until a dwell time is set.
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, DwellMs);
    connect(&m_editor, &QsciScintillaBase::SCN_DWELLSTART, this, &ProblemIndicators::showToolTip);
    connect(&m_editor, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

int ProblemIndicators::indicatorOf(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::Error:
        return ErrorIndicator;
    case Problem::Kind::Warning:
        return WarningIndicator;
    case Problem::Kind::Hint:
        break;
    }
    return HintIndicator;
}

void ProblemIndicators::clear()
{
    const long length = m_editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (int indicator : {ErrorIndicator, WarningIndicator, HintIndicator}) {
        // The clear call works on the current indicator, so each one has to be selected first.
        m_editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, length);
    }
    m_problems.clear();
}

void ProblemIndicators::show(const std::vector<Problem>& problems)
{
    clear();
    m_problems = problems;
    const long length = m_editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (const Problem& p : m_problems) {
        // Both ends are clamped to the text. In a text of 100 bytes, a problem at 95 of length 10
        // fills 5 bytes, one at 40 of length 0 fills 1, and one at 100 or beyond fills nothing and
        // is skipped.
        const long start = std::min<long>(long(p.byteStart), length);
        // A point at a line's end still gets a mark one character wide where the text allows.
        const long fill = std::min<long>(std::max<long>(long(p.byteLength), 1), length - start);
        if (fill <= 0)
            continue;
        m_editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicatorOf(p.kind));
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, fill);
    }
}

QString ProblemIndicators::messagesAt(long position) const
{
    QStringList lines;
    for (const Problem& p : m_problems) {
        const long from = long(p.byteStart);
        // An empty problem counts as one byte, as in show: at byte 40 it matches position 40 only,
        // while a length of 5 matches 40 to 44. Overlapping problems each add a line.
        const long to = from + std::max<long>(long(p.byteLength), 1);
        if (position >= from && position < to)
            lines << problemKindName(p.kind) + QLatin1String(": ") + p.message;
    }
    return lines.join(QLatin1Char('\n'));
}

void ProblemIndicators::showToolTip(int position, int x, int y)
{
    // A negative position means the mouse rests away from the text.
    if (position < 0)
        return;
    const QString text = messagesAt(position);
    if (text.isEmpty())
        return;
    // The messages hold "<" and "&" as written: escaped, they show as plain text.
    const QString shown = QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(m_editor.viewport()->mapToGlobal(QPoint(x, y)), shown, m_editor.viewport());
}
