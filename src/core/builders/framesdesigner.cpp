// SPDX-License-Identifier: GPL-3.0-or-later
#include "framesdesigner.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// Builds a frame page by repeated splitting, keeping two records in step: the rectangles in Cell
// and the markup in LayoutText. A cell's Tag is the frame's name in the markup and links the two.
// split() changes both and saves one step for undo(); ok() fills in the file names and inserts the
// result into the active page. runFramesCommand() first takes the body section out of that page,
// and the removal record lets restoreBody() put it back, or ok() merge removal and insertion into
// one edit, as long as the page is unedited.
const QString CrLf = QStringLiteral("\r\n");
const QString FrameLineStart = QStringLiteral("<FRAME SRC=xxxxx.html NAME=");
const QString FirstName = QStringLiteral("Frame1");
constexpr int FirstCellLeft = 1320;
constexpr int FirstCellTop = 960;

// The number a size entry starts with ("50%" gives 50, "abc" 0), as the entry is read.
double leadingNumber(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    QString digits;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        digits += text[i++];
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            // A second point ends the number: "12.5.3" gives 12.5.
            point = true;
            digits += c;
        } else
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // An empty text or a lone sign does not convert and counts as 0.
    return ok ? v : 0.0;
}

int roundTwips(double twips) { return int(std::lround(twips)); }

// A frame's file name as its SRC value: as typed when an unquoted value can hold it, else
// in double quotes, so a name with a blank or a quote stays one value.
QString sourceValue(const QString& fileName)
{
    static const QString breaksUnquoted = QStringLiteral("\"'=<>`");
    const bool plain = std::none_of(fileName.cbegin(), fileName.cend(), [](QChar c) {
        return c.isSpace() || breaksUnquoted.contains(c);
    });
    // Escaping turns a double quote inside the name into an entity, so it cannot end the quoted
    // value early.
    return plain ? fileName : QLatin1Char('"') + fileName.toHtmlEscaped() + QLatin1Char('"');
}

} // namespace

QStringList FramesDesigner::numberChoices()
{
    QStringList choices;
    for (int n = 2; n <= MaxParts; ++n)
        choices << QString::number(n);
    return choices;
}

FramesDesigner::FramesDesigner(Session& session) : FormModel(QStringLiteral("Frameform")), m_session(session) {}

void FramesDesigner::load()
{
    const Shell& shell = m_session.shell();
    Width = shell.screenWidthTwips() / 2 + 1440;
    Height = shell.screenHeightTwips() / 2 + 1365;
    Top = 120;
    Left = 720;
    Cell.assign(1, FrameCell{});
    Cell[0] = {FirstCellLeft, FirstCellTop, shell.screenWidthTwips() / 2, shell.screenHeightTwips() / 2,
               Placeholder, FirstName};
    // Fills the first two size entries with "50%" and "*", so a split works without typing.
    chooseNumber(2);
    Orientation = QStringLiteral("Columns");
    m_loaded = true;
    emit changed();
}

void FramesDesigner::reset(int top)
{
    // The number of parts, the sizes and the orientation are kept. The removed-body record is kept
    // too, and must be: runFramesCommand() calls this right after recording the removal.
    const Shell& shell = m_session.shell();
    Top = top;
    Left = 720;
    SavedGeometry = {};
    Cell.assign(1, FrameCell{});
    Cell[0] = {FirstCellLeft, FirstCellTop, shell.screenWidthTwips() / 2, shell.screenHeightTwips() / 2,
               Placeholder, FirstName};
    LayoutText.clear();
    SavedLayoutText.clear();
    Itemlabel = 0;
    OKEnabled = false;
    // -1 marks that there is no split to take back; undo() tests for it.
    m_savedSplitCell = -1;
    m_savedSplitName.clear();
    emit changed();
}

void FramesDesigner::chooseNumber(int n)
{
    if (n < 1 || n > MaxParts)
        return;
    Numberbox = n;
    for (int i = 0; i < MaxParts; ++i) {
        SizeboxVisible[i] = i < n;
        // The division drops the remainder and the last part's star absorbs it: 3 parts give
        // "33%", "33%" and "*", the star standing for 34 percent.
        if (i < n - 1)
            Sizebox[i] = QString::number(100 / n) + QLatin1Char('%');
        else if (i == n - 1)
            Sizebox[i] = QStringLiteral("*");
        else
            Sizebox[i].clear();
    }
    emit changed();
}

