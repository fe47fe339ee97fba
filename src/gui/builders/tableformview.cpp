// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableformview.h"

#include "gridview.h"
#include "tablelineeditbuffer.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "app/controlname.h"
#include "builders/tablebuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QLayout>
#include <QTimer>

namespace {

// Builds the table builder's window and ties it to a TableBuilder in both directions. Signals of
// the controls call the model's setters; the model's own signals come back through showModel,
// showText1 and focusEditor. While the first two write into controls, m_showing is set so that the
// resulting signals are not mistaken for user edits. Menu entries, buttons and caught keys call
// model commands directly instead of changing the controls. The model may be destroyed before the
// window, so the destructor and closeEvent test m_modelAlive before using it.
void setIfDifferent(QComboBox* box, const QString& text)
{
    if (box->currentText() != text)
        box->setCurrentText(text);
}

// Only the cell editor is a Tab stop.
void clickFocusOnly(QWidget* w) { w->setFocusPolicy(Qt::ClickFocus); }

} // namespace

// The window gets no Qt parent, so mainWindow does not own it; the end of the constructor ties the
// two lifetimes together by signal instead. The central widget is created first because all the
// controls are placed on it.
TableformView::TableformView(TableBuilder& model, QWidget* mainWindow)
    : QMainWindow(nullptr), m_model(model), m_modelAlive(&model), m_central(new QWidget(this))
{
    setObjectName("Tableform");
    setWindowTitle("Table Builder");
    // Closing only hides the window, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    setCentralWidget(m_central);

    // ---- the attribute frame --------------------------------------------------------
    auto* frame = new QGroupBox("Table Attributes", m_central);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips::rect(60, 30, 4935, 1395));
    m_collist = attributeBox(frame, "Collist", "Columns:", 60, 1260, 330, 1095, model.collistItems());
    m_widthlist = attributeBox(frame, "Widthlist", "Table Width:", 60, 1260, 660, 1095,
                               TableBuilder::widthlistItems());
    m_borderlist = attributeBox(frame, "Borderlist", "Border:", 60, 1260, 990, 1095,
                                TableBuilder::borderlistItems());
    m_paddinglist = attributeBox(frame, "Paddinglist", "Cell Padding:", 2460, 3780, 330, 1035,
                                 TableBuilder::paddinglistItems());
    m_spacinglist = attributeBox(frame, "Spacinglist", "Cell Spacing:", 2460, 3780, 660, 1035,
                                 TableBuilder::paddinglistItems());
    m_centered = new QCheckBox("Centered", frame);
    m_centered->setObjectName("Centeredcheck");
    m_centered->setGeometry(Twips::rect(3600, 990, 1215, 285));
    clickFocusOnly(m_centered);

    // ---- cell editor, grid, buttons -------------------------------------------------
    m_text1 = new QLineEdit(m_central);
    m_text1->setObjectName("Text1");
    m_text1->setGeometry(Twips::rect(60, TableBuilder::EditorTop, 4935, 615));
    m_text1->setFocusPolicy(Qt::StrongFocus);
    m_text1->installEventFilter(this);

    m_grid = new GridView(model.Thegrid, m_central);
    m_grid->setObjectName("Thegrid");
    // The grid is at least 600 twips high even when the model asks for less. The window height
    // further down uses the same minimum plus 60, so the two must be changed together or the grid
    // is cut off.
    m_grid->setGeometry(Twips::rect(TableBuilder::GridLeft, TableBuilder::GridTop, model.gridWidth(),
                                    std::max(600, model.gridHeight())));
    clickFocusOnly(m_grid);

    const char* captions[] = {"&OK", "Clea&r", "&Cancel"};
    const int tops[] = {270, 720, 1200};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = Dialogs::button(m_central, "OKButton", i, captions[i],
                                         Twips::rect(model.buttonLeft(), tops[i], 975, 405));
        b->setAutoDefault(false);
        clickFocusOnly(b);
        // The index is the button's meaning to the model: 0 is OK, 1 is Clear and 2 is Cancel.
        connect(b, &QPushButton::clicked, this, [this, i] { m_model.OKButton_Click(i); });
    }
    // Escape takes the same path as the Cancel button, index 2.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { m_model.OKButton_Click(2); });

    // ---- edits flow into the model --------------------------------------------------
    connect(m_text1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_showing)
            m_model.setText1(t);
    });
    // The column count reaches the model in three ways: a picked item at once, typed text at each
    // edit, and a commit when Enter is pressed or the box loses the focus. That lets the model
    // tell a half-typed number from a finished one.
    connect(m_collist, &QComboBox::activated, this, [this](int i) {
        if (!m_showing)
            m_model.pickCollist(m_collist->itemText(i));
    });
    connect(m_collist->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_showing)
            m_model.typeCollist(t);
    });
    connect(m_collist->lineEdit(), &QLineEdit::editingFinished, this, [this] { m_model.commitCollist(); });
    // For the other four boxes one signal is enough: currentTextChanged covers both picking and
    // typing. It is also sent for setCurrentText, hence the m_showing test.
    auto forward = [this](QComboBox* box, void (TableBuilder::*set)(const QString&)) {
        connect(box, &QComboBox::currentTextChanged, this, [this, set](const QString& t) {
            if (!m_showing)
                (m_model.*set)(t);
        });
    };
    forward(m_widthlist, &TableBuilder::setWidthlist);
    forward(m_borderlist, &TableBuilder::setBorderlist);
    forward(m_paddinglist, &TableBuilder::setPaddinglist);
    forward(m_spacinglist, &TableBuilder::setSpacinglist);
    connect(m_centered, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_model.setCentered(on);
    });

    // ---- model state flows into the controls ----------------------------------------
    connect(&model, &FormModel::changed, this, &TableformView::showModel);
    connect(&model, &TableBuilder::text1Changed, this, &TableformView::showText1);
    connect(&model, &TableBuilder::editorFocusRequested, this, &TableformView::focusEditor);
    // This signal covers the whole application, so trackFocus has to sort out widgets of other
    // windows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { trackFocus(now); });

    m_textControls.push_back(std::make_unique<TableLineEditBuffer>(m_text1));
    for (QComboBox* box : {m_collist, m_widthlist, m_borderlist, m_paddinglist, m_spacinglist})
        m_textControls.push_back(std::make_unique<TableLineEditBuffer>(box->lineEdit()));

    // The initial state is shown after the connections are made, so m_showing is what keeps these
    // first writes from reaching the model's setters.
    buildMenus();
    showModel();
    showText1();

    // The window: at the top left of the screen, as wide as the form and tall enough for
    // the grid.
    m_central->setFixedSize(Twips::toPxX(model.formWidth()),
                            Twips::toPxY(TableBuilder::GridTop + std::max(600, model.gridHeight()) + 60));
    // A fixed size, as the dialogs have: a tiling compositor floats the window instead of
    // fitting it into a tile that cuts off the grid.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);

    // A window of its own, not kept above the main window; it goes when the main window does.
    if (mainWindow) {
        // With a null mainWindow none of this is set up, and the window's lifetime is left to
        // whoever created it.
        m_main = mainWindow;
        mainWindow->installEventFilter(this);
        // No parent would delete this window, so it deletes itself; it must therefore have been
        // created with new, and nothing may follow the delete in this lambda.
        connect(mainWindow, &QObject::destroyed, this, [this] { delete this; });
    }
    m_text1->setFocus();
}

