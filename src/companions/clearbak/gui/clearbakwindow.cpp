// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearbakwindow.h"

#include "colourtriplet.h"
#include "companionhelp.h"
#include "imageview.h"
#include "savequestion.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Drives one ClearPicture through menus, a zoomable view, a colour bar and a status bar. Commands
// that change the picture or the chosen colour act on m_picture and then call refresh, which
// brings the view, the actions, the swatch and the title into line with it. Opening and closing
// pass through maySetAside first, so unsaved edits need a yes before they go. Saving runs through
// saveTo, which asks about lost detail and then about overwriting before it calls
// ClearPicture::save. The text below is handed to the Help menu.
const char* const helpText = R"(Transparent GIFs

Makes one colour of a GIF or PNG picture transparent, so the page's background shows through
it (the usual use: the plain background around a logo or a button).

1. File > Open (Ctrl+O) a GIF or PNG picture.
2. Choose the colour: click it in the picture. While the pointer moves over the picture the
   status bar shows the colour under it as a hex triplet (#RRGGBB), the form BGCOLOR and
   COLOR attributes take. Without a mouse: Colour > Enter Colour (Ctrl+K) takes a typed
   triplet, Colour > Top-Left Pixel (Ctrl+L) takes the colour of the corner pixel.
3. Colour > Make Transparent (Ctrl+T). Transparent parts show as a grey checkerboard.
   Colour > Revert (Ctrl+R) brings back the picture as it was read.
4. File > Save As (Ctrl+S) offers the picture's own format: a name ending in .gif writes a
   GIF with that colour as its transparent colour; .png writes a PNG with an alpha channel
   (a 16-bit PNG stays 16-bit). A GIF holds at most 256 colours, and a pixel is either clear
   or not: saving as GIF asks first when the picture would lose detail. File > Interlaced GIF (Ctrl+I) writes the GIF interlaced, so browsers
   show it coarse first and then finer.

An animated GIF keeps every frame, its timing and how often it plays; it can only be saved
as GIF.
An existing file is never replaced without asking, and a save that fails leaves the old
file as it was.

View > Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0).
)";

} // namespace

ClearbakWindow::ClearbakWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("clearbakWindow"));
    setWindowTitle(QStringLiteral("Transparent GIFs"));

    m_view = new ImageView;
    m_view->setObjectName(QStringLiteral("pictureView"));
    m_view->setCursor(Qt::CrossCursor);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_scroll);
    // Both signals carry picture pixels, so the slots need not know the zoom.
    connect(m_view, &ImageView::imageClicked, this, &ClearbakWindow::pickAt);
    connect(m_view, &ImageView::hovered, this, &ClearbakWindow::showHovered);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // Builds one menu action from a member function or a lambda. The object name is how findChild
    // reaches the action later, and unless needsPicture is false the action joins m_needPicture,
    // which refresh enables only while a picture is loaded.
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key, auto slot,
                      bool needsPicture = true) {
        QAction* a = menu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        if (needsPicture)
            m_needPicture << a;
        return a;
    };
    add(file, "actionOpen", QStringLiteral("&Open..."), QKeySequence::Open, &ClearbakWindow::open, false);
    // Save As takes Ctrl+S because there is no plain Save command beside it.
    add(file, "actionSaveAs", QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
        &ClearbakWindow::saveAs);
    // Made without add because it has no slot: saveTo reads its checked state when it writes. It
    // also stays enabled with no picture open.
    m_interlaced = file->addAction(QStringLiteral("&Interlaced GIF"));
    m_interlaced->setObjectName(QStringLiteral("actionInterlaced"));
    m_interlaced->setCheckable(true);
    m_interlaced->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    file->addSeparator();
    // Quit goes through close and so through closeEvent, which asks about unsaved changes.
    add(file, "actionQuit", QStringLiteral("&Quit"), QKeySequence::Quit, &QWidget::close, false);

    QMenu* colour = menuBar()->addMenu(QStringLiteral("&Colour"));
    add(colour, "actionEnterColour", QStringLiteral("&Enter Colour..."), QKeySequence(Qt::CTRL | Qt::Key_K),
        &ClearbakWindow::enterColour);
    add(colour, "actionCornerColour", QStringLiteral("Top-&Left Pixel"), QKeySequence(Qt::CTRL | Qt::Key_L),
        &ClearbakWindow::pickCorner);
    add(colour, "actionMakeTransparent", QStringLiteral("Make &Transparent"), QKeySequence(Qt::CTRL | Qt::Key_T),
        &ClearbakWindow::makeTransparent);
    add(colour, "actionRevert", QStringLiteral("&Revert"), QKeySequence(Qt::CTRL | Qt::Key_R), &ClearbakWindow::revert);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, "actionZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn, [this] { zoomBy(2.0); });
    add(view, "actionZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut, [this] { zoomBy(0.5); });
    add(view, "actionActualSize", QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
        [this] { m_view->setZoom(1.0); });
    addHelpMenu(this, QStringLiteral("Transparent GIFs"), QString::fromUtf8(helpText));

    auto* bar = new QToolBar(QStringLiteral("Colour"));
    bar->setObjectName(QStringLiteral("colourBar"));
    bar->setMovable(false);
    m_swatch = new QLabel;
    m_swatch->setObjectName(QStringLiteral("chosenSwatch"));
    m_swatch->setFixedSize(24, 24);
    m_swatch->setFrameStyle(QFrame::Box);
    m_chosenLabel = new QLabel(QStringLiteral("Click the colour to make transparent."));
    m_chosenLabel->setObjectName(QStringLiteral("chosenLabel"));
    m_chosenLabel->setTextFormat(Qt::PlainText);
    bar->addWidget(m_swatch);
    bar->addWidget(m_chosenLabel);
    // Puts the menu's own action on the bar, so both share one enabled state. The menu must be
    // built before this, or findChild would return null.
    bar->addAction(findChild<QAction*>(QStringLiteral("actionMakeTransparent")));
    addToolBar(bar);

    m_hoverLabel = new QLabel;
    m_hoverLabel->setObjectName(QStringLiteral("hoverLabel"));
    m_hoverLabel->setTextFormat(Qt::PlainText);
    // A permanent widget is not covered by the temporary messages from showMessage, so the colour
    // under the pointer stays readable.
    statusBar()->addPermanentWidget(m_hoverLabel);
    resize(640, 480);
    // Comes last because refresh uses the widgets and actions made above. With no picture yet it
    // disables the picture commands and shows the hint to open one.
    refresh();
}