void FramesDesigner::chooseOrientation(const QString& orientation)
{
    if (!orientationChoices().contains(orientation))
        return;
    Orientation = orientation;
    emit changed();
}

void FramesDesigner::cellClick(int i)
{
    if (i < 0 || i > LastCell())
        return;
    Itemlabel = i;
    emit changed();
}

void FramesDesigner::setCellText(int i, const QString& text)
{
    if (i < 0 || i > LastCell())
        return;
    // Kept as typed; layoutWithFileNames() trims it when the page is written.
    Cell[i].Text = text;
}

void FramesDesigner::setSizeboxText(int i, const QString& text)
{
    if (i < 0 || i >= MaxParts)
        return;
    // Not checked here: split() reads the entry and refuses sizes that do not fit.
    Sizebox[i] = text;
}

int FramesDesigner::AppendFrameLines(const QString& name)
{
    // The name's length gives the nesting depth while each split adds one digit: "Frame11" gives
    // 0, "Frame111" gives 1.
    const int d = int(name.size()) - 7;
    // An empty SplitText marks the first part of a split, the one that must open the frame set.
    // split() clears it beforehand for this reason.
    if (SplitText.isEmpty()) {
        QStringList sizes;
        for (int i = 0; i < Numberbox; ++i)
            sizes << Sizebox[i];
        // Together with the TABs left in front of the replaced line, the line stands at depth d.
        SplitText = QString(d <= 1 ? qMax(d, 0) : 1, QLatin1Char('\t')) + QStringLiteral("<FRAMESET ")
            + (splitDirectionIsRows() ? QStringLiteral("ROWS") : QStringLiteral("COLS")) + QLatin1Char('=')
            + sizes.join(QLatin1Char(',')) + QLatin1Char('>') + CrLf;
    }
    SplitText += QString(qMax(d + 1, 0), QLatin1Char('\t')) + FrameLineStart + name + QLatin1Char('>') + CrLf;
    return d;
}

