// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// The behaviour and state of one form (dialog or builder window). Its view only lays out
// controls, forwards edits and clicks, and shows what the model holds. A model that
// outlives a hiding keeps its state; an unloaded one starts from its defaults next time.
class FormModel : public QObject {
    Q_OBJECT
public:
    explicit FormModel(const QString& formName, QObject* parent = nullptr)
        : QObject(parent), m_formName(formName)
    {
    }

    // The objectName of the form (`Inputform2`, `Tableform`): the gui finds its view by it.
    QString formName() const { return m_formName; }
    bool isShown() const { return m_shown; }

    // Called by whoever shows the form (the Shell).
    void setShown(bool shown) { m_shown = shown; }

    // The form closes and forgets its state (its next opening starts from the defaults).
    void unload()
    {
        m_shown = false;
        emit unloadRequested();
    }
    // The form closes but keeps its state.
    void hide()
    {
        m_shown = false;
        emit hideRequested();
    }

signals:
    void unloadRequested();
    void hideRequested();
    // Something the view shows has changed; the view reads the model again.
    void changed();

private:
    QString m_formName;
    bool m_shown = false;
};

// How a form is shown.
enum class FormShow {
    Modal,     // the caller waits until the form hides or unloads
    Modeless,  // a window of its own; the caller goes on
    MdiChild,  // a child window of the main window's MDI area (not a document window)
};
