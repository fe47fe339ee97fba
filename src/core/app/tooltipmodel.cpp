// SPDX-License-Identifier: GPL-3.0-or-later
#include "tooltipmodel.h"

#include "interfaces/shell.h"
#include "session.h"

#include <algorithm>
#include <cmath>

namespace {

// Decides when the toolbar tooltip shows, where and with what text, while its owner supplies moves
// and timer ticks. controlMoved() records the text and position, timer1Tick() makes the label
// visible, and timer2Tick() or hide() takes it away; changed() tells the view to read the state
// again.
constexpr int Padding = 72;

} // namespace

TooltipModel::TooltipModel(Session& session) : m_session(session) {}

void TooltipModel::setTimer1(bool on) { m_timer1On = on; }

void TooltipModel::controlMoved(const QString& tooltip, double leftTwips, int textWidthTwips)
{
    setTimer1(true);
    m_timer2On = false;
    emit changed();
    m_session.shell().processPendingEvents();
    m_timer2On = true;
    ++m_timer2Starts;

    m_session.TipText = tooltip;
    m_textWidth = textWidthTwips;
    m_tipLeft = int(std::lround(leftTwips));
    // The session's field holds 16 bits, so 40000 is stored there as 32767 while m_tipLeft keeps
    // 40000.
    m_session.TipLeft = qint16(std::clamp(m_tipLeft, -32768, 32767));
    if (m_left != m_tipLeft) {
        setTimer1(true);
        if (!tooltip.isEmpty()) {
            m_left = m_tipLeft;
            m_width = m_textWidth + Padding;
            m_caption = tooltip;
        } else {
            m_left = OutOfSight;
        }
    }
    emit changed();
}

void TooltipModel::timer1Tick()
{
    if (!m_timer1On)
        return;
    if (m_session.TipText.isEmpty()) {
        m_width = 1;
        m_visible = false;
    } else if (!m_visible) {
        m_width = m_textWidth + Padding;
        m_caption = m_session.TipText;
        m_left = m_tipLeft;
        m_visible = true;
    } else {
        // Already visible with a text: nothing changed, so no signal is sent.
        return;
    }
    emit changed();
}

void TooltipModel::timer2Tick()
{
    if (!m_timer2On)
        return;
    m_visible = false;
    setTimer1(false);
    emit changed();
}

void TooltipModel::hide()
{
    if (!m_visible && !m_timer1On)
        return;
    m_visible = false;
    setTimer1(false);
    emit changed();
}
