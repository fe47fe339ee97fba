// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementfolding.h"

#include "controlstretch.h"

#include "tagaids/foldranges.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// Marks the folded first lines, in no margin: their handles follow the lines through edits.
constexpr int FoldedLineMarker = 24;
// How far the margin's marks look around the lines shown.
const TagLimits MarginLimits{32 * 1024, 128 * 1024};

} // namespace

// Folds elements by hiding lines directly, not through the control's fold levels. A fold is a run
// of hidden lines below a line that carries FoldedLineMarker, with the marker's handle in
// m_folded. The boxes in the margin are worked out anew for the lines on screen after edits and
// scrolling, so they never decide whether a line is folded; isFolded does.
ElementFolding::ElementFolding(QsciScintillaBase* editor) : QObject(editor), m_editor(editor)
{
    send(Sci::SCI_SETMARGINTYPEN, Margin, Sci::SC_MARGIN_SYMBOL);
    send(Sci::SCI_SETMARGINMASKN, Margin, Sci::SC_MASK_FOLDERS);
    send(Sci::SCI_SETMARGINWIDTHN, Margin, 14);
    send(Sci::SCI_SETMARGINSENSITIVEN, Margin, 1);
    // All the folder symbols are blanked first, as the margin's mask lets each of them through;
    // then just the plus and minus boxes get a shape.
    for (int m = int(Sci::SC_MARKNUM_FOLDEREND); m <= int(Sci::SC_MARKNUM_FOLDEROPEN); ++m)
        send(Sci::SCI_MARKERDEFINE, m, Sci::SC_MARK_EMPTY);
    send(Sci::SCI_MARKERDEFINE, Sci::SC_MARKNUM_FOLDER, Sci::SC_MARK_BOXPLUS);
    send(Sci::SCI_MARKERDEFINE, Sci::SC_MARKNUM_FOLDEROPEN, Sci::SC_MARK_BOXMINUS);
    for (int m : {Sci::SC_MARKNUM_FOLDER, Sci::SC_MARKNUM_FOLDEROPEN}) {
        send(Sci::SCI_MARKERSETFORE, m, 0xFFFFFF);
        send(Sci::SCI_MARKERSETBACK, m, 0x808080);
    }
    // A marker shown in no margin would colour the background of its whole line; the empty symbol
    // keeps it unseen.
    send(Sci::SCI_MARKERDEFINE, FoldedLineMarker, Sci::SC_MARK_EMPTY);
    connect(editor, &Sci::SCN_MARGINCLICK, this, [this](int position, int, int margin) {
        if (margin == Margin)
            toggleLine(send(Sci::SCI_LINEFROMPOSITION, position));
    });
    connect(editor, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION) {
            const long caretLine = send(Sci::SCI_LINEFROMPOSITION, send(Sci::SCI_GETCURRENTPOS));
            // A search or a jump can put the caret into hidden lines, so the folds around it are
            // opened.
            if (!send(Sci::SCI_GETLINEVISIBLE, caretLine))
                showHidden(caretLine, caretLine);
        }
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL))
            updateMargin();
    });
    // An edit touches hidden lines: they are shown, as the control would for its own folds.
    connect(editor, &Sci::SCN_NEEDSHOWN, this, [this](int position, int length) {
        showHidden(send(Sci::SCI_LINEFROMPOSITION, position), send(Sci::SCI_LINEFROMPOSITION, position + length));
    });
}

long ElementFolding::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return m_editor->SendScintilla(msg, wParam, lParam);
}

// The marker alone is not proof, since the hidden lines may have been shown again by other means.
// The next line must be hidden too, and the last line of the text has none.
bool ElementFolding::isFolded(long line) const
{
    return (send(Sci::SCI_MARKERGET, line) & (1 << FoldedLineMarker)) && line + 1 < send(Sci::SCI_GETLINECOUNT)
           && !send(Sci::SCI_GETLINEVISIBLE, line + 1);
}

long ElementFolding::nextShownLine(long line) const
{
    const long display = send(Sci::SCI_VISIBLEFROMDOCLINE, line) + send(Sci::SCI_WRAPCOUNT, line);
    const long lines = send(Sci::SCI_GETLINECOUNT);
    const long next = send(Sci::SCI_DOCLINEFROMVISIBLE, display);
    return next <= line ? lines : next;
}

