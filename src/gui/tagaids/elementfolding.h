// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

class QsciScintillaBase;

// Folding by element in the control: a fold margin whose marks are worked out for the lines
// shown only, and folds that hide the lines of an element, comment or SCRIPT/STYLE block
// after its first. The fold's end is found when it is folded, by a forward scan however far
// it lies. Hiding lines changes nothing of the text; an edit or a caret in hidden lines
// shows them again.
class ElementFolding : public QObject {
    Q_OBJECT
public:
    static constexpr int Margin = 2;
    explicit ElementFolding(QsciScintillaBase* editor);

    // The fold on the caret's line, else the innermost element around the caret that spans
    // lines: folded, or shown again when folded.
    void toggleFold();
    // Folds every outermost fold that starts within the bound around the lines shown.
    void foldAll();
    void unfoldAll();
    // The fold starting on a line: folds or unfolds it; false when the line starts none.
    bool toggleLine(long line);
    bool isFolded(long line) const;

private:
    void updateMargin();
    void fold(long line, long end);
    void unfold(long line);
    void showHidden(long fromLine, long toLine);
    long nextShownLine(long line) const;
    // The end of the fold starting on a line (control positions), or -1.
    long foldEndOnLine(long line);
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintillaBase* m_editor;
    std::vector<int> m_folded; // marker handles of the folded first lines
};
