// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class ControlStates;

// The status strip's field at its right end that names the active document's encoding and
// how it was decided (the caption of the control `EncodingField`, set by the core).
class EncodingField : public QLabel {
    Q_OBJECT
public:
    EncodingField(QWidget* strip, ControlStates& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void show(const QString& name);
    ControlStates& m_controls;
};
