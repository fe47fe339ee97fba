// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Every text the program shows is plain text: the messages, captions and status lines hold
// "<", "&" and double blanks that must show as written, never read as markup. Installed on
// the application, this turns each label that has not chosen a format into a plain-text
// label before it is first shown (a label set to rich text on purpose keeps it).
class PlainTextLabels : public QObject {
    Q_OBJECT
public:
    explicit PlainTextLabels(QObject* parent = nullptr);
    ~PlainTextLabels() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
