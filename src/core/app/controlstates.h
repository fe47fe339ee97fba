// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The caption, enabled and visible state of every named control of the main window:
// menu entries (from the menu table) and the toolbar's images and quick-tag buttons.
// The gui shows these states and never decides them.
class ControlStates : public QObject {
    Q_OBJECT
public:
    struct State {
        QString caption;
        bool enabled = true;
        bool visible = true;
    };

    ControlStates();

    bool contains(const QString& name) const { return m_states.contains(name); }
    State state(const QString& name) const { return m_states.value(name); }
    QString caption(const QString& name) const { return m_states.value(name).caption; }
    bool isEnabled(const QString& name) const { return m_states.value(name).enabled; }
    bool isVisible(const QString& name) const { return m_states.value(name).visible; }

    void setCaption(const QString& name, const QString& caption);
    void setEnabled(const QString& name, bool enabled);
    void setVisible(const QString& name, bool visible);

signals:
    void stateChanged(const QString& name);

private:
    void update(const QString& name, const State& state);
    QHash<QString, State> m_states;
};
