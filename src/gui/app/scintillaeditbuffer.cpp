// SPDX-License-Identifier: GPL-3.0-or-later
#include "scintillaeditbuffer.h"

#include "editoraccessibility.h"
#include "htmlhighlighter.h"
#include "tagaids/elementfolding.h"
#include "tagaids/tagmarks.h"
#include "tagaids/tagtypingaids.h"

#include "documents/longlines.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QStringMatcher>
#include <QDropEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

namespace {

// The control's selected text, read when the data is asked for.
class SelectionOnRequest : public QMimeData {
public:
    explicit SelectionOnRequest(const ScintillaEditBuffer* editor) : m_editor(editor) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        if (!m_editor || !hasFormat(mimeType))
            return {};
        return m_editor->selText();
    }

private:
    QPointer<const ScintillaEditBuffer> m_editor;
};

constexpr long Utf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
}

ScintillaEditBuffer::ScintillaEditBuffer(QWidget* parent) : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows);
    setWrapMode(WrapWord);
    // setWrapMode makes the control keep the layout of every line it ever laid out, and it
    // walks all of them on every edit (a millisecond per key on a 50 MB page): the lines
    // of one page are enough.
    send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    send(SCI_SETHSCROLLBAR, 0);
    send(SCI_SETVSCROLLBAR, 1);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setFrameShape(QFrame::NoFrame);
    setCaretLineVisible(false);
    setBraceMatching(NoBraceMatch);
    setAutoIndent(false);
    setIndentationGuides(false);
    setTabWidth(8);
    // The selection stays visible while the window is inactive or unfocused.
    send(SCI_SETSELBACK, 1, 0x6B2408);          // BGR of a selection blue
    send(SCI_SETSELFORE, 1, 0xFFFFFF);
    setContextMenuPolicy(Qt::NoContextMenu);
    send(SCI_USEPOPUP, 0);
    send(SCI_ALLOCATELINECHARACTERINDEX, Utf16Index);
    keepTextBoxKeys();
    EditorAccessibility::attach(this);
    // The control's own text-changed signal needs the notices of inserted and deleted text,
    // which are off for speed; the notices sent before an edit cost nothing and say as much.
    EditorAccessibility::setOwnNotices(this, EditNotices);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & EditNotices) {
                    ++m_textChanges;
                    emit textEdited();
                }
            });
}

void ScintillaEditBuffer::enableHighlighting()
{
    if (m_highlighter)
        return;
    m_highlighter = new HtmlHighlighter(this);
    EditorAccessibility::setOwnNotices(this, EditNotices | HtmlHighlighter::noticesNeeded());
}

void ScintillaEditBuffer::enableTagAids(const TagAidSettings& settings)
{
    if (m_tagMarks)
        return;
    m_tagMarks = new TagMarks(this, settings.matchTags);
    if (settings.autoClose || settings.linkedRename)
        m_tagTyping = new TagTypingAids(this, m_tagMarks, settings.autoClose, settings.linkedRename);
    if (settings.folding)
        m_folding = new ElementFolding(this);
}

void ScintillaEditBuffer::toggleFold()
{
    if (m_folding)
        m_folding->toggleFold();
}

void ScintillaEditBuffer::foldAll()
{
    if (m_folding)
        m_folding->foldAll();
}

void ScintillaEditBuffer::unfoldAll()
{
    if (m_folding)
        m_folding->unfoldAll();
}

void ScintillaEditBuffer::setFont(const QFont& font)
{
    QsciScintilla::setFont(font);
    if (m_highlighter)
        m_highlighter->applyLook(font);
}

long ScintillaEditBuffer::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return SendScintilla(msg, wParam, lParam);
}