void FramesDesigner::split()
{
    Shell& shell = m_session.shell();
    // Nothing is changed if the checks below fail. The limit on cells keeps the copy into
    // SavedGeometry within its array.
    const int k = Itemlabel;
    const int n = Numberbox;
    // The active cell may have been taken back by Undo; the Undo state holds 100 cells.
    if (k < 0 || k > LastCell() || n < 2 || n > MaxParts || LastCell() >= SavedCells) {
        shell.beep();
        return;
    }

    // The part sizes, in pixels of the designer (half the page's scale).
    const bool rows = splitDirectionIsRows();
    const FrameCell& cell = Cell[k];
    const double t = shell.twipsPerPixelX();
    // For a cell 7200 twips wide at 15 twips per pixel P is 480, so "50%" gives 240, "200" gives
    // 100 because the designer draws at half scale, and "*" gets the 140 that are left.
    const double P = (rows ? cell.Height : cell.Width) / t;
    double used = 0;
    int stars = 0;
    std::array<bool, MaxParts> star{};
    for (int i = 0; i < n; ++i) {
        // A blank entry becomes a star in the box itself, since AppendFrameLines() later writes
        // the entries into the markup.
        if (Sizebox[i].trimmed().isEmpty())
            Sizebox[i] = QStringLiteral("*");
        const QString entry = Sizebox[i].trimmed();
        if (entry.contains(QLatin1Char('%')))
            PartSizes[i] = leadingNumber(entry) * P / 100;
        else if (entry == QLatin1String("*")) {
            star[i] = true;
            PartSizes[i] = 0;
            ++stars;
            continue;
        } else
            PartSizes[i] = leadingNumber(entry) / 2;
        used += PartSizes[i];
    }
    // The small tolerance keeps percentages that add up to the whole cell from being refused over
    // floating-point rounding.
    bool fits = used <= P + 1e-9 * qMax(1.0, P);
    for (int i = 0; i < n; ++i) {
        // Stars can be shared out only after all fixed sizes are summed. The divisor is at least 1
        // here, because this part is itself a star.
        if (star[i])
            PartSizes[i] = (P - used) / stars;
        if (PartSizes[i] < 0)
            fits = false;
    }
    if (!fits) {
        // Parts larger than the cell, or of a negative size.
        emit changed();
        shell.beep();
        return;
    }

    OKEnabled = true;
    // One step is saved, and each successful split overwrites it. It must be taken before the cell
    // is resized and renamed below.
    SavedLastCell = LastCell();
    for (int i = 0; i <= LastCell(); ++i)
        SavedGeometry[i] = {Cell[i].Left, Cell[i].Top, Cell[i].Width, Cell[i].Height};
    SavedLayoutText = LayoutText;
    m_savedSplitCell = k;
    m_savedSplitName = Cell[k].Tag;

    const QString N = Cell[k].Tag;
    const QString line = FrameLineStart + N + QLatin1Char('>');
    QString head;
    QString tail;
    // The closing bracket is part of the search text, so "Frame1" does not match the line of
    // "Frame11". In the first split LayoutText is empty, nothing is found, and the new frame set
    // becomes the whole layout.
    const qsizetype found = LayoutText.indexOf(line);
    if (found >= 0) {
        // Drops the one TAB before the line as well; AppendFrameLines() counts on this when it
        // indents the new frame set.
        head = LayoutText.left(qMax<qsizetype>(found - 1, 0));
        tail = LayoutText.mid(found + line.size());
    }

    // The split cell keeps its place and becomes the first part.
    {
        // This reference must not outlive the block: push_back() below may move the cells. For the
        // same reason the loop keeps the previous part as an index.
        FrameCell& first = Cell[k];
        (rows ? first.Height : first.Width) = roundTwips(t * PartSizes[0]);
        first.Tag = N + QLatin1Char('1');
    }
    SplitText.clear();
    int d = AppendFrameLines(Cell[k].Tag);
    int previous = k;
    for (int i = 1; i < n; ++i) {
        const FrameCell& before = Cell[previous];
        FrameCell part;
        part.Text = Placeholder;
        // Splitting "Frame1" in three gives "Frame11", "Frame12" and "Frame13".
        part.Tag = N + QString::number(i + 1);
        if (rows) {
            part.Left = before.Left;
            part.Width = before.Width;
            // Each part starts where the rounded previous one ends, so rounding leaves no gap or
            // overlap between neighbours.
            part.Top = before.Top + before.Height;
            part.Height = roundTwips(t * PartSizes[i]);
        } else {
            part.Top = before.Top;
            part.Height = before.Height;
            part.Left = before.Left + before.Width;
            part.Width = roundTwips(t * PartSizes[i]);
        }
        Cell.push_back(part);
        previous = LastCell();
        d = AppendFrameLines(part.Tag);
    }
    // No line end is added here: the tail begins with the one that followed the replaced line, and
    // ok() adds one after the whole layout.
    SplitText += QString(qMax(d, 0), QLatin1Char('\t')) + QStringLiteral("</FRAMESET>");
    LayoutText = head + SplitText + tail;
    emit changed();
}

