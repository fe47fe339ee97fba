// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <Qt>

class EditBuffer;
class Session;

// What the Search and the Replace dialog share: modeless and topmost at (60, 60) pixels,
// a "Match Case" box and a status line, loaded by the first show and unloaded by Close.
// Both work on the text box of the active child window.
class SearchFormModel : public FormModel {
    Q_OBJECT
public:
    static constexpr int LeftPx = 60;
    static constexpr int TopPx = 60;
    static constexpr int Width = 5535;

    bool Sensitivecheck = false; // "Match Case"

    bool isLoaded() const { return m_loaded; }
    Qt::CaseSensitivity caseSensitivity() const { return Sensitivecheck ? Qt::CaseSensitive : Qt::CaseInsensitive; }
    // The status line, under the name each dialog gives it.
    virtual QString statusLine() const = 0;
    // No further occurrence: a beep and "Not found" on the status line.
    void reportNotFound();

    // Activate: every time the dialog becomes the active window.
    virtual void activate() = 0;
    // Click of `OKbutton`(index).
    virtual void okButton(int index) = 0;
    // Load when not loaded, then show without modality (which activates the dialog).
    void show();
    // Close, Escape or the close box: the next opening starts from the defaults.
    void close();

signals:
    // The view moves the keyboard focus to the named control.
    void focusRequested(const QString& controlName);

protected:
    SearchFormModel(const QString& formName, Session& session);

    virtual void load() = 0;
    // Back to the defaults of a dialog that is not loaded.
    void reset();
    virtual void resetEntries() = 0;
    void markLoaded() { m_loaded = true; }
    // The active child window's text box; null while the frames designer (or nothing) is active.
    EditBuffer* textBox() const;
    virtual void setStatusLine(const QString& text) = 0;

    Session& m_session;

private:
    bool m_loaded = false;
};

namespace TextSearch {
// Where a search from the caret begins: one character past it, so that the occurrence just
// found and selected is not found again; at the untouched top (caret 0, nothing selected)
// at the first character.
int startBehindCaret(const EditBuffer& box);
// Selects the first occurrence at or after from; false when there is none.
bool selectNext(EditBuffer& box, const QString& text, int from, Qt::CaseSensitivity cs);
} // namespace TextSearch