// A text box knows caret movement, selection, Backspace, Delete, Enter, Tab and Escape; the
// control's other key commands (line duplicate and delete, transposing, case changes, zoom,
// its own clipboard keys) are unbound so those keys reach the menus or do nothing.
void ScintillaEditBuffer::keepTextBoxKeys()
{
    using C = QsciCommand::Command;
    static const C kept[] = {
        C::LineDown, C::LineDownExtend, C::LineUp, C::LineUpExtend,
        C::CharLeft, C::CharLeftExtend, C::CharRight, C::CharRightExtend,
        C::WordLeft, C::WordLeftExtend, C::WordRight, C::WordRightExtend,
        C::VCHome, C::VCHomeExtend, C::LineEnd, C::LineEndExtend,
        C::DocumentStart, C::DocumentStartExtend, C::DocumentEnd, C::DocumentEndExtend,
        C::PageUp, C::PageUpExtend, C::PageDown, C::PageDownExtend,
        C::Delete, C::DeleteBack, C::Newline, C::Tab, C::Cancel,
    };
    const QList<QsciCommand*> commands = standardCommands()->commands();
    for (QsciCommand* cmd : commands) {
        const bool keep = std::find(std::begin(kept), std::end(kept), cmd->command()) != std::end(kept);
        if (!keep) {
            cmd->setKey(0);
            cmd->setAlternateKey(0);
        } else if (cmd->command() == C::Delete || cmd->command() == C::DeleteBack) {
            // Shift+Del and Shift+Backspace belong to menu commands and other controls.
            cmd->setAlternateKey(0);
        }
    }
}

long ScintillaEditBuffer::positionOfOffset(int offset, bool roundUp) const
{
    offset = std::clamp(offset, 0, length());
    const long line = send(SCI_LINEFROMINDEXPOSITION, offset, Utf16Index);
    const long lineIndex = send(SCI_INDEXPOSITIONFROMLINE, line, Utf16Index);
    const long lineStart = send(SCI_POSITIONFROMLINE, line);
    const long units = offset - lineIndex;
    long pos = send(SCI_POSITIONRELATIVECODEUNITS, lineStart, units);
    if (units > 0 && pos <= lineStart) {
        // The control refuses a count that ends inside a surrogate pair: take the pair's
        // start, or its end when rounding up.
        pos = send(SCI_POSITIONRELATIVECODEUNITS, lineStart, units - 1);
        if (roundUp)
            pos = send(SCI_POSITIONAFTER, pos);
    }
    return pos;
}

int ScintillaEditBuffer::offsetOfPosition(long position) const
{
    const long line = send(SCI_LINEFROMPOSITION, position);
    const long lineIndex = send(SCI_INDEXPOSITIONFROMLINE, line, Utf16Index);
    const long lineStart = send(SCI_POSITIONFROMLINE, line);
    return int(lineIndex + send(SCI_COUNTCODEUNITS, lineStart, position));
}

