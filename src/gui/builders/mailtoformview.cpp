// SPDX-License-Identifier: GPL-3.0-or-later
#include "mailtoformview.h"

#include "gridview.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"

#include "builders/mailtoform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Lays out the mailto form dialog and keeps its widgets in step with the MailtoForm model. User
// edits and clicks are written to the model by the connections made in the constructor; the
// model's changed signal comes back through refresh, which copies the state into the widgets.
// Focus is steered by the model too: it sends an object name and focusControl looks the widget up,
// so the names set here must match the ones it sends. An event filter hands Tab in the entry boxes
// and Enter or Space in the type list to the model.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

// The object name is mandatory here, unlike in label, because focusControl finds its target by
// that name.
QLineEdit* box(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

// QLineEdit::setText puts the caret at the end and clears the undo history, so a text that already
// matches is left alone. While the user types, the model gets the new text first, and a refresh
// that follows finds equal strings.
void setTextKeepingCaret(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Page controls stand right of the type list, which may show above a page.
constexpr int PageInner = 1920;

} // namespace

MailtoFormView::MailtoFormView(MailtoForm& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Mailtoform");
    setWindowTitle("Mailto Form Builder");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setModal(false);
    setSizeGripEnabled(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    // Disabled labels (add-to-form mode) stay readable on the grey: 3.5:1, where the style's
    // own disabled grey is all but the background's.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(0x5E, 0x5E, 0x5E));
    setPalette(pal);
    // The model keeps its size and position in twips; they are converted to pixels only here.
    resize(Twips::toPxX(model.Width), Twips::toPxY(model.Height));
    move(Twips::toPxX(model.Left), Twips::toPxY(model.Top));  // the frame's corner

    // Each label is listed together with its box, so that refresh can enable or disable the pair
    // as one.
    m_modeControls << label(this, "Emaillabel", "Email Address", Twips::rect(120, 150, 1335, 255));
    m_email = box(this, "Emailbox", Twips::rect(1500, 120, 3600, 315));
    m_modeControls << m_email;
    m_modeControls << label(this, "Submitlabel", "Submit Button ", Twips::rect(120, 510, 1335, 255));
    m_submit = box(this, "Submitbox", Twips::rect(1500, 480, 1500, 315));
    m_modeControls << m_submit;
    m_modeControls << label(this, "Resetlabel", "Reset Button ", Twips::rect(3240, 510, 1215, 255));
    m_reset = box(this, "Resetbox", Twips::rect(4500, 480, 1500, 315));
    m_modeControls << m_reset;
    // textEdited is sent for user edits but not for setText, so the writes made by refresh do not
    // come back as edits.
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Emailbox = t; });
    connect(m_submit, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Submitbox = t; });
    connect(m_reset, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Resetbox = t; });

    // The element pages, all hidden until a type is chosen.
    const QStringList captions = MailtoForm::pageCaptions();
    // All the pages share one rectangle and lie on top of each other; refresh decides from
    // PageVisible which of them show.
    const QRect pageRect = Twips::rect(MailtoForm::PageLeft, MailtoForm::PageTop, 7860, 3660);
    for (int i = 0; i < MailtoForm::Types; ++i) {
        auto* page = new QGroupBox(captions[i], this);
        page->setObjectName(arrayName("Frame1", i));
        page->setGeometry(pageRect);
        page->setAutoFillBackground(true);  // covers the type list's label
        page->hide();
        m_pages[size_t(i)] = page;
    }
    // The first four pages have an entry box above a grid. Page 0 has no identifier box, so its
    // entry starts at 300 instead of 720 and m_keys[0] stays null, which refresh has to check.
    for (int i = 0; i < 4; ++i) {
        QGroupBox* page = m_pages[size_t(i)];
        const int entryTop = i == 0 ? 300 : 720;
        if (i > 0) {
            label(page, {}, "Identifier Name", Twips::rect(PageInner, 330, 1440, 255));
            m_keys[size_t(i)] = box(page, arrayName("thekey", i), Twips::rect(PageInner + 1500, 300, 2400, 315));
            connect(m_keys[size_t(i)], &QLineEdit::textEdited, this,
                    [this, i](const QString& t) { m_model.thekey[size_t(i)] = t; });
        }
        QLineEdit* entry = box(page, arrayName("Entry", i), Twips::rect(PageInner, entryTop, i == 0 ? 4620 : 3660, 315));
        connect(entry, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_model.entryChanged(i, t); });
        entry->installEventFilter(this);  // Tab moves from cell to cell
        m_entries[size_t(i)] = entry;
        auto* grid = new GridView(m_model.Thegrid(i), page);
        grid->setObjectName(arrayName("Thegrid", i));
        // The heights follow from where the grid starts. On page 0 it runs from 720 to 3600,
        // inside the page height of 3660. Elsewhere it starts at 1140: 2460 also ends at 3600,
        // while the pull-down page's 2040 ends at 3180 and leaves room for the check box at 3240.
        const int gridHeight = i == 0 ? 2880 : i == MailtoForm::PullDownList ? 2040 : 2460;
        grid->setGeometry(Twips::rect(PageInner, entryTop + 420, i == 0 ? 4920 : 3900, gridHeight));
        m_grids[size_t(i)] = grid;
    }
    QGroupBox* list = m_pages[MailtoForm::PullDownList];
    m_multiple = new QCheckBox("Multiple Selection", list);
    m_multiple->setObjectName("Multiplebox(2)");
    m_multiple->setGeometry(Twips::rect(PageInner, 3240, 2400, 315));
    // toggled is also sent when refresh calls setChecked; it then stores the value the model
    // already holds.
    connect(m_multiple, &QCheckBox::toggled, this, [this](bool on) { m_model.Multiplebox2 = on; });
    QLabel* sizeLabel = label(list, {}, "Size (Number of Lines)", Twips::rect(5940, 1560, 1860, 420));
    sizeLabel->setWordWrap(true);
    m_size = new QComboBox(list);
    m_size->setObjectName("Sizelist(2)");
    m_size->setEditable(true);
    m_size->addItems(MailtoForm::sizeChoices());
    m_size->setGeometry(Twips::rect(5940, 2040, 900, 315));
    // Connected only after addItems, because filling an empty combo box selects its first item,
    // and that text would otherwise overwrite the model's Sizelist2.
    connect(m_size, &QComboBox::currentTextChanged, this, [this](const QString& t) { m_model.Sizelist2 = t; });

    QGroupBox* comment = m_pages[MailtoForm::CommentBox];
    label(comment, {}, "Columns", Twips::rect(PageInner, 420, 1000, 255));
    m_cols = box(comment, "Colsbox(4)", Twips::rect(PageInner + 1080, 390, 735, 315));
    label(comment, {}, "Rows", Twips::rect(PageInner, 840, 1000, 255));
    m_rows = box(comment, "Rowsbox(4)", Twips::rect(PageInner + 1080, 810, 735, 315));
    connect(m_cols, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Colsbox4 = t; });
    connect(m_rows, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Rowsbox4 = t; });

    // A later child is drawn above its earlier siblings, so without lower this label would show
    // through on top of the pages.
    label(this, "Label2", "Type:", Twips::rect(120, 990, 1200, 255))->lower();
    m_list = new QListWidget(this);
    m_list->setObjectName("Selectionlist");
    m_list->addItems(MailtoForm::typeNames());
    m_list->setGeometry(Twips::rect(120, 1230, 1680, 1380));
    m_list->installEventFilter(this);
    // itemClicked comes only from the mouse, so setCurrentRow in refresh does not count as a
    // choice, and clicking the row that is already current still does.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_model.selectionClick(m_list->row(item)); });

    QPushButton* ok = Dialogs::button(this, "OKbutton", 0, "&OK", Twips::rect(5520, 4620, 1095, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "&Close", Twips::rect(6720, 4620, 1095, 375));
    // As the default button, OK is also pressed by Enter in a text box of the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { m_model.ok(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });

    connect(&m_model, &FormModel::changed, this, &MailtoFormView::refresh);
    connect(&m_model, &MailtoForm::focusRequested, this, &MailtoFormView::focusControl);
    connect(&m_model, &MailtoForm::documentFocused, this, [this] {
        // The caret is in the document now: bring its window forward.
        if (QWidget* main = parentWidget())
            main->activateWindow();
    });
    // Has to come after all the widgets are built, since refresh uses them without null checks,
    // apart from m_keys.
    refresh();
}

