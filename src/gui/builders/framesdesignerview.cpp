// SPDX-License-Identifier: GPL-3.0-or-later
#include "framesdesignerview.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"

#include "builders/framesdesigner.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QKeyEvent>

namespace {
// Builds the designer's window and keeps it in step with its model. Controls pass edits and clicks
// to the model, and the model's changed signal runs refresh, which copies the state back into the
// widgets, adds or drops cell boxes and finally sizes the MDI window. Cells are chosen through an
// event filter, because a line edit has no clicked signal. The window's place is applied only when
// the model's geometry differs from the one last applied, or when the view is shown again.
const QColor Grey(0xC0, 0xC0, 0xC0);
const QColor White(0xFF, 0xFF, 0xFF);
} // namespace

FramesDesignerView::FramesDesignerView(FramesDesigner& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName("Frameform");
    setWindowTitle("Layout Document");
    // With this attribute off, close() hides the widget and does not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Takes the keyboard when its window is activated, so Escape reaches it at once.
    setFocusPolicy(Qt::StrongFocus);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Grey);
    pal.setColor(QPalette::Button, Grey);
    setPalette(pal);

    QPushButton* split = Dialogs::button(this, "Confirmbutton", 0, "&Split", Twips::rect(60, 30, 1020, 345));
    m_ok = Dialogs::button(this, "Confirmbutton", 2, "&OK", Twips::rect(1200, 30, 1020, 345));
    QPushButton* undo = Dialogs::button(this, "OKButton", 1, "&Undo", Twips::rect(2340, 30, 1020, 345));
    QPushButton* clear = Dialogs::button(this, "OKButton", 0, "Clear", Twips::rect(3420, 30, 1020, 345));
    QPushButton* close = Dialogs::button(this, "Confirmbutton", 1, "&Close", Twips::rect(4500, 30, 1020, 345));
    connect(split, &QPushButton::clicked, this, [this] { m_model.split(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { m_model.ok(); });
    connect(undo, &QPushButton::clicked, this, [this] { m_model.undo(); });
    connect(clear, &QPushButton::clicked, this, [this] { m_model.clear(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });
    m_close = close;

    m_help = new QLabel(FramesDesigner::HelpText, this);
    m_help->setObjectName("Label1");
    QFont regular = bold;
    regular.setBold(false);
    m_help->setFont(regular);
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* frames = new QLabel("Frames:", this);
    frames->setObjectName("Label2");
    frames->setGeometry(Twips::rect(120, 1140, 1095, 255));
    m_number = new QComboBox(this);
    m_number->setObjectName("Numberbox");
    m_number->setEditable(false);
    m_number->addItems(FramesDesigner::numberChoices());
    m_number->setGeometry(Twips::rect(120, 1410, 1095, 315));
    // activated fires only when the user picks an entry, so setCurrentIndex in refresh does not
    // come back here.
    connect(m_number, &QComboBox::activated, this,
            [this](int index) { m_model.chooseNumber(m_number->itemText(index).toInt()); });

    m_orientation = new QListWidget(this);
    m_orientation->setObjectName("Orientation");
    m_orientation->addItems(FramesDesigner::orientationChoices());
    m_orientation->setGeometry(Twips::rect(120, 1860, 1095, 450));
    // Unlike the combo box's signal, this one also fires when refresh sets the item. The text is
    // empty when no item is current, and that is not passed on as a choice.
    connect(m_orientation, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_model.chooseOrientation(text);
    });

    auto* sizes = new QLabel("% or Pixels", this);
    sizes->setObjectName("Label3");
    sizes->setGeometry(Twips::rect(120, 2550, 1095, 210));
    // All the boxes are made once and start hidden; refresh shows the ones the model marks
    // visible. They stand 300 twips apart, so box 2 is at 2760 + 600 = 3360.
    for (int i = 0; i < FramesDesigner::MaxParts; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(arrayName("Sizebox", i));
        box->setGeometry(Twips::rect(120, 2760 + 300 * i, 855, 285));
        box->hide();
        // textEdited reports typing only, so setText in refresh is not sent back to the model as
        // an edit.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_model.setSizeboxText(i, t); });
        m_sizeboxes << box;
    }

    m_itemlabel = new QLabel(this);
    m_itemlabel->setObjectName("Itemlabel");
    m_itemlabel->hide();

    connect(&m_model, &FormModel::changed, this, &FramesDesignerView::refresh);
    // Must come last, since refresh uses every control created above.
    refresh();
}

void FramesDesignerView::refresh()
{
    m_ok->setEnabled(m_model.OKEnabled);
    // Leaves 60 twips free on each side: a window 6000 wide gives a text 5880 wide.
    m_help->setGeometry(Twips::rect(60, 450, m_model.Width - 120, 735));
    // A number that is not among the choices leaves the box as it stands.
    const int numberIndex = m_number->findText(QString::number(m_model.Numberbox));
    if (numberIndex >= 0)
        m_number->setCurrentIndex(numberIndex);
    const QList<QListWidgetItem*> orientation = m_orientation->findItems(m_model.Orientation, Qt::MatchExactly);
    // Setting the item makes the list report its text to the model again; on the refresh that may
    // follow, the item is already current and the exchange stops.
    if (!orientation.isEmpty() && m_orientation->currentItem() != orientation.first())
        m_orientation->setCurrentItem(orientation.first());
    for (int i = 0; i < m_sizeboxes.size(); ++i) {
        QLineEdit* box = m_sizeboxes[i];
        // setText moves the cursor to the end, so writing back an unchanged text would disturb
        // someone typing in the middle of it.
        if (box->text() != m_model.Sizebox[i])
            box->setText(m_model.Sizebox[i]);
        box->setVisible(m_model.SizeboxVisible[i]);
    }

    const int cells = int(m_model.Cell.size());
    // Boxes are dropped and added at the end only, so box i keeps belonging to Cell[i] and the
    // index its lambda captured stays right. Going from 3 cells to 5 adds boxes 3 and 4 and leaves
    // 0 to 2 alone.
    while (m_cells.size() > cells)
        delete m_cells.takeLast();
    while (m_cells.size() < cells) {
        const int i = int(m_cells.size());
        auto* cell = new QLineEdit(this);
        cell->setObjectName(arrayName("Cell", i));
        cell->setAutoFillBackground(true);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_model.setCellText(i, t); });
        m_cells << cell;
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        cell->show();
    }
    for (int i = 0; i < cells; ++i) {
        const FrameCell& c = m_model.Cell[i];
        QLineEdit* cell = m_cells[i];
        cell->setGeometry(Twips::rect(c.Left, c.Top, c.Width, c.Height));
        if (cell->text() != c.Text)
            cell->setText(c.Text);
        cell->setProperty("tag", c.Tag);
        cell->setToolTip(c.Tag);
        QPalette pal = cell->palette();
        // A line edit paints its background from Base, so this is what sets the active cell apart.
        pal.setColor(QPalette::Base, m_model.isActiveCell(i) ? White : Grey);
        cell->setPalette(pal);
    }
    m_itemlabel->setText(QString::number(m_model.Itemlabel));
    applyWindowGeometry();
}