// Text goes in and out with its length, so NUL characters in a document survive.
QString ScintillaEditBuffer::text() const
{
    const long bytes = send(SCI_GETLENGTH);
    const char* p = reinterpret_cast<const char*>(send(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(p, bytes);
}

void ScintillaEditBuffer::setText(const QString& text)
{
    // The control forgets its save point with its undo steps: the text differs from the
    // one saved until the next save point says otherwise.
    m_replacedSinceSavePoint = true;
    const QByteArray utf8 = text.toUtf8();
    setTextUtf8(utf8.size(), [&utf8](const Utf8Sink& sink) { sink(utf8.constData(), utf8.size()); });
}

void ScintillaEditBuffer::setTextUtf8(qsizetype totalBytes, const Utf8Source& source)
{
    // With wrapping on, the control lays out every inserted line at once; switched off for
    // the insertion, it wraps the lines in view and the rest while idle.
    if (!m_unwrappedForSize)
        m_wrapMode = send(SCI_GETWRAPMODE);
    send(SCI_SETWRAPMODE, SC_WRAP_NONE);
    send(SCI_SETUNDOCOLLECTION, 0);
    send(SCI_SETREADONLY, 0);
    send(SCI_CLEARALL);
    // The buffer is reserved once, with room to type: growing it while the pieces arrive
    // would copy the text again and again.
    send(SCI_ALLOCATE, totalBytes + std::max<qsizetype>(64 * 1024, totalBytes / 64));
    qsizetype inserted = 0;
    LongLines::LongestLine longest;
    source([this, &inserted, &longest](const char* data, qsizetype size) {
        send(SCI_APPENDTEXT, size, reinterpret_cast<long>(data));
        longest.feed(data, size);
        inserted += size;
    });
    send(SCI_SETUNDOCOLLECTION, 1);
    // Wrapping a very long line lays it out whole as well.
    m_heldLineBytes = LongLines::holdsKeys(longest.bytes()) ? longest.bytes() : 0;
    m_unwrappedForSize = inserted > LargeTextBytes || m_heldLineBytes > 0;
    send(SCI_SETWRAPMODE, m_unwrappedForSize ? long(SC_WRAP_NONE) : m_wrapMode);
    send(SCI_SETHSCROLLBAR, m_unwrappedForSize ? 1 : 0);
    send(SCI_EMPTYUNDOBUFFER);
    send(SCI_GOTOPOS, 0);
    m_lastActionWasUndo = false;
    send(SCI_SETREADONLY, m_heldLineBytes > 0);
    emit keysHeldChanged();
}

void ScintillaEditBuffer::editAnyway()
{
    m_heldLineBytes = 0;
    send(SCI_SETREADONLY, 0);
    emit keysHeldChanged();
}

// The commands change the text while the keys are held: the user asked for each of them.
ScintillaEditBuffer::Writable::Writable(ScintillaEditBuffer* box) : m_box(box), m_readOnly(box->send(SCI_GETREADONLY) != 0)
{
    if (m_readOnly)
        m_box->send(SCI_SETREADONLY, 0);
}

ScintillaEditBuffer::Writable::~Writable()
{
    if (m_readOnly)
        m_box->send(SCI_SETREADONLY, 1);
}

void ScintillaEditBuffer::readTextUtf8(const Utf8Sink& sink) const
{
    // Range by range, so that the control's gap moves at most once and by little.
    constexpr long Piece = 1 << 20;
    const long total = send(SCI_GETLENGTH);
    for (long at = 0; at < total; at += Piece) {
        const long size = std::min(Piece, total - at);
        sink(reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, at, size)), size);
    }
}

int ScintillaEditBuffer::length() const
{
    const long lines = send(SCI_GETLINECOUNT);
    const long last = lines - 1;
    const long lineIndex = send(SCI_INDEXPOSITIONFROMLINE, last, Utf16Index);
    const long lineStart = send(SCI_POSITIONFROMLINE, last);
    return int(lineIndex + send(SCI_COUNTCODEUNITS, lineStart, send(SCI_GETLENGTH)));
}

QString ScintillaEditBuffer::textRange(int start, int count) const
{
    start = std::clamp(start, 0, length());
    count = std::clamp(count, 0, length() - start);
    const long from = positionOfOffset(start);
    const long to = positionOfOffset(start + count, true);
    if (to <= from)
        return {};
    const char* bytes = reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(bytes, to - from);
}

int ScintillaEditBuffer::indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const
{
    return indexOfInPieces(needle, from, cs, 1 << 20);
}

