// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class ScintillaEditBuffer;

// The strip above a document whose keys are held for a very long line (`LongLineStrip`):
// says why, and its `EditAnywayButton` lets the keys go.
class LongLineStrip : public QFrame {
    Q_OBJECT
public:
    explicit LongLineStrip(ScintillaEditBuffer* box, QWidget* parent = nullptr);

private:
    void follow();
    ScintillaEditBuffer* m_box;
    QLabel* m_message;
};
