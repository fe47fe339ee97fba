// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class GridModel;
class Session;

// The mailto form builder (`Mailtoform`): a window of its own, shown without waiting, that
// writes an HTML form posted by e-mail into the active document, one group of elements at a
// time. The first OK of a new form also writes the FORM start tag, the submit and reset
// buttons and the end tag, and leaves the caret inside the form for the next group.
class MailtoForm : public FormModel {
    Q_OBJECT
public:
    explicit MailtoForm(Session& session);
    ~MailtoForm() override;

    enum Type { TextBoxes = 0, RadioButtons = 1, PullDownList = 2, CheckBoxes = 3, CommentBox = 4 };
    static constexpr int Types = 5;
    static constexpr int GridRows = 13;  // row 0 is the header row
    static QStringList typeNames();
    static QStringList pageCaptions();
    static QStringList sizeChoices();

    // ---- the window (twips) --------------------------------------------------------------
    int Left = 360;
    int Top = 360;
    int Width = 8220;
    int Height = 5520;
    static constexpr int PageLeft = 120;
    static constexpr int PageTop = 840;

    // ---- controls --------------------------------------------------------------------------
    QString Emailbox;
    QString Submitbox;
    QString Resetbox;
    // New-form mode: `Emailbox`, `Submitbox`, `Resetbox` and their labels are enabled.
    bool NewFormMode = true;
    int SelectionIndex = -1;  // `Selectionlist`: the chosen type, -1 for none
    bool SelectionlistVisible = true;
    std::array<bool, Types> PageVisible{};  // `Frame1`(0..4)
    std::array<QString, Types> thekey;      // identifier names, pages 1 to 3
    std::array<QString, Types> Entry;       // cell editors, pages 0 to 3
    bool Multiplebox2 = false;              // `Multiplebox`(2)
    QString Sizelist2;                      // `Sizelist`(2)
    QString Colsbox4;                       // `Colsbox`(4)
    QString Rowsbox4;                       // `Rowsbox`(4)
    GridModel& Thegrid(int i) { return *m_grids.at(size_t(i)); }

    // The objectName of the control that was last given the focus ("" for the document).
    QString focusControl() const { return m_focus; }
    bool isLoaded() const { return m_loaded; }

    // ---- handlers --------------------------------------------------------------------------
    // The Load handler: every control, grid and default.
    void load();
    // The Activate handler: the focus on the e-mail address and the type list shown again.
    void activate();
    // `Selectionlist` Click: decides the mode and shows the page of the type.
    void selectionClick(int index);
    // `Entry`(i) Change: the text into the current cell of `Thegrid`(i).
    void entryChanged(int i, const QString& text);
    // `Thegrid`(i) Click: the current cell into `Entry`(i).
    void gridClick(int i);
    // Tab (or Shift+Tab, back) typed in `Entry`(i): the next (previous) cell of the row, or
    // the first (last) one of the next (previous) entry row, becomes current as a click on
    // it would make it; the focus stays in the cell editor. The first and last cells stay.
    void tabKey(int i, bool back = false);
    // `OKbutton`(0): composes the elements and inserts them at the document's caret.
    void ok();
    // `OKbutton`(1), Escape or the close box: unloads the dialog.
    void close();

signals:
    // The view moves the keyboard focus to the control of that objectName.
    void focusRequested(const QString& objectName);
    // OK has written into the document and put the focus there.
    void documentFocused();

private:
    void setFocusTo(const QString& objectName);
    void resetGrid(int i);
    // Whether page i has an identifier name; when not, the message and the focus on its box.
    bool checkIdentifier(int i);
    QString textBoxes();
    QString choices(int i, const QString& before, const QString& between, const QString& after);
    QString pullDownList();

    Session& m_session;
    std::array<std::unique_ptr<GridModel>, 4> m_grids;
    QString m_focus;
    bool m_loaded = false;
};

// Insert > Mailto Form: shows the builder without waiting.
void runMailtoCommand(Session& session);