// Does nothing until the view sits in an MDI subwindow. refresh comes here on every model change,
// so the comparison with the last applied geometry keeps an ordinary edit from pulling back a
// window the user has moved or resized.
void FramesDesignerView::applyWindowGeometry()
{
    const QRect wanted(m_model.Left, m_model.Top, m_model.Width, m_model.Height);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || wanted == m_appliedGeometry)
        return;
    m_appliedGeometry = wanted;
    // The designer's position is relative to the MDI area; keep its title bar reachable.
    frame->setGeometry(qMax(0, Twips::toPxX(wanted.left())), qMax(0, Twips::toPxY(wanted.top())),
                       Twips::toPxX(wanted.width()), Twips::toPxY(wanted.height()));
}

bool FramesDesignerView::eventFilter(QObject* watched, QEvent* event)
{
    // A click, or the Tab key, into a cell; not the focus moving on by itself when a cell goes.
    bool chosen = event->type() == QEvent::MouseButtonPress;
    // A mouse click also brings a FocusIn, with a mouse reason. Leaving that reason out means the
    // press alone counts and the click chooses the cell once.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        chosen = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    if (chosen) {
        // The pointer is only compared, so a watched object that is not a cell gives -1 and is
        // passed over.
        const int i = int(m_cells.indexOf(static_cast<QLineEdit*>(watched)));
        if (i >= 0 && !m_model.isActiveCell(i))
            m_model.cellClick(i);
    }
    return QWidget::eventFilter(watched, event);
}

void FramesDesignerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Forgetting the last geometry makes the next call apply the model's again even if it has not
    // changed. The refresh in the constructor may have run before there was an MDI subwindow to
    // size.
    m_appliedGeometry = {};
    applyWindowGeometry();
}

void FramesDesignerView::keyPressEvent(QKeyEvent* event)
{
    // Escape presses Close (the cell and size boxes pass it on).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through the button gives Escape and the mouse the same path to the model's
        // close().
        m_close->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The model is told only while it still counts as shown, so a close that finds it already unshown
// does not call its close() a second time.
void FramesDesignerView::closeEvent(QCloseEvent* event)
{
    // The close box: the designer unloads, its layout state stays with the model.
    if (m_model.isShown())
        m_model.close();
    event->accept();
}