int ScintillaEditBuffer::indexOfInPieces(const QString& needle, int from, Qt::CaseSensitivity cs,
                                         long pieceBytes) const
{
    const int m = int(needle.size());
    if (m == 0)
        return -1;
    const long total = send(SCI_GETLENGTH);
    from = std::max(from, 0);
    // The start's byte position, found within its line (the whole text's length is not
    // needed, which on a very long line would mean counting all of it).
    const long line = send(SCI_LINEFROMINDEXPOSITION, from, Utf16Index);
    const long lineStart = send(SCI_POSITIONFROMLINE, line);
    const long units = from - send(SCI_INDEXPOSITIONFROMLINE, line, Utf16Index);
    long pos = units > 0 ? send(SCI_POSITIONRELATIVECODEUNITS, lineStart, units) : lineStart;
    int pieceOffset = from;
    if (units > 0 && pos <= lineStart) {
        // Past the end, or inside a surrogate pair: the careful way.
        if (from >= length())
            return -1;
        pos = positionOfOffset(from, true);
        pieceOffset = offsetOfPosition(pos);
    }
    if (pos >= total)
        return -1;
    const char* bytes = reinterpret_cast<const char*>(send(SCI_GETCHARACTERPOINTER));
    const QStringMatcher matcher(needle, cs);
    QString carry;  // the end of the last piece, where an occurrence may begin
    while (pos < total) {
        // A piece ends between two characters, never inside a UTF-8 sequence.
        const auto continues = [bytes](long at) { return (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80; };
        long end = std::min(total, pos + std::max(pieceBytes, 1L));
        while (end > pos && end < total && continues(end))
            --end;
        if (end == pos) {
            end = pos + 1;
            while (end < total && continues(end))
                ++end;
        }
        const QString piece = carry + QString::fromUtf8(bytes + pos, end - pos);
        const qsizetype at = matcher.indexIn(piece);
        if (at >= 0)
            return pieceOffset + int(at);
        qsizetype keep = std::min<qsizetype>(m - 1, piece.size());
        if (keep > 0 && keep < piece.size() && piece.at(piece.size() - keep).isLowSurrogate())
            ++keep;
        pieceOffset += int(piece.size() - keep);
        carry = piece.right(keep);
        pos = end;
    }
    return -1;
}

int ScintillaEditBuffer::selStart() const { return offsetOfPosition(send(SCI_GETSELECTIONSTART)); }

void ScintillaEditBuffer::setSelStart(int start)
{
    const long pos = positionOfOffset(start);
    send(SCI_SETSEL, pos, pos);
}

int ScintillaEditBuffer::selLength() const
{
    return offsetOfPosition(send(SCI_GETSELECTIONEND)) - selStart();
}

void ScintillaEditBuffer::setSelLength(int length)
{
    const long from = send(SCI_GETSELECTIONSTART);
    const long to = positionOfOffset(offsetOfPosition(from) + std::max(0, length), true);
    selectWithoutCopy(from, to);
}

void ScintillaEditBuffer::selectWithoutCopy(long anchor, long caret)
{
    if (std::abs(caret - anchor) <= LargeSelectionBytes) {
        send(SCI_SETSEL, anchor, caret);
        return;
    }
    // SCI_SETSEL hands the X11 primary selection a copy of the selected text at once (twice
    // over, as bytes and as a string): for a large selection the primary selection gets
    // its text only when another program asks for it.
    send(SCI_SETSELECTION, caret, anchor);
    send(SCI_SCROLLCARET);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setMimeData(new SelectionOnRequest(this), QClipboard::Selection);
}

QString ScintillaEditBuffer::selText() const
{
    const long from = send(SCI_GETSELECTIONSTART);
    const long to = send(SCI_GETSELECTIONEND);
    if (to <= from)
        return {};
    const char* bytes = reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(bytes, to - from);
}

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

ScintillaEditBuffer::Edit ScintillaEditBuffer::smallestEdit(const char* old, long oldLength, const char* replacement,
                                                            long replacementLength)
{
    // The new text holds the old one whole (a wrapping command): two insertions.
    if (oldLength >= MinimalEditBytes && replacementLength > oldLength) {
        const long probe = std::min(oldLength, 256L);
        const char* end = replacement + replacementLength - oldLength + probe;
        const char* at = replacement;
        for (int tries = 0; tries < 16 && at < end; ++tries) {
            const void* hit = memmem(at, size_t(end - at), old, size_t(probe));
            if (!hit)
                break;
            const char* h = static_cast<const char*>(hit);
            if (std::memcmp(h + probe, old + probe, size_t(oldLength - probe)) == 0) {
                const long k = long(h - replacement);
                return {0, 0, k, replacementLength - oldLength - k, true};
            }
            at = h + 1;
        }
    }
    // Otherwise the part between what both share at their start and at their end.
    const long shorter = std::min(oldLength, replacementLength);
    long prefix = 0;
    while (prefix < shorter && old[prefix] == replacement[prefix])
        ++prefix;
    while (prefix > 0 && prefix < oldLength && continuationByte(old[prefix]))
        --prefix;
    long suffix = 0;
    while (suffix < shorter - prefix && old[oldLength - 1 - suffix] == replacement[replacementLength - 1 - suffix])
        ++suffix;
    while (suffix > 0 && continuationByte(old[oldLength - suffix]))
        --suffix;
    return {prefix, oldLength - prefix - suffix, prefix, replacementLength - prefix - suffix, false};
}

void ScintillaEditBuffer::rememberCommandEdit(long anchor, long position, quint64 changesBefore)
{
    if (m_textChanges == changesBefore)
        return;  // nothing changed: the last edit stays the one to undo
    m_commandEdit = CommandEdit{anchor, position, send(SCI_GETCURRENTPOS), m_textChanges};
}

void ScintillaEditBuffer::setSelText(const QString& text)
{
    const long anchor = send(SCI_GETANCHOR);
    const long position = send(SCI_GETCURRENTPOS);
    const quint64 changesBefore = m_textChanges;
    const Writable writable(this);
    const QByteArray utf8 = text.toUtf8();
    const long from = send(SCI_GETSELECTIONSTART);
    const long to = send(SCI_GETSELECTIONEND);
    const long oldLength = to - from;
    const bool large = utf8.size() > (1 << 16);  // as in setText
    const long wrap = send(SCI_GETWRAPMODE);
    if (large)
        send(SCI_SETWRAPMODE, SC_WRAP_NONE);
    send(SCI_BEGINUNDOACTION);
    if (oldLength >= MinimalEditBytes) {
        // Only the bytes that differ change, so that undo keeps those instead of two copies
        // of a large selection.
        const char* old = reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, from, oldLength));
        const Edit e = smallestEdit(old, oldLength, utf8.constData(), utf8.size());
        if (e.wraps) {
            send(SCI_SETTARGETRANGE, to, to);
            send(SCI_REPLACETARGET, e.insertLength, reinterpret_cast<long>(utf8.constData() + e.insertAt + oldLength));
            send(SCI_SETTARGETRANGE, from, from);
            send(SCI_REPLACETARGET, e.insertAt, reinterpret_cast<long>(utf8.constData()));
        } else {
            send(SCI_SETTARGETRANGE, from + e.removeAt, from + e.removeAt + e.removeLength);
            send(SCI_REPLACETARGET, e.insertLength, reinterpret_cast<long>(utf8.constData() + e.insertAt));
        }
    } else {
        send(SCI_TARGETFROMSELECTION);
        send(SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
    }
    const long end = from + utf8.size();
    send(SCI_ENDUNDOACTION);
    if (large)
        send(SCI_SETWRAPMODE, wrap);
    send(SCI_GOTOPOS, end);
    rememberCommandEdit(anchor, position, changesBefore);
}

