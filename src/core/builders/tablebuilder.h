// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridmodel.h"
#include "tableoutput.h"
#include "tablereader.h"

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class EditBuffer;
class Session;

// The Table Builder (`Tableform`): a window of its own in which the author types a table
// cell by cell into `Thegrid` through the cell editor `Text1`, picks the table's attributes
// and one alignment per column, and writes the table into the active document.
//
// The controls' state lives here, named like the controls; the view shows it and reports
// the author's edits through the handlers below.
class TableBuilder : public FormModel {
    Q_OBJECT
public:
    static constexpr int GridRows = 24;
    static constexpr int RowHeightTwips = 600;
    static constexpr int MinColumnTwips = 720;
    static constexpr int MaxAlignWidth = 1000;
    // Column counts above this are refused like an entry that is not a number: every
    // column gets an alignment list, and a mistyped "2000" must not build thousands.
    static constexpr int MaxColumns = 200;

    // Fixed layout figures, in twips.
    static constexpr int GridLeft = 60;
    static constexpr int GridTop = 2550;
    static constexpr int AlignTop = 2220;
    static constexpr int EditorTop = 1500;

    struct AlignList {
        QString text = QStringLiteral("Left");
        bool visible = true;
        int left = GridLeft;
        int width = MaxAlignWidth;
    };

    struct EditMenuState {
        bool undo = false;
        bool cut = false;
        bool copy = false;
        bool paste = false;
    };

    explicit TableBuilder(Session& session);

    // ---- controls -------------------------------------------------------------------
    GridModel Thegrid{GridRows, 2};
    QString Text1;
    QString Collist;
    QString Widthlist;
    QString Borderlist;
    QString Paddinglist;
    QString Spacinglist;
    bool Centeredcheck = false;
    std::vector<AlignList> Alignlist{AlignList()};

    // The entries of the lists, in the order shown.
    QStringList collistItems() const;
    static QStringList widthlistItems();
    static QStringList borderlistItems();
    static QStringList paddinglistItems();  // also the Cell Spacing entries
    static QStringList alignItems();

    // ---- layout (twips) -------------------------------------------------------------
    int formWidth() const { return m_formWidth; }
    int formHeight() const { return m_formHeight; }
    int gridWidth() const { return m_formWidth - 120; }
    int gridHeight() const { return m_formHeight - GridTop - 420; }
    int buttonLeft() const { return m_formWidth - 1200; }

    // ---- lifecycle ------------------------------------------------------------------
    // The form's load: layout from the screen size, the lists and defaults, the column
    // setup, then the active document's selected table read back into the grid.
    void load();

    // ---- routines -------------------------------------------------------------------
    void SetupColumns();
    // Asks before emptying a grid whose first four rows and columns hold text; true when
    // the grid was emptied.
    bool ClearGrid();
    void ReadTable();
    void pasteSpreadsheet();

    // ---- handlers -------------------------------------------------------------------
    // `OKButton`(index): 0 OK, 1 Clear, 2 Cancel. A failure shows its description.
    void OKButton_Click(int index);
    void ok();
    void cancel();
    // The close box.
    void close() { cancel(); }

    // The cell editor's text changed (typed, pasted, cut).
    void setText1(const QString& text);
    // Tab (forward) or Shift+Tab (back) typed in the cell editor.
    void tabKey(bool back = false);
    void insertBreak();

    // A Columns entry picked from the list: the setup runs at once.
    void pickCollist(const QString& text);
    // A Columns entry typed: the setup runs at once, so the grid always shows the count the
    // box shows. The cells of the columns it drops are set aside, and come back when the
    // count grows again ("1" on the way to "12" loses nothing); OK asks before it writes a
    // table without them.
    void typeCollist(const QString& text);
    // Enter pressed in the Columns box, or the focus left it.
    void commitCollist() {}
    void setWidthlist(const QString& text) { Widthlist = text; }
    void setBorderlist(const QString& text) { Borderlist = text; }
    void setPaddinglist(const QString& text) { Paddinglist = text; }
    void setSpacinglist(const QString& text) { Spacinglist = text; }
    void setCentered(bool checked) { Centeredcheck = checked; }
    void setAlignment(int column, const QString& text);

    void addRow();
    void removeRow();

    // The Edit menu acts on the builder's focused text control (the view reports it).
    void setFocusedControl(EditBuffer* control) { m_focused = control; }
    EditBuffer* focusedControl() const { return m_focused; }
    EditMenuState editMenuState();
    void editUndo();
    void editCut();
    void editCopy();
    void editPaste();
    void onlineHelp();

    // The text OK would write now.
    QString tableText() const;
    TableAttributes attributes() const;

signals:
    // The cell editor shows a new text.
    void text1Changed();
    // The cell editor should take the focus (with the caret at its end).
    void editorFocusRequested(bool caretToEnd);

private:
    void onRowColChange();
    void onMouseDown();
    void appendRow();
    void showCurrentInEditor();
    // The whole column count of an entry, or 0 when it is not one we accept.
    static int columnCount(const QString& entry);
    // Moves the cells of columns from `columns` on aside, or brings the set-aside cells of
    // the columns below `columns` back, around a change of the grid's column count.
    void setAsideColumnsFrom(int columns);
    void bringBackColumnsBelow(int columns);
    // The first and last column (from 0) of set-aside cells that hold text; nullopt if none.
    std::optional<std::pair<int, int>> setAsideText() const;

    Session& m_session;
    EditBuffer* m_focused = nullptr;
    int m_formWidth = 0;
    int m_formHeight = 0;
    // Cells of dropped columns, [row][column], until Clear or a table read replaces the grid.
    std::vector<std::vector<QString>> m_setAside;
    // The selection the builder read and where its table lies in it: OK replaces only that
    // span while the document still has the same selection.
    QString m_readSelection;
    std::optional<TableText::TableSpan> m_readSpan;
};

// The builder that is loaded, if any, kept for the session.
struct TableBuilderState {
    std::unique_ptr<TableBuilder> current;
    // The unloaded one, kept until the next opening so a view on its way out can still
    // reach it.
    std::unique_ptr<TableBuilder> retired;
};

// Insert > Tables: loads the builder (reading the selected table) or brings it forward.
void runTablesCommand(Session& session);