// The buffers in m_textControls die with the window, so the model must first let go of the one it
// may still point to. If the model is already gone, m_model is a dangling reference and must not
// be touched.
TableformView::~TableformView()
{
    if (m_modelAlive)
        m_model.setFocusedControl(nullptr);
}

// Creates an editable combo box with its caption in the given frame. The positions are twips
// relative to that frame; the items are added before the caller connects anything, so filling the
// list triggers no handler.
QComboBox* TableformView::attributeBox(QWidget* parent, const QString& name, const QString& label,
                                       int labelLeft, int left, int top, int width, const QStringList& items)
{
    auto* caption = new QLabel(label, parent);
    // Right-aligned against its box; a caption wider than its room grows to the left.
    QRect room = Twips::rect(labelLeft, top + 30, left - labelLeft - 45, 255);
    // For "Columns:" the room is 1260 - 60 - 45 = 1155 twips, ending 45 before the box. If the
    // measured text plus 2 pixels is wider, the left edge moves out while the right edge stays,
    // but never beyond pixel 2 of the frame.
    const int need = caption->fontMetrics().horizontalAdvance(label) + 2;
    if (need > room.width())
        room.setLeft(std::max(2, room.right() - need));
    caption->setGeometry(room);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Text typed by the user is used as the value but is not added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setGeometry(Twips::rect(left, top, width, 315));
    clickFocusOnly(box);
    box->lineEdit()->installEventFilter(this);
    caption->setBuddy(box);
    return box;
}

