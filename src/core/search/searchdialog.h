#pragma once

#include "app/formmodel.h"

#include <QString>

class EditBuffer;
class Session;

// The Search dialog (`Searchform`): modeless, topmost at (60, 60) pixels. Its state lives
// while it is loaded; closing it unloads it, so its next opening starts from the defaults.
class SearchDialog : public FormModel {
    Q_OBJECT
public:
    explicit SearchDialog(Session& session);

    static constexpr int LeftPx = 60;
    static constexpr int TopPx = 60;
    static constexpr int Width = 5535;
    static constexpr int Height = 1680;
    enum From { Top = 0, InsertionPoint = 1 };

    QString searchbox0;          // `searchbox(0)`
    int Option1 = Top;           // the selected option of `Option1`
    bool Sensitivecheck = false; // "Match Case"
    QString Comments;            // the status line

    bool isLoaded() const { return m_loaded; }

    // Load: the active child's selected text into the box, the caret to the top.
    void load();
    // Activate: the box focused, the origin chosen from the caret, and a search at once
    // when the box holds text.
    void activate();
    // Click of `Option1`(index): "Top" puts the caret at the top.
    void option1Click(int index);
    // Click of `OKbutton`(index): 0 Find Next, 1 Close.
    void okButton(int index);
    void findNext();
    // Close, Escape or the close box.
    void close();

signals:
    // The view moves the keyboard focus to the named control.
    void focusRequested(const QString& controlName);

private:
    void reset();
    Session& m_session;
    bool m_loaded = false;
};