void ScintillaEditBuffer::wrapSelection(const QString& before, const QString& after)
{
    const long anchor = send(SCI_GETANCHOR);
    const long position = send(SCI_GETCURRENTPOS);
    const quint64 changesBefore = m_textChanges;
    const Writable writable(this);
    const QByteArray head = before.toUtf8();
    const QByteArray tail = after.toUtf8();
    const long from = send(SCI_GETSELECTIONSTART);
    const long to = send(SCI_GETSELECTIONEND);
    send(SCI_BEGINUNDOACTION);
    send(SCI_SETTARGETRANGE, to, to);
    send(SCI_REPLACETARGET, tail.size(), reinterpret_cast<long>(tail.constData()));
    send(SCI_SETTARGETRANGE, from, from);
    send(SCI_REPLACETARGET, head.size(), reinterpret_cast<long>(head.constData()));
    send(SCI_ENDUNDOACTION);
    send(SCI_GOTOPOS, to + head.size() + tail.size());
    rememberCommandEdit(anchor, position, changesBefore);
}

// After an undo the control can redo it until the text changes again, which drops the redo
// step: so the last action was the undo exactly while the redo step is still there.
// (The control answers no to both while it is read-only: the keys are held, not the commands.)
bool ScintillaEditBuffer::lastActionWasUndo() const
{
    const Writable writable(const_cast<ScintillaEditBuffer*>(this));
    return m_lastActionWasUndo && send(SCI_CANREDO) != 0;
}

