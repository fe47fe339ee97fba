// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checking/problem.h"

#include <QObject>
#include <vector>

class ScintillaEditBuffer;

// The squiggles under a page's problems in its edit control, one indicator per kind
// (error, warning, hint, in colours that read on white), and the problem's message as a
// tool tip while the mouse rests on one.
class ProblemIndicators : public QObject {
    Q_OBJECT
public:
    static constexpr int ErrorIndicator = 12;
    static constexpr int WarningIndicator = 13;
    static constexpr int HintIndicator = 14;
    static constexpr int DwellMs = 400;

    explicit ProblemIndicators(ScintillaEditBuffer& editor);

    // Marks these problems (byte positions of the control's current text), replacing the last.
    void show(const std::vector<Problem>& problems);
    void clear();
    // The messages of the problems marked at a byte position of the control, one a line.
    QString messagesAt(long position) const;

    static int indicatorOf(Problem::Kind kind);

private:
    void showToolTip(int position, int x, int y);

    ScintillaEditBuffer& m_editor;
    std::vector<Problem> m_problems;
};