void ElementFolding::updateMargin()
{
    // The lines shown, in runs of consecutive lines (a fold breaks a run).
    const long lines = send(Sci::SCI_GETLINECOUNT);
    const long firstDisplay = send(Sci::SCI_GETFIRSTVISIBLELINE);
    // One row more, for a row partly in sight at the bottom.
    const long screen = send(Sci::SCI_LINESONSCREEN) + 1;
    std::vector<std::pair<long, long>> runs;
    long previous = -2;
    for (long d = firstDisplay; d < firstDisplay + screen; ++d) {
        const long line = send(Sci::SCI_DOCLINEFROMVISIBLE, d);
        if (line >= lines || line == previous)
            continue;
        if (runs.empty() || line != previous + 1)
            runs.push_back({line, line});
        else
            runs.back().second = line;
        previous = line;
    }
    for (const auto& [from, to] : runs) {
        std::vector<qsizetype> starts;
        // Holds one start more than the run has lines, so that the last line has an end as well.
        // Past the last line the control answers -1, which becomes the text's length.
        for (long line = from; line <= to + 1; ++line)
            starts.push_back(send(Sci::SCI_POSITIONFROMLINE, line));
        if (starts.back() < 0)
            starts.back() = send(Sci::SCI_GETLENGTH);
        // The stretch is taken around the middle of the run, so half the run's size is added to
        // the bound to keep the full bound beyond both ends. A run of 10,000 bytes asks for 32,768
        // + 5,000 + 1.
        const ControlStretch s = ControlStretch::around(m_editor, long(starts.front() + (starts.back() - starts.front()) / 2),
                                                        {MarginLimits.bound + (starts.back() - starts.front()) / 2 + 1,
                                                         MarginLimits.lookBack});
        for (qsizetype& p : starts)
            p -= s.from;
        const std::vector<FoldRanges::Fold> folds = FoldRanges::foldsOf(s.view, starts, MarginLimits);
        for (long line = from; line <= to; ++line) {
            // Markers pile up on a line, so the old box is removed before the new one is added.
            send(Sci::SCI_MARKERDELETE, line, Sci::SC_MARKNUM_FOLDER);
            send(Sci::SCI_MARKERDELETE, line, Sci::SC_MARKNUM_FOLDEROPEN);
            if (!folds[size_t(line - from)].isNone())
                send(Sci::SCI_MARKERADD, line, isFolded(line) ? Sci::SC_MARKNUM_FOLDER : Sci::SC_MARKNUM_FOLDEROPEN);
        }
    }
}

// Returns the position just past the fold that starts on this line, or -1 if there is none. The
// nearby stretch is tried first; the rest of the text is read only if the fold is known to end
// beyond it.
long ElementFolding::foldEndOnLine(long line)
{
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
    long lineEnd = send(Sci::SCI_POSITIONFROMLINE, line + 1);
    if (lineEnd < 0)
        lineEnd = send(Sci::SCI_GETLENGTH);
    const ControlStretch s = ControlStretch::around(m_editor, lineStart + (lineEnd - lineStart) / 2,
                                                    {MarginLimits.bound + (lineEnd - lineStart) / 2 + 1, MarginLimits.lookBack});
    const std::vector<FoldRanges::Fold> folds =
        FoldRanges::foldsOf(s.view, {lineStart - s.from, lineEnd - s.from}, MarginLimits);
    if (folds.empty() || folds.front().isNone())
        return -1;
    if (folds.front().end != FoldRanges::EndsBeyond)
        return long(folds.front().end) + s.from;
    // Far away: scan forward from its start, as far as the text goes.
    const long start = long(folds.front().start) + s.from;
    const long length = send(Sci::SCI_GETLENGTH);
    // The scan's offsets count from start, which is added back to the result. The view's last flag
    // says that it reaches the end of the text.
    const auto* bytes = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, start, length - start));
    const qsizetype end = FoldRanges::endOf(TextView{bytes, length - start, false, true}, 0, length - start);
    return end < 0 ? -1 : start + long(end);
}

void ElementFolding::fold(long line, long end)
{
    const long endLine = send(Sci::SCI_LINEFROMPOSITION, std::max(0L, end - 1));
    if (endLine <= line)
        return;
    send(Sci::SCI_HIDELINES, line + 1, endLine);
    // The handle finds the line again after edits above it have moved it.
    m_folded.push_back(int(send(Sci::SCI_MARKERADD, line, FoldedLineMarker)));
    send(Sci::SCI_MARKERDELETE, line, Sci::SC_MARKNUM_FOLDEROPEN);
    send(Sci::SCI_MARKERADD, line, Sci::SC_MARKNUM_FOLDER);
}

// Shows everything down to the next visible line, which opens folds nested inside as well. Handles
// left in m_folded by this are dropped on showHidden's next pass.
void ElementFolding::unfold(long line)
{
    const long next = nextShownLine(line);
    if (next > line + 1)
        send(Sci::SCI_SHOWLINES, line + 1, next - 1);
    send(Sci::SCI_MARKERDELETE, line, FoldedLineMarker);
    updateMargin();
}

void ElementFolding::showHidden(long fromLine, long toLine)
{
    // Unfold the folds whose hidden lines meet [fromLine, toLine], outermost first.
    for (bool again = true; again;) {
        // Each unfold changes what is visible and which marks are valid, so the search starts over
        // after it.
        again = false;
        for (auto it = m_folded.begin(); it != m_folded.end();) {
            const long line = send(Sci::SCI_MARKERLINEFROMHANDLE, *it);
            // A negative line means the marker is gone; otherwise the lines below were shown some
            // other way, and the leftover marker is removed with its handle.
            if (line < 0 || !isFolded(line)) {
                if (line >= 0)
                    send(Sci::SCI_MARKERDELETE, line, FoldedLineMarker);
                it = m_folded.erase(it);
                continue;
            }
            if (line < toLine && nextShownLine(line) > fromLine && send(Sci::SCI_GETLINEVISIBLE, line)) {
                it = m_folded.erase(it);
                unfold(line);
                again = true;
                break;
            }
            ++it;
        }
    }
}

