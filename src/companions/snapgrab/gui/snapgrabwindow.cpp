// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapgrabwindow.h"

#include "capturenaming.h"
#include "companionhelp.h"
#include "imagefiles.h"
#include "imageview.h"
#include "savequestion.h"
#include "x11windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

// Takes a picture of the screen, shows it, and saves or copies it. startCapture sets m_busy, hides
// the window if asked and lets a timer call grabNow. A whole-screen shot goes straight to finish,
// while a window or region is first chosen on a CaptureOverlay. These paths end in finish, which
// clears m_busy, keeps the picture and emits captured or gaveUp. refresh derives the enabled
// actions from m_capture and m_busy, so it must run after either changes.
const char* const helpText = R"(Screen Capture

Takes a picture of the screen for a page or a manual.

Capture
  Whole Screen (Ctrl+1)   the whole screen
  Window (Ctrl+2)         then click the window to capture
  Region (Ctrl+3)         then drag out the rectangle to capture
  Esc gives up a window or region capture.

Delay (Alt+D) waits that many seconds first, so a menu can be opened or the pointer put in
place. "Hide this window" (Alt+H) keeps this program's own window out of the picture.

File
  Save As (Ctrl+S)   PNG (exact, the best for screens), JPEG (small, for photographs) or
                     GIF (for old browsers; up to 256 colours), by the name's ending
  Quit (Ctrl+Q)
Edit
  Copy (Ctrl+C)      puts the capture on the clipboard
View
  Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0)

From a terminal or a key binding:
  snapgrab --region --output ~/shot.png   captures a region into that file and quits
  snapgrab --window --delay 3             captures a window after 3 seconds and shows it
  (--screen, --window, --region, --delay N, --output FILE; snapgrab --help lists them)

Captures are offered under names like capture-2026-12-22-083800.png in your Pictures
folder (or your home folder). An existing file is never replaced without asking.
)";

// screenAt gives null where the pointer is on no screen, as in the gap beside a smaller monitor,
// and the primary screen steps in. The result is null only when there is no screen at all.
QScreen* screenUnderPointer()
{
    QScreen* s = QGuiApplication::screenAt(QCursor::pos());
    return s ? s : QGuiApplication::primaryScreen();
}

// Takes the one screen under the pointer, not the whole desktop. A null image means failure, which
// grabNow reports.
QImage grabScreen()
{
    QScreen* s = screenUnderPointer();
    if (!s)
        return {};
    const QRect g = s->geometry();
    return s->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
}

// Window frames in the grabbed screen's pixels.
QList<QRect> windowsOnScreen()
{
    QScreen* s = screenUnderPointer();
    if (!s)
        return {};
    const QPoint origin = s->geometry().topLeft();
    const qreal dpr = s->devicePixelRatio();
    QList<QRect> out;
    for (const QRect& r : x11TopLevelWindows()) {
        // Moves desktop coordinates to the screen's own corner and then scales to shot pixels: on
        // a screen starting at x = 1920 with ratio 2, a window at 2020 lands at (2020 - 1920) * 2
        // = 200. Windows on other screens stay in the list with positions outside the shot, and
        // the overlay clips them.
        const QRect local = r.translated(-origin);
        out.append(QRect(QPoint(int(local.x() * dpr), int(local.y() * dpr)),
                         QSize(int(local.width() * dpr), int(local.height() * dpr))));
    }
    return out;
}

} // namespace