bool ClearbakWindow::openFile(const QString& path)
{
    if (!maySetAside())
        return false;
    // The file is read into a separate object and replaces m_picture only on success, so a failed
    // open leaves the current picture, its edits and the zoom as they were.
    ClearPicture next;
    const QString error = next.load(path);
    if (!error.isEmpty()) {
        showError(this, QStringLiteral("Open"), error);
        return false;
    }
    // The chosen colour goes too, since the newly loaded picture starts without one.
    m_picture = next;
    m_view->setZoom(1.0);
    refresh();
    return true;
}

void ClearbakWindow::open()
{
    // The dialog starts in the folder of the open picture; with none open the empty string leaves
    // the folder to Qt.
    const QString dir = m_picture.isLoaded() ? QFileInfo(m_picture.path()).path() : QString();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Picture"), dir,
                                                      QStringLiteral("GIF and PNG pictures (*.gif *.GIF *.png *.PNG);;"
                                                                     "All files (*)"));
    // The result can be ignored because openFile has already shown any error itself.
    if (!path.isEmpty())
        openFile(path);
}

bool ClearbakWindow::saveTo(const QString& path)
{
    // Only a GIF raises the question about lost detail. Other names go straight on, and an ending
    // that is neither .gif nor .png is turned down by ClearPicture::save with a reason.
    if (saveFormatForPath(path) == "gif") {
        if (const QStringList losses = m_picture.gifLosses(); !losses.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Save as GIF"),
                            QStringLiteral("Saved as \"%1\", the picture loses detail: %2.\nSave as PNG to keep "
                                           "it all. Save as GIF anyway?")
                                .arg(QFileInfo(path).fileName(), losses.join(QStringLiteral("; "))),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setObjectName(QStringLiteral("lossyQuestion"));
            box.setTextFormat(Qt::PlainText);
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                return false;
        }
    }
    // Asked after the question about detail, so someone who backs out of the GIF format is not
    // asked about replacing a file as well.
    if (!confirmOverwrite(this, path))
        return false;
    const QString error = m_picture.save(path, m_interlaced->isChecked());
    if (!error.isEmpty()) {
        showError(this, QStringLiteral("Save"), error);
        return false;
    }
    refresh();
    // Must follow refresh, which for an animation puts its own frame message in the status bar and
    // would replace this one.
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

void ClearbakWindow::saveAs()
{
    // The picture's own format is offered first.
    const QString gif = QStringLiteral("GIF picture (*.gif)"), png = QStringLiteral("PNG picture (*.png)");
    // The first filter in the list is the one the dialog preselects, so a PNG picture starts with
    // the PNG filter.
    const QString filter = m_picture.format() == "png" ? png + QStringLiteral(";;") + gif
                                                       : gif + QStringLiteral(";;") + png;
    // askSavePath is not used here: it would ask about overwriting at once, and saveTo would then
    // ask again.
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Picture"),
                                                      m_picture.suggestedSavePath(), filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        saveTo(path);
}

// A position outside the picture, or any position while none is loaded, gives no colour and leaves
// the choice alone. The colour comes from the picture as read, so a click on a cleared pixel picks
// the colour it had.
void ClearbakWindow::pickAt(const QPoint& pos)
{
    if (const auto c = m_picture.colourAt(pos)) {
        m_picture.choose(*c);
        refresh();
    }
}

void ClearbakWindow::enterColour()
{
    bool ok = false;
    // The field starts with the current choice, or with a lone # to type the digits after.
    const QString current = m_picture.chosen() ? hexTriplet(*m_picture.chosen()) : QStringLiteral("#");
    const QString text = QInputDialog::getText(this, QStringLiteral("Enter Colour"),
                                               QStringLiteral("Colour as a hex triplet (#RRGGBB):"), QLineEdit::Normal,
                                               current, &ok);
    if (!ok)
        return;
    // Text that does not parse leaves the earlier choice in place.
    const auto c = parseHexTriplet(text);
    if (!c) {
        showError(this, QStringLiteral("Enter Colour"),
                  QStringLiteral("\"%1\" is not a hex triplet; write six hexadecimal digits, such as #FF00FF.")
                      .arg(text));
        return;
    }
    // The typed colour need not occur in the picture; makeTransparent then reports that no visible
    // pixel has it.
    m_picture.choose(*c);
    refresh();
}

void ClearbakWindow::pickCorner() { pickAt(QPoint(0, 0)); }

void ClearbakWindow::makeTransparent()
{
    // The chosen colour is dereferenced for the messages below, so having none must end here.
    if (!m_picture.chosen()) {
        showError(this, QStringLiteral("Make Transparent"),
                  QStringLiteral("Choose a colour first: click it in the picture."));
        return;
    }
    // The count is summed over the frames, so an area cleared in three frames counts three times.
    const int n = m_picture.makeChosenTransparent();
    refresh();
    // Shown after refresh for the same reason as in saveTo. With n at 0 the picture and its
    // changed mark stay as they were.
    statusBar()->showMessage(n ? QStringLiteral("%1 pixels of %2 are now transparent.")
                                     .arg(n)
                                     .arg(hexTriplet(*m_picture.chosen()))
                               : QStringLiteral("No visible pixel has the colour %1.").arg(hexTriplet(*m_picture.chosen())),
                             5000);
}

void ClearbakWindow::revert()
{
    // The chosen colour survives, so Make Transparent can be run again at once.
    m_picture.revert();
    refresh();
}

// Multiplies the current zoom, so two Zoom Ins from 1.0 ask for 4.0.
void ClearbakWindow::zoomBy(double factor) { m_view->setZoom(m_view->zoom() * factor); }

void ClearbakWindow::showHovered(const QPoint& pos)
{
    // The (-1, -1) sent when the pointer leaves lies outside the picture, so colourAt gives
    // nothing and the label is cleared.
    const auto c = m_picture.colourAt(pos);
    m_hoverLabel->setText(c ? QStringLiteral("%1 at %2, %3").arg(hexTriplet(*c)).arg(pos.x()).arg(pos.y()) : QString());
}

// Rebuilds what the window shows from m_picture alone, so it must run after each change to it.
// Calling it again without a change is harmless except that it may replace a status message.
void ClearbakWindow::refresh()
{
    // With nothing loaded shown() returns an empty image, so the view is always given something.
    m_view->setImage(m_picture.shown());
    for (QAction* a : m_needPicture)
        a->setEnabled(m_picture.isLoaded());
    if (const auto c = m_picture.chosen()) {
        m_swatch->setStyleSheet(QStringLiteral("background: %1").arg(hexTriplet(*c)));
        m_chosenLabel->setText(QStringLiteral("Chosen colour: %1").arg(hexTriplet(*c)));
    } else {
        m_swatch->setStyleSheet(QString());
        m_chosenLabel->setText(m_picture.isLoaded() ? QStringLiteral("Click the colour to make transparent.")
                                                    : QStringLiteral("Open a GIF or PNG picture (Ctrl+O)."));
    }
    QString title = QStringLiteral("Transparent GIFs");
    if (m_picture.isLoaded()) {
        title = QFileInfo(m_picture.path()).fileName() + (m_picture.changed() ? QStringLiteral(" *") : QString()) +
                QStringLiteral(" - ") + title;
        if (m_picture.frameCount() > 1)
            statusBar()->showMessage(
                QStringLiteral("Animation of %1 frames: every frame is kept.").arg(m_picture.frameCount()));
    }
    setWindowTitle(title);
}

void ClearbakWindow::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open with its edits.
    if (!maySetAside())
        event->ignore();
    else
        event->accept();
}

bool ClearbakWindow::maySetAside()
{
    // Without changes the first test is already true and no question appears. The changed flag is
    // left alone: after a yes the caller replaces the picture or closes, and if a load then fails
    // the edits are still marked unsaved.
    return !m_picture.changed() ||
           confirmDiscard(this, QStringLiteral("Transparent GIFs"),
                          QStringLiteral("The picture has changes that are not saved. Drop them?"));
}
