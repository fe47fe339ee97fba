// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlhighlighter.h"

#include <Qsci/qsciscintillabase.h>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cstring>

namespace {

using Sci = QsciScintillaBase;

// Readable on white; colour only, so that every style keeps the document font's widths.
QColor colourOf(int style)
{
    switch (style) {
    case HtmlLexer::Delimiter: return QColor(0x1F, 0x3C, 0x88);
    case HtmlLexer::TagName: return QColor(0x00, 0x33, 0xB3);
    case HtmlLexer::AttributeName: return QColor(0xA3, 0x15, 0x15);
    case HtmlLexer::QuotedValue: return QColor(0x06, 0x7D, 0x17);
    case HtmlLexer::UnquotedValue: return QColor(0x0B, 0x6E, 0x4F);
    case HtmlLexer::Entity: return QColor(0x87, 0x10, 0x94);
    case HtmlLexer::Comment: return QColor(0x6A, 0x6A, 0x6A);
    case HtmlLexer::Declaration: return QColor(0x7A, 0x5A, 0x1E);
    case HtmlLexer::ScriptText: return QColor(0x5C, 0x2D, 0x91);
    case HtmlLexer::StyleText: return QColor(0x00, 0x62, 0x7A);
    case HtmlLexer::CssSelector: return QColor(0x80, 0x00, 0x00);
    case HtmlLexer::CssAtRule: return QColor(0xAF, 0x00, 0xDB);
    case HtmlLexer::CssProperty: return QColor(0x00, 0x45, 0xA8);
    case HtmlLexer::CssValue: return QColor(0x0B, 0x6E, 0x4F);
    case HtmlLexer::CssNumber: return QColor(0x09, 0x86, 0x58);
    case HtmlLexer::CssColour: return QColor(0x8A, 0x4B, 0x00);
    case HtmlLexer::CssString: return QColor(0xA3, 0x15, 0x15);
    case HtmlLexer::CssComment: return QColor(0x6A, 0x6A, 0x6A);
    case HtmlLexer::CssImportant: return QColor(0xC0, 0x00, 0x00);
    case HtmlLexer::JsKeyword: return QColor(0x00, 0x00, 0xC8);
    case HtmlLexer::JsIdentifier: return QColor(0x00, 0x10, 0x80);
    case HtmlLexer::JsNumber: return QColor(0x09, 0x86, 0x58);
    case HtmlLexer::JsString: return QColor(0xA3, 0x15, 0x15);
    case HtmlLexer::JsTemplate: return QColor(0x9C, 0x3B, 0x00);
    case HtmlLexer::JsRegex: return QColor(0x81, 0x1F, 0x3F);
    case HtmlLexer::JsComment: return QColor(0x6A, 0x6A, 0x6A);
    case HtmlLexer::JsOperator: return QColor(0x3A, 0x3A, 0x3A);
    // A style without a case of its own is drawn in black, so a style added to the lexer stays
    // black until it gets a line here.
    default: return QColor(Qt::black);
    }
}

// Scintilla takes colours with red in the lowest byte: QColor(0x1F, 0x3C, 0x88) becomes 0x883C1F.
long bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

// The worker's constructor only starts a timer, so its callback cannot reach restyleGuesses()
// before the event loop runs, when every member exists.
HtmlHighlighter::HtmlHighlighter(QsciScintillaBase* editor)
    : QObject(editor), m_editor(editor), m_worker(editor, [this] { restyleGuesses(); })
{
    connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, this, &HtmlHighlighter::styleNeeded);
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                modified(position, type, length);
            });
    applyLook(editor->font());
}

// Both notices come before the text changes, so modified() sees offsets and line starts of the old
// text.
int HtmlHighlighter::noticesNeeded() { return Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE; }

long HtmlHighlighter::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return m_editor->SendScintilla(msg, wParam, lParam);
}

// The order matters: SCI_STYLECLEARALL copies the default style over all others, so the font must
// be set before it and the colours after it. Sizes go in hundredths of a point, 10.5 pt as 1050.
void HtmlHighlighter::applyLook(const QFont& font)
{
    const QByteArray family = font.family().toUtf8();
    m_editor->SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, family.constData());
    send(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT, long(font.pointSizeF() * 100));
    send(Sci::SCI_STYLESETWEIGHT, Sci::STYLE_DEFAULT, font.weight());
    send(Sci::SCI_STYLESETITALIC, Sci::STYLE_DEFAULT, font.italic());
    send(Sci::SCI_STYLECLEARALL);
    for (int style = 0; style < HtmlLexer::StyleCount; ++style)
        send(Sci::SCI_STYLESETFORE, style, bgr(colourOf(style)));
}

// Gives the first byte not styled yet. As the stretches are merged, the end of one that starts at
// 0 is a real gap: {0→500, 800→900} gives 500, and {300→400} gives 0.
long HtmlHighlighter::firstGap() const
{
    if (m_styled.empty() || m_styled.begin()->first > 0)
        return 0;
    return m_styled.begin()->second;
}