// Builds the menus before the toolbar, because the toolbar reuses the capture actions; menu entry
// and button are thus enabled together. The closing refresh turns off saving, copying and zooming
// until there is a capture.
SnapgrabWindow::SnapgrabWindow(QWidget* parent) : QMainWindow(parent), m_grab(grabScreen), m_listWindows(windowsOnScreen)
{
    setObjectName(QStringLiteral("snapgrabWindow"));
    setWindowTitle(QStringLiteral("Screen Capture"));
    m_view = new ImageView;
    m_view->setObjectName(QStringLiteral("captureView"));
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_view);
    scroll->setAlignment(Qt::AlignCenter);
    setCentralWidget(scroll);

    // The auto slot accepts member functions and lambdas alike. The action is returned so it can
    // join m_needCapture or m_captureActions, the two lists refresh goes through.
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    m_needCapture << add(file, "actionSaveAs", QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                         &SnapgrabWindow::saveAs);
    file->addSeparator();
    add(file, "actionQuit", QStringLiteral("&Quit"), QKeySequence::Quit, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_needCapture << add(edit, "actionCopy", QStringLiteral("&Copy"), QKeySequence::Copy,
                         &SnapgrabWindow::copyToClipboard);
    QMenu* capture = menuBar()->addMenu(QStringLiteral("&Capture"));
    m_captureActions << add(capture, "actionCaptureScreen", QStringLiteral("Whole &Screen"),
                            QKeySequence(Qt::CTRL | Qt::Key_1), [this] { startCapture(Kind::Screen); });
    m_captureActions << add(capture, "actionCaptureWindow", QStringLiteral("&Window"),
                            QKeySequence(Qt::CTRL | Qt::Key_2), [this] { startCapture(Kind::Window); });
    m_captureActions << add(capture, "actionCaptureRegion", QStringLiteral("&Region"),
                            QKeySequence(Qt::CTRL | Qt::Key_3), [this] { startCapture(Kind::Region); });
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    m_needCapture << add(view, "actionZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn,
                         [this] { m_view->setZoom(m_view->zoom() * 2); });
    m_needCapture << add(view, "actionZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut,
                         [this] { m_view->setZoom(m_view->zoom() / 2); });
    m_needCapture << add(view, "actionActualSize", QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
                         [this] { m_view->setZoom(1.0); });
    addHelpMenu(this, QStringLiteral("Screen Capture"), QString::fromUtf8(helpText));

    auto* bar = new QToolBar(QStringLiteral("Capture"));
    bar->setObjectName(QStringLiteral("captureBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : m_captureActions)
        bar->addAction(a);
    bar->addSeparator();
    auto* delayLabel = new QLabel(QStringLiteral(" &Delay: "));
    m_delay = new QSpinBox;
    m_delay->setObjectName(QStringLiteral("delaySpin"));
    m_delay->setRange(0, 60);
    m_delay->setSuffix(QStringLiteral(" s"));
    // The buddy makes Alt+D, marked in the label's text, move the focus to the spin box.
    delayLabel->setBuddy(m_delay);
    bar->addWidget(delayLabel);
    bar->addWidget(m_delay);
    m_hide = new QCheckBox(QStringLiteral("&Hide this window"));
    m_hide->setObjectName(QStringLiteral("hideCheck"));
    m_hide->setChecked(true);
    bar->addWidget(m_hide);
    addToolBar(bar);
    resize(720, 520);
    refresh();
}

void SnapgrabWindow::setDelay(int seconds) { m_delay->setValue(boundedDelay(seconds)); }

// Returns at once; the shot is taken later from the timer. While m_busy is set another call does
// nothing, so two captures cannot overlap.
void SnapgrabWindow::startCapture(Kind kind)
{
    if (m_busy)
        return;
    m_busy = true;
    refresh();
    int wait = m_delay->value() * 1000;
    if (m_hide->isChecked()) {
        hide();
        // Comes on top of the chosen delay: 3 seconds with hiding waits 3250 ms.
        wait += 250; // time for the window to leave the screen
    }
    // With this as context the call is dropped if the window is destroyed during the wait. Even a
    // wait of 0 goes through the event loop first.
    QTimer::singleShot(wait, this, [this, kind] { grabNow(kind); });
}

// m_unseen keeps finish from bringing the window up. Nothing here clears it again, so it holds for
// later captures of this object too.
void SnapgrabWindow::startUnseenCapture(Kind kind)
{
    m_unseen = true;
    m_hide->setChecked(false); // never shown, so nothing to wait for
    startCapture(kind);
}

// Every way out has to reach finish, directly or through the overlay's finished signal; otherwise
// m_busy stays set and the capture actions stay off.
void SnapgrabWindow::grabNow(Kind kind)
{
    const QImage shot = m_grab ? m_grab() : QImage();
    // The message first: a capture from the command line ends once finish() says it failed.
    if (shot.isNull()) {
        showError(this, QStringLiteral("Capture"), QStringLiteral("The screen could not be captured."));
        finish({});
        return;
    }
    if (kind == Kind::Screen) {
        finish(shot);
        return;
    }
    // Listed before the overlay exists, so the overlay cannot turn up among the windows to click.
    const QList<QRect> windows = kind == Kind::Window ? m_listWindows() : QList<QRect>();
    if (kind == Kind::Window && windows.isEmpty()) {
        showError(this, QStringLiteral("Capture"),
                  QStringLiteral("The windows on the screen cannot be listed here (this needs X11). "
                                 "Capture a region instead."));
        finish({});
        return;
    }
    // Has no parent, so it can show while this window is hidden, and it deletes itself on closing.
    m_overlay = new CaptureOverlay(shot, kind == Kind::Window ? CaptureOverlay::Mode::Window
                                                              : CaptureOverlay::Mode::Region,
                                   windows);
    // Carries the pick from one signal to the next: picked fills it, finished hands it on. Closed
    // without a pick it is still null, which finish takes as given up. Shared ownership keeps it
    // alive after grabNow has returned.
    auto result = std::make_shared<QImage>();
    // shot is captured by value for the same reason; QImage shares its pixels, so this copies
    // none.
    connect(m_overlay, &CaptureOverlay::picked, this, [result, shot](const QRect& r) { *result = shot.copy(r); });
    connect(m_overlay, &CaptureOverlay::finished, this, [this, result] { finish(*result); });
    if (QScreen* s = screenUnderPointer())
        m_overlay->setGeometry(s->geometry());
    m_overlay->showFullScreen();
    m_overlay->activateWindow();
    // Without the keyboard focus Esc would not reach the overlay.
    m_overlay->setFocus();
}

// A null image means no capture was made; the earlier one then stays in the view and can still be
// saved.
void SnapgrabWindow::finish(const QImage& image)
{
    m_busy = false;
    if (!image.isNull()) {
        m_capture = image;
        m_view->setImage(m_capture);
        m_view->setZoom(1.0);
        statusBar()->showMessage(
            QStringLiteral("Captured %1 x %2 pixels.").arg(m_capture.width()).arg(m_capture.height()));
    }
    // Brings the window back whether or not it was hidden, and in front of what was captured.
    if (!m_unseen) {
        show();
        raise();
        activateWindow();
    }
    refresh();
    // Signals go last, when m_capture, m_busy and the actions agree, since a listener may save or
    // quit straight away.
    if (!image.isNull())
        emit captured();
    else
        emit gaveUp();
}

// Checked from left to right: without a capture no question is asked, and a refused overwrite
// writes nothing.
bool SnapgrabWindow::saveTo(const QString& path)
{
    return !m_capture.isNull() && confirmOverwrite(this, path) && writeCapture(path);
}

// Does not ask before replacing a file, so callers must have done so: saveTo through
// confirmOverwrite, saveAs through askSavePath. Problems are shown here, and the result just says
// whether the file was written.
bool SnapgrabWindow::writeCapture(const QString& path)
{
    const QByteArray format = saveFormatForPath(path);
    // bmp is a format saveFormatForPath can return but this program does not offer, so it is
    // refused like an unknown ending.
    if (format.isEmpty() || format == "bmp") {
        showError(this, QStringLiteral("Save"),
                  QStringLiteral("Give the file name the ending .png, .jpg or .gif to choose the format."));
        return false;
    }
    const QString error = saveImageFile(m_capture, path);
    if (!error.isEmpty()) {
        showError(this, QStringLiteral("Save"), error);
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

void SnapgrabWindow::saveAs()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The Pictures location may be unknown or name a folder that was never made; the home folder
    // serves then.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The suggestion is already a free name, so accepting it unchanged normally replaces nothing.
    const QString suggested = nextCapturePath(folder, QDateTime::currentDateTime(), QStringLiteral("png"));
    // askSavePath asks about replacing a file itself.
    const QString path = askSavePath(this, QStringLiteral("Save Capture"), suggested,
                                     QStringLiteral("PNG picture (*.png);;JPEG picture (*.jpg *.jpeg);;GIF picture (*.gif)"));
    // An empty path means no file was chosen, so nothing is written and no error shown.
    if (!path.isEmpty())
        writeCapture(path);
}

void SnapgrabWindow::copyToClipboard()
{
    // The menu action is off without a capture, but the method can be called in other ways.
    if (m_capture.isNull())
        return;
    QApplication::clipboard()->setImage(m_capture);
    statusBar()->showMessage(QStringLiteral("The capture is on the clipboard."), 5000);
}

void SnapgrabWindow::refresh()
{
    // An older picture cannot be saved, copied or zoomed while a new capture is running, even
    // though it is still there.
    for (QAction* a : m_needCapture)
        a->setEnabled(!m_capture.isNull() && !m_busy);
    for (QAction* a : m_captureActions)
        a->setEnabled(!m_busy);
}
