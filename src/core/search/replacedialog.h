#pragma once

#include "app/formmodel.h"

#include <QString>

class Session;

// The Replace dialog (`Replaceform`, "Text Replace"): modeless, topmost at (60, 60) pixels.
// It walks through the occurrences from the document's top and replaces the selected one
// on request. Closing it unloads it.
class ReplaceDialog : public FormModel {
    Q_OBJECT
public:
    explicit ReplaceDialog(Session& session);

    static constexpr int LeftPx = 60;
    static constexpr int TopPx = 60;
    static constexpr int Width = 5535;
    static constexpr int Height = 1860;

    QString Replacebox0;         // `Replacebox(0)`: the text to find
    QString Replacebox1;         // `Replacebox(1)`: the replacement
    bool Sensitivecheck = false; // "Match Case"
    QString comments;            // the status line; kept until the dialog unloads

    bool isLoaded() const { return m_loaded; }

    void load();
    // Activate: focus on the first empty box, the caret to the top (the walk restarts).
    void activate();
    // Click of `OKbutton`(index): 0 Start/Next, 2 Replace, 1 Close.
    void okButton(int index);
    void close();

signals:
    void focusRequested(const QString& controlName);

private:
    void reset();
    Session& m_session;
    bool m_loaded = false;
};
