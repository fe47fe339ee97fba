// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/editbuffer.h"

#include <QPointer>

class QLineEdit;

// A single-line text box of the Table Builder seen as an EditBuffer, so that the builder's
// Edit menu can act on whichever of its boxes has the focus.
class TableLineEditBuffer : public EditBuffer {
public:
    explicit TableLineEditBuffer(QLineEdit* edit) : m_edit(edit) {}

    QLineEdit* lineEdit() const { return m_edit; }

    QString text() const override;
    void setText(const QString& text) override;
    int length() const override;
    QString textRange(int start, int count) const override;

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

private:
    QPointer<QLineEdit> m_edit;
};