// False means that the line is hidden or has no fold, which lets toggleFold look further out.
bool ElementFolding::toggleLine(long line)
{
    if (!send(Sci::SCI_GETLINEVISIBLE, line))
        return false;
    if (isFolded(line)) {
        unfold(line);
        return true;
    }
    const long end = foldEndOnLine(line);
    if (end < 0)
        return false;
    fold(line, end);
    return true;
}

void ElementFolding::toggleFold()
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long line = send(Sci::SCI_LINEFROMPOSITION, caret);
    if (toggleLine(line))
        return;
    // The innermost element around the caret that spans lines.
    const ControlStretch s = ControlStretch::around(m_editor, caret);
    const TagContext context(s.view, caret - s.from);
    const TagStructure& st = context.structure();
    // Walks from the innermost element outwards. Elements with another kind of ending are passed
    // over, and the first one reaching a later line is folded.
    for (int e = st.innermostSpanning(caret - s.from, caret - s.from); e >= 0; e = st.elements()[size_t(e)].parent) {
        const TagStructure::End how = st.elements()[size_t(e)].how;
        if (how != TagStructure::End::Tag && how != TagStructure::End::Implied)
            continue;
        const long startLine = send(Sci::SCI_LINEFROMPOSITION, long(st.spanStart(e)) + s.from);
        const long end = long(st.spanEnd(e)) + s.from;
        if (send(Sci::SCI_LINEFROMPOSITION, end - 1) > startLine) {
            fold(startLine, end);
            // Left inside the hidden lines, the caret would make the update handler open the fold
            // again at the next change of selection.
            send(Sci::SCI_GOTOPOS, send(Sci::SCI_POSITIONFROMLINE, startLine));
            return;
        }
    }
}

// Works on the lines within the limit's bound on either side of the caret, not on the whole text.
// The folds are collected first and carried out afterwards.
void ElementFolding::foldAll()
{
    const TagLimits limits;
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long length = send(Sci::SCI_GETLENGTH);
    const long firstLine = send(Sci::SCI_LINEFROMPOSITION, std::max(0L, caret - long(limits.bound)));
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, std::min(length, caret + long(limits.bound)));
    std::vector<qsizetype> starts;
    for (long line = firstLine; line <= lastLine + 1; ++line)
        starts.push_back(line <= lastLine ? send(Sci::SCI_POSITIONFROMLINE, line) : length);
    // Whole lines can stick out past the bound at both ends, so the stretch is asked for with
    // twice the bound.
    const ControlStretch s = ControlStretch::around(m_editor, caret, {limits.bound * 2, limits.lookBack});
    for (qsizetype& p : starts)
        p -= s.from;
    const std::vector<FoldRanges::Fold> folds = FoldRanges::foldsOf(s.view, starts, limits);
    // Top down, each fold hiding the ones inside it; the last lines' far ends are found
    // when folded.
    std::vector<std::pair<long, long>> todo;
    for (long i = 0; i < long(folds.size()); ++i) {
        const FoldRanges::Fold& f = folds[size_t(i)];
        if (f.isNone())
            continue;
        if (f.end == FoldRanges::EndsBeyond) {
            todo.push_back({firstLine + i, -1});
            break; // what lies inside it reaches beyond the stretch too
        }
        const long end = long(f.end) + s.from;
        todo.push_back({firstLine + i, end});
        const long endLine = send(Sci::SCI_LINEFROMPOSITION, std::max(0L, end - 1));
        i = std::max(i, endLine - firstLine);
    }
    for (const auto& [line, end] : todo) {
        // Folding such a line again would pile a second marker on it.
        if (isFolded(line))
            continue;
        // An end of -1 was not reached within the stretch and is looked up now.
        const long e = end >= 0 ? end : foldEndOnLine(line);
        if (e >= 0)
            fold(line, e);
    }
    // The caret in hidden lines goes to the first line of its fold.
    const long caretLine = send(Sci::SCI_LINEFROMPOSITION, send(Sci::SCI_GETCURRENTPOS));
    if (send(Sci::SCI_GETLINEVISIBLE, caretLine))
        return;
    for (int handle : m_folded) {
        const long line = send(Sci::SCI_MARKERLINEFROMHANDLE, handle);
        if (line >= 0 && line < caretLine && nextShownLine(line) > caretLine && send(Sci::SCI_GETLINEVISIBLE, line)) {
            send(Sci::SCI_GOTOPOS, send(Sci::SCI_POSITIONFROMLINE, line));
            return;
        }
    }
}

// Shows all lines in one go and removes the markers by handle, wherever edits have moved them.
// Boxes off screen are corrected when they scroll into view.
void ElementFolding::unfoldAll()
{
    const long lines = send(Sci::SCI_GETLINECOUNT);
    if (lines > 1)
        send(Sci::SCI_SHOWLINES, 0, lines - 1);
    for (int handle : m_folded)
        send(Sci::SCI_MARKERDELETEHANDLE, handle);
    m_folded.clear();
    updateMargin();
}
