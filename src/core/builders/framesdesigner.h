// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class EditBuffer;
class Session;

// One cell of the layout: a frame, drawn as a text box holding the frame's file name.
// Geometry in twips; Tag is the frame's name ("Frame1", "Frame12", ...).
struct FrameCell {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Text;
    QString Tag;
};

// The frames layout designer (`Frameform`): an MDI child of the main window that is not a
// document window. The page is drawn at half scale as cells that the user splits into
// columns or rows; OK writes the nested frame set into the active document.
//
// The model outlives its window (Close only unloads the view); Insert > Frames and Clear
// reset it.
class FramesDesigner : public FormModel {
    Q_OBJECT
public:
    explicit FramesDesigner(Session& session);

    static constexpr int MaxParts = 8;
    static constexpr int SavedCells = 100;
    static inline const QString Placeholder = QStringLiteral("xxxxx.html");
    static inline const QString Margins = QStringLiteral(" MARGINWIDTH=10 MARGINHEIGHT=10 ");
    static inline const QString HelpText = QStringLiteral(
        "To split the active cell (white) into frames,  select from 'Columns' or 'Rows' list, specify "
        "the number of frames, and click on Split.  To finalize, click on OK.");
    // What `Numberbox` offers: a split makes at least two parts.
    static QStringList numberChoices();
    static QStringList orientationChoices() { return {QStringLiteral("Columns"), QStringLiteral("Rows")}; }

    // ---- the window ---------------------------------------------------------------------
    // Position and size of the designer in twips.
    int Left = 720;
    int Top = 120;
    int Width = 0;
    int Height = 0;
    bool OKEnabled = false;                      // `Confirmbutton`(2)
    int Numberbox = 2;                           // the chosen number of frames
    QString Orientation = QStringLiteral("Columns");
    std::array<QString, MaxParts> Sizebox;       // `Sizebox`(0..7)
    std::array<bool, MaxParts> SizeboxVisible{};
    std::vector<FrameCell> Cell;                 // `Cell`(0..LastCell)
    int Itemlabel = 0;                           // index of the active cell

    // ---- module state -------------------------------------------------------------------
    QString LayoutText;
    int SavedLastCell = 0;
    std::array<std::array<int, 4>, SavedCells> SavedGeometry{};
    QString SavedLayoutText;
    QString SplitText;
    std::array<double, 20> PartSizes{};

    int LastCell() const { return int(Cell.size()) - 1; }
    bool isLoaded() const { return m_loaded; }
    bool isActiveCell(int i) const { return i == Itemlabel; }

    // ---- handlers -----------------------------------------------------------------------
    // The Load handler: window size, the first cell, the lists and their defaults.
    void load();
    // Everything back to one white cell "Frame1"; top: the designer's top in twips.
    void reset(int top);
    // `Numberbox` Click: the size boxes for n frames.
    void chooseNumber(int n);
    void chooseOrientation(const QString& orientation);
    // `Cell`(i) Click: cell i becomes the active cell.
    void cellClick(int i);
    void setCellText(int i, const QString& text);
    void setSizeboxText(int i, const QString& text);
    // `Confirmbutton`(0): splits the active cell; a beep when the split cannot be made.
    void split();
    // `Confirmbutton`(2): the frame set into the active document.
    void ok();
    // `OKButton`(1): takes back the last Split.
    void undo();
    // `OKButton`(0): starts the layout afresh.
    void clear();
    // `Confirmbutton`(1), Escape or the close box.
    void close();

    // The layout with every frame whose cell has a file name written with it and its
    // margins; frames with an empty cell keep the placeholder.
    QString layoutWithFileNames() const;

    // Insert > Frames took the body section out of a document: an edit Undo takes back, and
    // one that Close without OK puts back, as the document was. OK merges it with the frame
    // set, so that one Undo gives the page as it was before Insert > Frames.
    void bodyRemoved(int document, EditBuffer& text, const QString& removed, int at, int selStart, int selLength,
                     bool flagModified, bool modifiedSinceSave);
    // Puts a removed body section back while the document is as the removal left it; with
    // a document index, only when it was taken from that document.
    void restoreBody(int document = -1);
    bool holdsRemovedBody() const { return m_removedBody.has_value(); }

private:
    // Appends the frame set's first line (when SplitText is empty) and the FRAME line of
    // name to SplitText; returns the depth of the frame set.
    int AppendFrameLines(const QString& name);
    bool splitDirectionIsRows() const { return Orientation == QLatin1String("Rows"); }

    // The document the body was taken from, while it still reads as the removal left it.
    EditBuffer* untouchedRemovalTarget() const;

    struct RemovedBody {
        int document = -1;
        EditBuffer* text = nullptr;
        QString removed;
        int at = 0;
        QString textAfter;  // the document's text just after the removal
        int selStart = 0;   // the selection before the removal
        int selLength = 0;
        bool flagModified = false;
        bool modifiedSinceSave = false;
    };

    Session& m_session;
    bool m_loaded = false;
    int m_savedSplitCell = -1;
    QString m_savedSplitName;
    std::optional<RemovedBody> m_removedBody;
};

// Insert > Frames: removes the body section of the active document, then shows the designer
// reset to one cell.
void runFramesCommand(Session& session);

// The document text without its "<BODY>" ... "</BODY>" section (found ignoring case, the end
// tag after the start tag), the offset of the start tag and of the end tag; -1 (and the text
// unchanged) when there is no such section.
struct BodyRemoval {
    QString text;
    int start = -1;
    int end = -1;
};
BodyRemoval removeBodySection(const QString& text);
