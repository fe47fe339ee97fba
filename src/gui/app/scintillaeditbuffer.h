#pragma once

#include "app/editbuffer.h"
#include "app/editcommands.h"

#include <Qsci/qsciscintilla.h>

// The document's edit control: QScintilla behaving as a plain multi-line text box and held
// to the EditBuffer contract. Offsets are UTF-16 code units; the control stores UTF-8, and
// its UTF-16 line index makes each conversion a lookup within one line.
class ScintillaEditBuffer : public QsciScintilla, public EditBuffer {
    Q_OBJECT
public:
    explicit ScintillaEditBuffer(QWidget* parent = nullptr);

    QString text() const override;
    void setText(const QString& text) override;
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

    bool canUndo() const override;
    void undo() override;

    bool isModifiedSinceSavePoint() const override;
    void setSavePoint() override;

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
    // Ctrl+Z, Ctrl+X, Ctrl+C or Ctrl+V reached the text box: its Edit-menu entry was off,
    // since an enabled entry's shortcut takes the key first. The text box acts on it itself.
    void editKeyPressed(EditKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void keepTextBoxKeys();
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    // The control keeps many undo steps; a text box keeps one, which a second undo reverts.
    bool m_lastActionWasUndo = false;
    bool m_undoing = false;
    quint64 m_textChanges = 0;
    // Wrapping lays out every line before the caret can reach the end, seconds for a large
    // page: a text over LargeTextBytes is shown unwrapped, with a horizontal scroll bar.
    static constexpr int LargeTextBytes = 2 << 20;
    bool m_unwrappedForSize = false;
    long m_wrapMode = 0;
    bool m_replacedSinceSavePoint = false;
};