bool ScintillaEditBuffer::canUndo() const
{
    const Writable writable(const_cast<ScintillaEditBuffer*>(this));
    if (m_fullUndo)
        return send(SCI_CANUNDO) != 0;
    return lastActionWasUndo() ? send(SCI_CANREDO) != 0 : send(SCI_CANUNDO) != 0;
}

bool ScintillaEditBuffer::canRedo() const
{
    if (!m_fullUndo)
        return false;
    // The control answers no while read-only (a page with its keys held).
    const Writable writable(const_cast<ScintillaEditBuffer*>(this));
    return send(SCI_CANREDO) != 0;
}

void ScintillaEditBuffer::redo()
{
    if (!canRedo())
        return;
    const Writable writable(this);
    const bool command = m_commandEdit && m_commandEdit->changes == m_textChanges;
    send(SCI_REDO);
    if (command) {
        send(SCI_GOTOPOS, m_commandEdit->caretAfter);
        m_commandEdit->changes = m_textChanges;
    }
}

void ScintillaEditBuffer::undo()
{
    if (!canUndo())
        return;
    const bool redo = !m_fullUndo && lastActionWasUndo();
    const bool command = m_commandEdit && m_commandEdit->changes == m_textChanges;
    const Writable writable(this);
    send(redo ? SCI_REDO : SCI_UNDO);
    m_lastActionWasUndo = !redo;
    if (command) {
        if (redo)
            send(SCI_GOTOPOS, m_commandEdit->caretAfter);
        else
            send(SCI_SETSEL, m_commandEdit->anchor, m_commandEdit->position);
        m_commandEdit->changes = m_textChanges;
    }
}

bool ScintillaEditBuffer::isModifiedSinceSavePoint() const
{
    return m_replacedSinceSavePoint || send(SCI_GETMODIFY) != 0;
}

void ScintillaEditBuffer::setSavePoint()
{
    m_replacedSinceSavePoint = false;
    send(SCI_SETSAVEPOINT);
}

void ScintillaEditBuffer::keyPressEvent(QKeyEvent* event)
{
    const bool character = !event->text().isEmpty();
    const bool deleteKey = event->key() == Qt::Key_Delete;
    // Alt with a key that no menu took types nothing into a text box; the key goes on to the
    // window (AltGr is not Alt here: it comes as a group switch).
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier) && character
        && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        static const std::pair<int, EditKey> editKeys[] = {
            {Qt::Key_Z, EditKey::Undo}, {Qt::Key_X, EditKey::Cut}, {Qt::Key_C, EditKey::Copy}, {Qt::Key_V, EditKey::Paste}};
        for (const auto& [code, key] : editKeys)
            if (event->key() == code) {
                event->accept();
                emit editKeyPressed(key);
                emit characterKeyTyped();  // a control character the text box receives
                return;
            }
    }
    if (extendSelectionByKey(event))
        return;
    if (m_heldLineBytes > 0 && (character || deleteKey)) {
        // Refused here: even refused by the read-only control, the key costs a layout of
        // the whole long line.
        event->accept();
        return;
    }
    // With a full undo history, Ctrl+Y and Ctrl+Shift+Z step forward again.
    if (m_fullUndo
        && (((event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && event->key() == Qt::Key_Y)
            || ((event->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier)
                && event->key() == Qt::Key_Z))) {
        event->accept();
        if (canRedo()) {
            redo();
            emit characterKeyTyped();
        }
        return;
    }
    if (m_tagTyping)
        m_tagTyping->keyPress(event, [this, event] { QsciScintilla::keyPressEvent(event); });
    else
        QsciScintilla::keyPressEvent(event);
    if (character || deleteKey)
        emit characterKeyTyped();
}