void MailtoFormView::refresh()
{
    setTextKeepingCaret(m_email, m_model.Emailbox);
    setTextKeepingCaret(m_submit, m_model.Submitbox);
    setTextKeepingCaret(m_reset, m_model.Resetbox);
    for (QWidget* w : m_modeControls)
        w->setEnabled(m_model.NewFormMode);
    for (int i = 0; i < MailtoForm::Types; ++i) {
        const bool show = m_model.PageVisible[size_t(i)];
        // Must be read before setVisible changes the answer. isVisible is also false while the
        // dialog itself is hidden, so a page opened together with the dialog counts as appearing.
        const bool appears = show && !m_pages[size_t(i)]->isVisible();
        m_pages[size_t(i)]->setVisible(show);
        // A page comes back at its first entry, where the current cell stands.
        if (appears && i < 4)
            m_grids[size_t(i)]->scrollToTop();
    }
    for (int i = 0; i < 4; ++i) {
        setTextKeepingCaret(m_entries[size_t(i)], m_model.Entry[size_t(i)]);
        if (m_keys[size_t(i)])
            setTextKeepingCaret(m_keys[size_t(i)], m_model.thekey[size_t(i)]);
    }
    m_multiple->setChecked(m_model.Multiplebox2);
    if (m_size->currentText() != m_model.Sizelist2)
        m_size->setCurrentText(m_model.Sizelist2);
    setTextKeepingCaret(m_cols, m_model.Colsbox4);
    setTextKeepingCaret(m_rows, m_model.Rowsbox4);
    // A negative SelectionIndex means that no type is chosen. Making no row current is followed by
    // clearSelection, so that no highlight is left behind.
    if (m_list->currentRow() != m_model.SelectionIndex) {
        m_list->setCurrentRow(m_model.SelectionIndex);
        if (m_model.SelectionIndex < 0)
            m_list->clearSelection();
    }
    m_list->setVisible(m_model.SelectionlistVisible);
    // Shown again over a page, the list stays usable; the page's controls stand beside it.
    m_list->raise();
}

