// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/tooltipcontrol.h"

#include <QObject>
#include <QString>

class Session;

// The yellow tooltip below the toolbar (`Yellowbox`) and its two timers. The window feeds
// it mouse moves and the ticks of its timers and shows its state; it never decides any.
//  - `Timer1` (600 ms) shows the label for the control last moved over;
//  - `Timer2` (6000 ms), restarted on every move over a toolbar control, hides it.
// Positions and widths are twips; the window measures texts (it knows the font).
class TooltipModel : public QObject, public TooltipControl {
    Q_OBJECT
public:
    static constexpr int Timer1Interval = 600;
    static constexpr int Timer2Interval = 6000;
    static constexpr int OutOfSight = -2000;

    explicit TooltipModel(Session& session);

    // The mouse moved over a toolbar image or quick-tag button whose left edge is
    // leftTwips; textWidthTwips is the width of its tooltip text in the strip's font.
    void controlMoved(const QString& tooltip, double leftTwips, int textWidthTwips);
    void timer1Tick();
    void timer2Tick();
    // `Yellowbox` hidden and `Timer1` off (mouse over the strips, the label or a text, a
    // menu title, after a toolbar command).
    void hide() override;

    // `Yellowbox`.
    bool visible() const { return m_visible; }
    int left() const { return m_left; }
    int width() const { return m_width; }
    QString caption() const { return m_caption; }

    bool timer1On() const { return m_timer1On; }
    bool timer2On() const { return m_timer2On; }
    // Counts the times `Timer2` was switched on: its count starts anew at each.
    int timer2Starts() const { return m_timer2Starts; }

signals:
    // The label or a timer changed.
    void changed();

private:
    void setTimer1(bool on);

    Session& m_session;
    int m_tipLeft = 0;       // `TipLeft`, kept whole: wide screens pass 32767 twips
    int m_textWidth = 0;     // width of `TipText`
    bool m_visible = false;
    int m_left = 420;
    int m_width = 1815;
    QString m_caption;
    bool m_timer1On = false;
    bool m_timer2On = false;
    int m_timer2Starts = 0;
};