// Shift with a caret key extends the selection. The control would hand the X11 primary
// selection a copy of the whole selection after each such key (0.4 s and 300 MB for Ctrl+Shift+End
// on a 50 MB page): the caret moves from an empty selection instead, and the selection is set
// without a copy, its text given to the primary selection only when another program asks.
bool ScintillaEditBuffer::extendSelectionByKey(QKeyEvent* event)
{
    static const int caretKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                    Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::ShiftModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        || std::find(std::begin(caretKeys), std::end(caretKeys), event->key()) == std::end(caretKeys)
        || send(SCI_GETSELECTIONS) != 1 || send(SCI_GETSELECTIONMODE) != SC_SEL_STREAM)
        return false;
    const long anchor = send(SCI_GETANCHOR);
    send(SCI_SETEMPTYSELECTION, send(SCI_GETCURRENTPOS));
    QKeyEvent move(event->type(), event->key(), modifiers & ~Qt::ShiftModifier, event->text(),
                   event->isAutoRepeat(), ushort(event->count()));
    QsciScintilla::keyPressEvent(&move);
    selectWithoutCopy(anchor, send(SCI_GETCURRENTPOS));
    event->accept();
    return true;
}

void ScintillaEditBuffer::mousePressEvent(QMouseEvent* event)
{
    if (!extendSelectionByClick(event))
        QsciScintilla::mousePressEvent(event);
}

// Shift with a click extends the selection to the clicked place. On a large selection the
// control would copy all of it to the primary selection first (as with Shift and the caret
// keys); such a click is done here instead.
bool ScintillaEditBuffer::extendSelectionByClick(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->button() != Qt::LeftButton || modifiers != Qt::ShiftModifier || send(SCI_GETSELECTIONS) != 1
        || send(SCI_GETSELECTIONMODE) != SC_SEL_STREAM)
        return false;
    const QPoint at = event->position().toPoint();
    long textLeft = send(SCI_GETMARGINLEFT);
    for (long margin = 0, n = send(SCI_GETMARGINS); margin < n; ++margin)
        textLeft += send(SCI_GETMARGINWIDTHN, margin);
    if (at.x() < textLeft) // the margins select whole lines and fold
        return false;
    const long anchor = send(SCI_GETANCHOR);
    const long caret = send(SCI_POSITIONFROMPOINT, at.x(), at.y());
    if (std::abs(caret - anchor) <= LargeSelectionBytes)
        return false;
    setFocus(Qt::MouseFocusReason);
    selectWithoutCopy(anchor, caret);
    event->accept();
    return true;
}

void ScintillaEditBuffer::mouseReleaseEvent(QMouseEvent* event)
{
    QsciScintilla::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightButtonReleased(event->position().toPoint());
}

void ScintillaEditBuffer::mouseMoveEvent(QMouseEvent* event)
{
    // A drag of the selection starts and ends inside this call; when its text was moved into
    // another control, it was taken out of this one.
    const quint64 before = m_textChanges;
    QsciScintilla::mouseMoveEvent(event);
    if (m_textChanges != before)
        emit textChangedByDrag();
    emit mouseMovedOver();
}

void ScintillaEditBuffer::dropEvent(QDropEvent* event)
{
    const quint64 before = m_textChanges;
    QsciScintilla::dropEvent(event);
    if (m_textChanges != before)
        emit textChangedByDrag();
}

void ScintillaEditBuffer::contextMenuEvent(QContextMenuEvent* event)
{
    // The program's own context menu opens on the button's release, when allowed; the
    // control's built-in one never does.
    event->accept();
}

void ScintillaEditBuffer::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // No zoom: a text box scrolls.
        QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers() & ~Qt::ControlModifier, event->phase(),
                          event->inverted());
        QsciScintilla::wheelEvent(&plain);
        return;
    }
    QsciScintilla::wheelEvent(event);
}