// An unknown name or a disabled control is ignored without notice; a request for the email box,
// for example, does nothing while NewFormMode is off.
void MailtoFormView::focusControl(const QString& objectName)
{
    if (auto* w = findChild<QWidget*>(objectName); w && w->isEnabled()) {
        // A line edit selects its text by itself on Tab focus but not for OtherFocusReason, hence
        // the explicit selectAll for the entry boxes below.
        w->setFocus(Qt::OtherFocusReason);
        // A cell's text is selected when its editor takes the focus, so typing replaces it
        // (the prefilled Width "40" included) rather than adding to it.
        for (QLineEdit* entry : m_entries)
            if (entry == w)
                entry->selectAll();
    }
}

bool MailtoFormView::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate) {
        // Losing the activation to our own message box is no leaving of the dialog.
        QWidget* to = QApplication::activeWindow();
        m_lostToOwnWindow = to && to != this && isAncestorOf(to);
    } else if (e->type() == QEvent::WindowActivate) {
        const bool back = m_lostToOwnWindow;
        m_lostToOwnWindow = false;
        // QDialog handles the activation first, so the model acts on a window whose default
        // processing is done; the result is kept because activate comes before the return.
        const bool handled = QDialog::event(e);
        if (!back && m_model.isShown())
            m_model.activate();
        return handled;
    }
    return QDialog::event(e);
}

// Returning true swallows the key. For Tab this keeps Qt from moving the focus to the next widget,
// so the model alone decides which cell comes next.
bool MailtoFormView::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        for (int i = 0; i < 4; ++i)
            if (watched == m_entries[size_t(i)] && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                // Qt reports Shift+Tab as Key_Backtab, so the second argument is true when moving
                // backwards.
                m_model.tabKey(i, key->key() == Qt::Key_Backtab);
                return true;
            }
    }
    if (watched == m_list && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Without this, Enter would travel on to the dialog and press the default OK button. With
        // no current row (-1) the key is left to the normal handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && m_list->currentRow() >= 0) {
            m_model.selectionClick(m_list->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Escape and the title bar's close button both arrive here. QDialog::reject is not called, so this
// override does not hide the dialog by itself but leaves closing to the model.
void MailtoFormView::reject() { m_model.close(); }
