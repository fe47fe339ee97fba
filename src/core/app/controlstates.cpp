// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlstates.h"

#include "controlname.h"
#include "menutable.h"

// Builds the table of control states, then lets callers change one property at a time. The
// constructor seeds it from the menu rows, the two toolbar arrays and the encoding field. Each
// setter copies the stored state, alters one field and passes the copy to update(), which stores
// it and signals only a real difference.
ControlStates::ControlStates()
{
    for (const MenuEntry& e : menuTable())
        if (!e.isSeparator())
            m_states.insert(e.name, {e.caption, e.enabled, e.visible});
    // Toolbar images: only New, Open, Help and Browser are shown at start.
    for (int i = 0; i <= 16; ++i)
        m_states.insert(arrayName("Thebutton", i), {QString(), true, i <= 1 || i >= 15});
    static const char* const quickTags[] = {"C", "B", "I", "E", "H1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 10; ++i)
        m_states.insert(arrayName("Thebutton2", i), {QString::fromLatin1(quickTags[i]), true, false});
    // The status strip's field naming the active document's encoding.
    m_states.insert(QStringLiteral("EncodingField"), {});
}

void ControlStates::update(const QString& name, const State& state)
{
    // Looked up rather than inserted, so a misspelt name gives a warning and never creates a
    // control.
    auto it = m_states.find(name);
    if (it == m_states.end()) {
        qWarning("ControlStates: no control named %s", qPrintable(name));
        return;
    }
    if (it->caption == state.caption && it->enabled == state.enabled && it->visible == state.visible)
        return;
    *it = state;
    // Sent after the store, so a slot that reads the state back sees the new value.
    emit stateChanged(name);
}

void ControlStates::setCaption(const QString& name, const QString& caption)
{
    State s = state(name);
    s.caption = caption;
    update(name, s);
}

void ControlStates::setEnabled(const QString& name, bool enabled)
{
    State s = state(name);
    s.enabled = enabled;
    update(name, s);
}

void ControlStates::setVisible(const QString& name, bool visible)
{
    State s = state(name);
    s.visible = visible;
    update(name, s);
}
