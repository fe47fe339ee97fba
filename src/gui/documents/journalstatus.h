// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class JournalKeeper;
class QLabel;

// What the main window's status strip says about the recovery journal: that it cannot be
// kept (and why), that a write failed (the whole reason, and when it is tried again), and
// that it works again. The label spans the strip so that a long reason (a path) shows whole;
// its tooltip holds the same text.
class JournalStatus : public QObject {
    Q_OBJECT
public:
    explicit JournalStatus(QLabel* label);

    void showUnavailable(const QString& reason);
    void follow(JournalKeeper& keeper);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);
    void fitToStrip();

    QLabel* m_label;
    int m_minimumWidth;
};