void TableformView::buildMenus()
{
    m_editMenu = menuBar()->addMenu("&Edit");
    m_editMenu->setObjectName("mnuTableEdit");
    // Adds one Edit menu entry. An empty key sequence means no shortcut, and the action is
    // returned so that entries whose state changes can be kept.
    auto add = [this](const char* name, const char* caption, const QKeySequence& key, auto handler) {
        QAction* a = m_editMenu->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // No shortcut is set here; the Undo key is caught in eventFilter.
    m_undo = add("mnuTableUndo", "&Undo", {}, [this] { m_model.editUndo(); });
    m_editMenu->addSeparator();
    // A focused cell editor claims the Cut, Copy and Paste keys before the menu shortcuts see
    // them, so they arrive in eventFilter, which calls the same commands.
    m_cut = add("mnuTableCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { m_model.editCut(); });
    m_copy = add("mnuTableCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { m_model.editCopy(); });
    m_paste = add("mnuTablePaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { m_model.editPaste(); });
    m_editMenu->addSeparator();
    add("mnuTableAddRow", "&Add Row", {}, [this] { m_model.addRow(); });
    add("mnuTableRemoveRow", "&Remove Row", {}, [this] { m_model.removeRow(); });
    m_editMenu->addSeparator();
    add("mnuTablePasteSpreadsheet", "Paste &Spreadsheet", {}, [this] { m_model.pasteSpreadsheet(); });
    m_editMenu->addSeparator();
    add("mnuTableInsertBR", "Insert <&BR>", QKeySequence(Qt::Key_F9), [this] { m_model.insertBreak(); });
    connect(m_editMenu, &QMenu::aboutToShow, this, &TableformView::updateEditMenu);
    // The states describe the menu as it opens; the keys always reach the focused box.
    connect(m_editMenu, &QMenu::aboutToHide, this, [this] {
        for (QAction* a : {m_undo, m_cut, m_copy, m_paste})
            a->setEnabled(true);
    });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuTableHelp");
    QAction* online = help->addAction("Online &Help");
    online->setObjectName("mnuTableOnlineHelp");
    connect(online, &QAction::triggered, this, [this] { m_model.onlineHelp(); });
}

// Runs each time the menu is about to open. The disabled states last only until it hides, since a
// disabled action would also ignore its shortcut.
void TableformView::updateEditMenu()
{
    const TableBuilder::EditMenuState st = m_model.editMenuState();
    m_undo->setEnabled(st.undo);
    m_cut->setEnabled(st.cut);
    m_copy->setEnabled(st.copy);
    m_paste->setEnabled(st.paste);
}

// m_showing is a plain flag and not a counter: a nested call that cleared it would let the
// remaining writes through as user edits. Boxes whose text already matches are not touched, which
// keeps the caret in place while someone types.
void TableformView::showModel()
{
    m_showing = true;
    setIfDifferent(m_collist, m_model.Collist);
    setIfDifferent(m_widthlist, m_model.Widthlist);
    setIfDifferent(m_borderlist, m_model.Borderlist);
    setIfDifferent(m_paddinglist, m_model.Paddinglist);
    setIfDifferent(m_spacinglist, m_model.Spacinglist);
    m_centered->setChecked(m_model.Centeredcheck);
    showAlignLists();
    m_showing = false;
}

// Keeps one alignment box per column, created on demand and reused by position. Going from five
// columns to three hides boxes 3 and 4 without deleting them; a fourth column brings box 3 back
// with its connection intact.
void TableformView::showAlignLists()
{
    const auto& lists = m_model.Alignlist;
    while (m_alignLists.size() < lists.size()) {
        const int i = int(m_alignLists.size());
        auto* box = new QComboBox(m_central);
        box->setObjectName(arrayName("Alignlist", i));
        box->addItems(TableBuilder::alignItems());
        clickFocusOnly(box);
        // activated is sent only for a choice by the user, so no m_showing test is needed. The
        // captured index stays right because boxes are never removed or reordered.
        connect(box, &QComboBox::activated, this, [this, box, i](int) { m_model.setAlignment(i, box->currentText()); });
        m_alignLists.push_back(box);
    }
    for (size_t i = 0; i < m_alignLists.size(); ++i) {
        QComboBox* box = m_alignLists[i];
        if (i >= lists.size()) {
            box->hide();
            continue;
        }
        const TableBuilder::AlignList& a = lists[i];
        box->setGeometry(Twips::rect(a.left, TableBuilder::AlignTop, std::max(a.width, 1), 315));
        // This box is not editable, so setCurrentText selects the item with that text and changes
        // nothing if there is none.
        if (box->currentText() != a.text)
            box->setCurrentText(a.text);
        box->setVisible(a.visible);
    }
}

void TableformView::showText1()
{
    // When the change came from typing, the editor already holds this text; setting it again would
    // throw the caret to the end.
    if (m_text1->text() == m_model.Text1)
        return;
    m_showing = true;
    m_text1->setText(m_model.Text1);
    m_showing = false;
}

void TableformView::focusEditor(bool caretToEnd)
{
    m_text1->setFocus();
    if (caretToEnd)
        m_text1->end(false);
}

// Tells the model which text box is focused. If the application loses the focus or another window
// takes it, the last control is kept; focus on some other widget of this window, such as the grid,
// clears it.
void TableformView::trackFocus(QWidget* now)
{
    if (!now || now->window() != this)
        return;
    for (const auto& control : m_textControls) {
        if (control->lineEdit() == now) {
            m_model.setFocusedControl(control.get());
            return;
        }
    }
    m_model.setFocusedControl(nullptr);
}

bool TableformView::eventFilter(QObject* watched, QEvent* event)
{
    // The main window went away (closed, not minimised): the builder goes with it.
    if (watched == m_main) {
        // A minimised window is hidden by the window system but still reports isVisible as true,
        // which is how the two cases are told apart.
        if (event->type() == QEvent::Hide && !m_main->isVisible())
            close();
        // The main window's events are only watched here, never held back.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_text1 && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        m_model.tabKey(key->key() == Qt::Key_Backtab);
        // Swallowed, so that Qt does not move the focus out of the cell editor.
        return true;
    }
    // The text boxes' own Cut, Copy, Paste and Undo keys run the builder's commands.
    if (key->matches(QKeySequence::Cut)) {
        m_model.editCut();
        // Returning true matters for all four commands: otherwise the line edit would handle the
        // key as well and the edit would happen twice.
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        m_model.editCopy();
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        m_model.editPaste();
        return true;
    }
    if (key->matches(QKeySequence::Undo)) {
        m_model.editUndo();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TableformView::closeEvent(QCloseEvent* event)
{
    // The model is closed only if it still counts as shown, so a window closed after its model
    // does not close it a second time.
    if (m_modelAlive && m_model.isShown())
        m_model.close();
    event->accept();
}

void TableformView::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing places the window; later ones keep the position the user gave it.
    if (m_placed)
        return;
    m_placed = true;
    // The top left corner of the screen. A top-level window's position is its frame's, so
    // the title bar stays on the screen whenever the window manager adds its frame; asked
    // again once the frame is there. (Where the compositor places windows, this is a wish.)
    auto place = [this] {
        if (const QScreen* s = screen())
            move(s->availableGeometry().topLeft());
    };
    place();
    // With this as the context object, the delayed call is dropped if the window is destroyed
    // within the 200 ms.
    QTimer::singleShot(200, this, place);
}

void TableformView::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A frame pushed above or left of the screen cannot be dragged back: bring it in.
    const QScreen* s = screen();
    // Each correction calls move, which causes another move event. The limit of three over the
    // window's lifetime ends a tug of war with a window manager that insists on its own position.
    if (!s || !isVisible() || m_frameFixes >= 3)
        return;
    const QRect screenArea = s->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.top() < screenArea.top() || frame.left() < screenArea.left()) {
        ++m_frameFixes;
        // Only the offending side changes: a frame at (-8, 30) on a screen area starting at (0, 0)
        // goes to (0, 30).
        move(std::max(frame.left(), screenArea.left()), std::max(frame.top(), screenArea.top()));
    }
}

void TableformView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange is also sent when the window loses activation, hence the second test. Each
    // return to the window puts the focus back in the cell editor, even if another box had it
    // before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_text1->setFocus();
}