QString FramesDesigner::layoutWithFileNames() const
{
    QHash<QString, int> byName;
    for (int i = 0; i <= LastCell(); ++i)
        if (!byName.contains(Cell[i].Tag))
            byName.insert(Cell[i].Tag, i);

    const QString nameMark = QStringLiteral("NAME=Frame");
    QString out;
    out.reserve(LayoutText.size() + 64);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = LayoutText.indexOf(Placeholder, pos);
        if (at < 0)
            break;
        out += QStringView(LayoutText).mid(pos, at - pos);
        // Names go into a separate output and the search moves on in the original, so an inserted
        // file name is never searched for the placeholder.
        pos = at + Placeholder.size();
        QString replacement = Placeholder;
        // On a frame line the source stands before the name, so the next name mark after a
        // placeholder belongs to the same frame. The digits after it complete the tag:
        // "NAME=Frame12" looks up "Frame12".
        const qsizetype mark = LayoutText.indexOf(nameMark, pos);
        if (mark >= 0) {
            qsizetype end = mark + nameMark.size();
            while (end < LayoutText.size() && LayoutText[end].isDigit() && LayoutText[end].unicode() < 128)
                ++end;
            const QString name = QStringLiteral("Frame") + LayoutText.mid(mark + nameMark.size(), end - mark - nameMark.size());
            const auto it = byName.constFind(name);
            // A frame with no matching cell or only blanks as its text keeps the bare placeholder,
            // without Margins.
            if (it != byName.cend() && !Cell[*it].Text.trimmed().isEmpty())
                replacement = sourceValue(Cell[*it].Text.trimmed()) + Margins;
        }
        out += replacement;
    }
    out += QStringView(LayoutText).mid(pos);
    return out;
}

void FramesDesigner::ok()
{
    // A single cell means that nothing was split, so there is no frame set to insert.
    if (LastCell() == 0)
        return;
    LayoutText = layoutWithFileNames();
    const QString frameSet = CrLf + LayoutText + CrLf;
    EditBuffer* text = m_session.activeText();
    if (text && text == untouchedRemovalTarget()) {
        // Put the body back, then replace in one edit the stretch from the body section to
        // the selection with what the removal and the insertion together make of it: that
        // edit's Undo gives the page as it was before Insert > Frames.
        const RemovedBody body = *m_removedBody;
        // The record is used up here, so a later close() does not put the body back into the
        // finished page.
        m_removedBody.reset();
        // These offsets count in the text without the body, so they must be read before it is put
        // back. With the body taken from 100 and the caret at 0, lo is 0 and hi is 100, and the
        // replacement is the frame set followed by the first 100 characters.
        const int c = text->selStart();
        const int end = c + text->selLength();
        const int lo = std::min(body.at, c);
        const int hi = std::max(body.at, end);
        const QString replacement = body.textAfter.mid(lo, c - lo) + frameSet + body.textAfter.mid(end, hi - end);
        text->setSelStart(body.at);
        text->setSelText(body.removed);
        text->setSelStart(lo);
        // With the body back in place the stretch is longer by exactly its length.
        text->setSelLength(hi - lo + int(body.removed.size()));
        text->setSelText(replacement);
        text->setSelStart(c + int(frameSet.size()));
    } else if (text) {
        text->setSelText(frameSet);
    }
    emit changed();
}

void FramesDesigner::bodyRemoved(int document, EditBuffer& text, const QString& removed, int at, int selStart,
                                 int selLength, bool flagModified, bool modifiedSinceSave)
{
    // text.text() is the page as it stands after the removal, so call this only once the section
    // is out. untouchedRemovalTarget() compares the page with this copy.
    m_removedBody = RemovedBody{document, &text, removed, at, text.text(), selStart, selLength, flagModified,
                                modifiedSinceSave};
}

EditBuffer* FramesDesigner::untouchedRemovalTarget() const
{
    if (!m_removedBody)
        return nullptr;
    // The window is looked up anew because it may have been closed since. The stored pointer is
    // only compared, not followed.
    DocumentWindow* doc = m_session.openDocument(m_removedBody->document);
    if (!doc || &doc->textbox() != m_removedBody->text)
        return nullptr;
    // The lengths are compared first, so the full texts are compared only when they could be
    // equal.
    EditBuffer& text = doc->textbox();
    // Once the author edited the page (an Undo of the removal included), it is theirs.
    if (text.length() != m_removedBody->textAfter.size() || text.text() != m_removedBody->textAfter)
        return nullptr;
    return &text;
}

