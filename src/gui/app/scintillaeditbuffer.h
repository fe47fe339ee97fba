// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "app/editcommands.h"
#include "interfaces/editbuffer.h"
#include "interfaces/foldcontrol.h"

#include <Qsci/qsciscintilla.h>

// The document's edit control: QScintilla behaving as a plain multi-line text box and held
// to the EditBuffer contract. Offsets are UTF-16 code units; the control stores UTF-8, and
// its UTF-16 line index makes each conversion a lookup within one line.
class HtmlHighlighter;
class TagMarks;
class TagTypingAids;
class ElementFolding;

class ScintillaEditBuffer : public QsciScintilla, public EditBuffer, public FoldControl {
    Q_OBJECT
public:
    explicit ScintillaEditBuffer(QWidget* parent = nullptr);

    // Colours the HTML from now on (there is no way back: the setting counts at start-up).
    void enableHighlighting();
    bool isHighlighting() const { return m_highlighter != nullptr; }
    // The tag aids, each as its setting says (also counted at start-up only).
    struct TagAidSettings {
        bool autoClose = true, matchTags = true, linkedRename = true, folding = true;
    };
    void enableTagAids(const TagAidSettings& settings);
    // Folding by element; nothing while folding is off.
    void toggleFold() override;
    void foldAll() override;
    void unfoldAll() override;
    ElementFolding* folding() const { return m_folding; }
    HtmlHighlighter* highlighter() const { return m_highlighter; }
    // A page with a line too long to edit at the speed of typing opens with the keys held
    // (the control read-only; commands still edit); the length of that line, or 0.
    qsizetype heldLineBytes() const { return m_heldLineBytes; }
    void editAnyway();
    // The document font for the text and every colour of the highlighting.
    void setFont(const QFont& font);

    QString text() const override;
    void setText(const QString& text) override;
    void setTextUtf8(qsizetype totalBytes, const Utf8Source& source) override;
    void readTextUtf8(const Utf8Sink& sink) const override;
    int length() const override;
    QString textRange(int start, int count) const override;
    // Walks the control's own bytes, decoding a piece at a time.
    int indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const override;
    int indexOfInPieces(const QString& needle, int from, Qt::CaseSensitivity cs, long pieceBytes) const;

    int selStart() const override;
    void setSelStart(int start) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;

    void wrapSelection(const QString& before, const QString& after) override;
    // In place: one edit of the control per occurrence, all in one undo action.
    int replaceAll(const QString& find, const QString& with, Qt::CaseSensitivity cs) override;

    bool canUndo() const override;
    void undo() override;
    void setFullUndoHistory(bool on) override { m_fullUndo = on; }
    bool canRedo() const override;
    void redo() override;

    bool isModifiedSinceSavePoint() const override;
    void setSavePoint() override;

    // How a selection of old bytes becomes the replacement with the fewest bytes changed:
    // either remove [removeAt, +removeLength) of the old and put the replacement's
    // [insertAt, +insertLength) there, or (wraps) the replacement is the old bytes with
    // [0, insertAt) in front and insertLength bytes behind. Never splits a UTF-8 sequence.
    struct Edit {
        long removeAt, removeLength, insertAt, insertLength;
        bool wraps;
    };
    static Edit smallestEdit(const char* old, long oldLength, const char* replacement, long replacementLength);
    static constexpr long MinimalEditBytes = 4096;
    static constexpr long LargeSelectionBytes = 1 << 20;

    // Byte position of the control for an offset, and back.
    long positionOfOffset(int offset, bool roundUp = false) const;
    int offsetOfPosition(long position) const;

signals:
    // A key that the text box receives as a character (letters, Enter, Backspace, Escape...)
    // or the Delete key: either marks the document modified.
    void characterKeyTyped();
    // The right mouse button was released over the text, at this position in the control.
    void rightButtonReleased(const QPoint& position);
    void mouseMovedOver();
    // Text dragged with the mouse was dropped here, or moved from here into another control.
    void textChangedByDrag();
    // The text is about to change, by any means; cheap on any size of page (the control's
    // own textChanged is not sent while no assistive technology listens).
    void textEdited();
    // Ctrl+Z, Ctrl+X, Ctrl+C or Ctrl+V reached the text box: its Edit-menu entry was off,
    // since an enabled entry's shortcut takes the key first. The text box acts on it itself.
    void editKeyPressed(EditKey key);
    // The keys were held for a long line, or let go.
    void keysHeldChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void keepTextBoxKeys();
    bool extendSelectionByKey(QKeyEvent* event);
    bool extendSelectionByClick(QMouseEvent* event);
    // Selects from anchor to caret; a selection over LargeSelectionBytes reaches the X11
    // primary selection only when another program asks for its text.
    void selectWithoutCopy(long anchor, long caret);
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    // The control keeps many undo steps; a text box keeps one, which a second undo reverts.
    bool lastActionWasUndo() const;
    bool m_lastActionWasUndo = false;
    bool m_fullUndo = false; // every step of the control's history, forward and back
    // The selection a command's edit replaced and the caret it left, so that undo and the
    // undo that reverts it put them back (the control would leave the caret where the last
    // change it reverted lay, after an opening tag). Kept while nothing else edited the text.
    struct CommandEdit {
        long anchor, position, caretAfter;
        quint64 changes;  // m_textChanges when the edit (or its undo) was done
    };
    std::optional<CommandEdit> m_commandEdit;
    // Called after a command's edit with the selection it replaced.
    void rememberCommandEdit(long anchor, long position, quint64 changesBefore);
    // Text is about to be inserted or deleted (typing, commands, undo, drops).
    static constexpr int EditNotices = SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE;
    quint64 m_textChanges = 0;
    // Wrapping lays out every line before the caret can reach the end, seconds for a large
    // page: a text over LargeTextBytes is shown unwrapped, with a horizontal scroll bar.
    static constexpr int LargeTextBytes = 2 << 20;
    bool m_unwrappedForSize = false;
    qsizetype m_heldLineBytes = 0;
    // Lets the control's text change while the keys are held.
    class Writable {
    public:
        explicit Writable(ScintillaEditBuffer* box);
        ~Writable();
        Writable(const Writable&) = delete;
        Writable& operator=(const Writable&) = delete;

    private:
        ScintillaEditBuffer* m_box;
        bool m_readOnly;
    };
    HtmlHighlighter* m_highlighter = nullptr;
    TagMarks* m_tagMarks = nullptr;
    TagTypingAids* m_tagTyping = nullptr;
    ElementFolding* m_folding = nullptr;
    long m_wrapMode = 0;
    bool m_replacedSinceSavePoint = false;
};