void HtmlHighlighter::styleNeeded(int position)
{
    const long length = send(Sci::SCI_GETLENGTH);
    long end = std::min<long>(position, length);
    if (end > 0) {
        // Whole lines, the last one the control asked for and the screenful before it.
        const long endLine = send(Sci::SCI_LINEFROMPOSITION, end - 1);
        // `end` is exclusive, hence the lookup of end - 1 above: a request that stops at a line's
        // start does not pull in that line. Where no start of a next line comes back, the range
        // runs to the end of the text.
        end = std::min(length, send(Sci::SCI_POSITIONFROMLINE, endLine + 1));
        if (end <= 0)
            end = length;
        const long screen = send(Sci::SCI_LINESONSCREEN) + 2;
        long startLine = send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE));
        if (startLine > endLine || endLine - startLine > screen)
            startLine = std::max(0L, endLine - screen);
        // The byte limit bounds a request whose lines are very long; the start may then fall
        // inside a line. A near gap is joined on afterwards and can take the range past that
        // limit.
        long start = std::max(send(Sci::SCI_POSITIONFROMLINE, startLine), end - MaxRequestBytes);
        const long gap = firstGap();
        if (gap < start && start - gap <= ContiguousBytes)
            start = gap;
        // The parts of [start, end) not styled yet.
        long at = start;
        // The map is searched anew on each pass because styleRange() merges entries in it. With
        // {100→200} styled and [50, 300) asked for, this styles 50 to 100, skips to 200 and styles
        // 200 to 300.
        while (at < end) {
            auto it = m_styled.upper_bound(at);
            if (it != m_styled.begin() && std::prev(it)->second > at) {
                at = std::prev(it)->second;
                continue;
            }
            const long next = it == m_styled.end() ? end : std::min(end, it->first);
            styleRange(at, next);
            at = next;
        }
    }
    // The control asks again for whatever lies behind the first unstyled byte.
    send(Sci::SCI_STARTSTYLING, firstGap(), 0);
}

// Lexing starts at or before `from` to arrive there in the right state, but only the styles of
// [from, to) are handed over. Each pointer into the control's text is used up before the next call
// that could move the text.
void HtmlHighlighter::styleRange(long from, long to)
{
    auto [lexFrom, state] = m_worker.states().knownStateBefore(from);
    const bool guess = !isKnown(from);
    if (guess) {
        const long windowStart = std::max(0L, from - LookBackBytes);
        const auto* window = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, windowStart, from - windowStart));
        lexFrom = windowStart + long(HtmlLexer::restartPoint(window, from - windowStart));
        state = {};
        // A new entry starts at 0, so the maximum stores `to`; an entry already there keeps the
        // farther end.
        m_guessed[from] = std::max(to, m_guessed[from]);
    }
    const long count = to - lexFrom;
    const auto* bytes = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, lexFrom, count));
    m_styles.resize(size_t(count));
    HtmlLexer::lex(bytes, count, state, m_styles.data());
    // Only the bytes asked for change: restyling others would make the control repaint
    // all of its window.
    send(Sci::SCI_STARTSTYLING, from, 0);
    // m_styles begins at lexFrom, not at `from`: with lexFrom 4096 and `from` 5000, the first
    // style sent is at index 904.
    send(Sci::SCI_SETSTYLINGEX, to - from, reinterpret_cast<long>(m_styles.data() + (from - lexFrom)));
    markStyled(from, to);
}

// A true state lies close before `from`, or the worker has got past it (a stretch with no
// line end leaves no checkpoint in it).
bool HtmlHighlighter::isKnown(long from) const
{
    const auto& states = m_worker.states();
    return from - states.knownStateBefore(from).first <= LookBackBytes || from <= states.lexedTo();
}

// Runs after each slice of the worker and replaces the guesses whose true state can now be
// reached; the others wait for a later slice.
void HtmlHighlighter::restyleGuesses()
{
    bool restyled = false;
    for (auto it = m_guessed.begin(); it != m_guessed.end();) {
        const auto [from, to] = *it;
        if (!isKnown(from)) {
            ++it;
            continue;
        }
        // `from` and `to` are copies and outlive the erased entry. Since isKnown() has just held,
        // styleRange() does not enter the range as a guess again.
        it = m_guessed.erase(it);
        // The control repaints only the bytes whose style changes.
        styleRange(from, to);
        restyled = true;
    }
    // styleRange() leaves the control's styling position at the end of its range; without this
    // reset, gaps before it would count as styled.
    if (restyled)
        send(Sci::SCI_STARTSTYLING, firstGap(), 0);
    if (m_worker.settled())
        emit settled();
}

// Merges the new stretch with those it overlaps or touches: marking 100 to 300 in {0→100, 300→400}
// leaves {0→400}. firstGap() relies on this.
void HtmlHighlighter::markStyled(long from, long to)
{
    auto it = m_styled.upper_bound(from);
    if (it != m_styled.begin() && std::prev(it)->second >= from) {
        --it;
        from = it->first;
        to = std::max(to, it->second);
        it = m_styled.erase(it);
    }
    while (it != m_styled.end() && it->first <= to) {
        to = std::max(to, it->second);
        it = m_styled.erase(it);
    }
    m_styled.emplace(from, to);
}

void HtmlHighlighter::modified(int position, int type, int length)
{
    if (!(type & noticesNeeded()))
        return;
    if (type & Sci::SC_MOD_BEFOREINSERT)
        m_worker.edited(position, 0, length);
    else
        m_worker.edited(position, length, 0);
    // What follows the edit may lex differently now; the line it is on, too (an entity or
    // a comment's opening reads a little ahead).
    const long from = send(Sci::SCI_POSITIONFROMLINE, send(Sci::SCI_LINEFROMPOSITION, position));
    // Offsets behind the edit are about to go stale, and a guess left there would be restyled at
    // the wrong place. With the line starting at 250, {0→200, 210→400, 500→600} becomes {0→200,
    // 210→250}; being disjoint, only the last stretch left can cross the line start.
    for (auto* ranges : {&m_styled, &m_guessed}) {
        ranges->erase(ranges->lower_bound(from), ranges->end());
        if (!ranges->empty()) {
            auto last = std::prev(ranges->end());
            if (last->second > from)
                last->second = from;
        }
    }
}