void FramesDesigner::restoreBody(int document)
{
    // A document of 0 or more restricts the restoring to that page; a negative one accepts
    // whichever page the record names.
    if (document >= 0 && (!m_removedBody || m_removedBody->document != document))
        return;
    EditBuffer* text = untouchedRemovalTarget();
    // The page was closed or edited, so the record can no longer be applied and is dropped.
    if (!text) {
        m_removedBody.reset();
        return;
    }
    const RemovedBody body = *m_removedBody;
    m_removedBody.reset();
    text->setSelStart(body.at);
    text->setSelText(body.removed);
    text->setSelStart(body.selStart);
    text->setSelLength(body.selLength);
    // The modified flag and the save point are set after the edits, so that they replace whatever
    // the edits did to them.
    m_session.setModified(body.document, body.flagModified);
    if (!body.modifiedSinceSave)
        text->setSavePoint();
}

void FramesDesigner::undo()
{
    if (LastCell() == 0 || m_savedSplitCell < 0 || SavedLastCell > LastCell())
        return;
    // split() appends its new parts at the end, so cutting back to the saved count removes just
    // those. With cells 0 and 1, a split in three ends at cell 3, and this returns to two cells.
    // The file names typed into the remaining cells stay.
    Cell.resize(SavedLastCell + 1);
    for (int i = 0; i <= SavedLastCell && i < SavedCells; ++i) {
        const auto& g = SavedGeometry[i];
        Cell[i].Left = g[0];
        Cell[i].Top = g[1];
        Cell[i].Width = g[2];
        Cell[i].Height = g[3];
    }
    if (m_savedSplitCell <= LastCell())
        Cell[m_savedSplitCell].Tag = m_savedSplitName;
    LayoutText = SavedLayoutText;
    emit changed();
}

void FramesDesigner::clear()
{
    reset((m_session.shell().screenHeightTwips() - Height) / 2);
}

void FramesDesigner::close()
{
    // Has an effect only if the removal is still on record; after ok() has used it, the inserted
    // frame set stays as it is.
    restoreBody();
    m_loaded = false;
    unload();
}

BodyRemoval removeBodySection(const QString& text)
{
    // Only a start tag without attributes matches. The positions -1 tell the caller that nothing
    // was removed, also when the end tag is missing.
    const qsizetype b = text.indexOf(QStringLiteral("<BODY>"), 0, Qt::CaseInsensitive);
    if (b < 0)
        return {text, -1, -1};
    const QString endTag = QStringLiteral("</BODY>");
    const qsizetype e = text.indexOf(endTag, b + 6, Qt::CaseInsensitive);
    if (e < 0)
        return {text, -1, -1};
    return {text.left(b) + text.mid(e + endTag.size()), int(b), int(e)};
}

void runFramesCommand(Session& s)
{
    FramesDesigner& designer = s.subsystems().framesDesigner();
    // A body taken out by an earlier Insert > Frames that was neither used nor closed goes
    // back first, so no page is left without its body.
    designer.restoreBody();
    if (EditBuffer* text = s.activeText()) {
        const BodyRemoval removal = removeBodySection(text->text());
        if (removal.start >= 0) {
            // Selection and modified state are read before the edit below changes them;
            // restoreBody() returns the page to these values.
            const int caret = text->selStart();
            const int selLength = text->selLength();
            const bool flag = s.isModified(s.ActiveDocument);
            const bool sinceSave = text->isModifiedSinceSavePoint();
            // removal.end is where the end tag starts, and 7 is that tag's length: a section from
            // 10 with its end tag at 50 is 47 characters long.
            const int length = removal.end + 7 - removal.start;
            const QString removed = text->textRange(removal.start, length);
            // An edit rather than a new text, so that Undo takes it back.
            text->setSelStart(removal.start);
            text->setSelLength(length);
            text->setSelText(QString());
            // The caret stood within the section (its offset compared with the tags' positions
            // counted from 1): the frame set goes where the section was; else at the start.
            if (!(caret >= removal.start + 1 && caret <= removal.end + 1))
                text->setSelStart(0);
            designer.bodyRemoved(s.ActiveDocument, *text, removed, removal.start, caret, selLength, flag, sinceSave);
        }
    }
    if (!designer.isLoaded())
        designer.load();
    s.shell().showForm(designer, FormShow::MdiChild);
    // Runs on every call, also when the form was already open, so each use starts from one
    // undivided cell.
    designer.reset((s.shell().screenHeightTwips() - s.shell().mainWindowHeightTwips()) / 2);
}
