// SPDX-License-Identifier: GPL-3.0-or-later
#include "picscopewindow.h"

#include "companionhelp.h"
#include "imageview.h"
#include "savequestion.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Shows one picture of a folder at a time, with zoom, animation and copying to the clipboard. Each
// move changes the place in m_browser and then calls showCurrent, which loads the file into
// m_current, chooses between the picture page and the message page, and starts the timer for
// animations. The menu actions, status line and title are brought up to date by refresh, which
// works from m_browser and m_current. The fit action's check mark is itself the state that says
// whether zoom follows the window.
const char* const helpText = R"(Graphics Viewer

Shows the pictures of a folder one at a time: GIF, JPEG, PNG, BMP, and SVG and WebP where
the image plug-ins are installed.

File
  Open Picture (Ctrl+O)          a picture; the others of its folder follow
  Open Folder (Ctrl+Shift+O)     the first picture of a folder
  Reload Folder (F5)             picks up pictures added or removed meanwhile
  Quit (Ctrl+Q)
Go
  Next (Right, Page Down, Space), Previous (Left, Page Up, Backspace)
  First (Home), Last (End); the walk goes round from the last picture to the first.
View
  Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0)
  Fit in Window (Ctrl+F) shrinks large pictures to the window; it stays on while you walk.
Edit
  Copy IMG Tag (Ctrl+Shift+C)    <IMG SRC="name" WIDTH=... HEIGHT=...> for the picture,
                                 ready to paste into a page in the same folder
  Copy Picture (Ctrl+C)

The status bar gives the picture's size in pixels and in bytes, and its place in the folder.
A file that cannot be read shows the reason instead of the picture; a JPEG cut short shows
what there is, and the status bar says the rest is missing. Animated GIFs play as often as
they say; photos are turned as their camera recorded (EXIF orientation).
)";

// Browsers show a frame that asks for 10 ms or less for 100 ms.
int frameDelay(int ms) { return ms <= 10 ? 100 : ms; }

} // namespace

// Builds the pages first, then the menus, then the status label. The closing refresh needs all of
// them: it looks up the copy actions by name and writes to the label.
PicscopeWindow::PicscopeWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("picscopeWindow"));
    m_animation = new QTimer(this);
    // Frames can have different delays, so the timer fires once and nextFrame starts it again with
    // the delay of the frame just shown.
    m_animation->setSingleShot(true);
    connect(m_animation, &QTimer::timeout, this, &PicscopeWindow::nextFrame);
    m_view = new ImageView;
    m_view->setObjectName(QStringLiteral("pictureView"));
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("messageLabel"));
    // File names and error texts can contain "<" or "&"; plain text format shows them as they are
    // instead of reading them as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_message);
    setCentralWidget(m_stack);

    // Creates an action, connects it and gives it its keys. Unless told otherwise it also joins
    // m_needPicture, the list refresh disables while the folder list is empty, so actions that
    // must work at the start pass false.
    auto add = [this](QMenu* menu, const char* name, const QString& text, QList<QKeySequence> keys, auto slot,
                      bool needsPicture = true) {
        // The slot can be a member function or a lambda, which is why the parameter is auto; the
        // window is the receiver in both cases.
        QAction* a = menu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        if (needsPicture)
            m_needPicture << a;
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "actionOpen", QStringLiteral("&Open Picture..."), {QKeySequence::Open}, &PicscopeWindow::chooseFile,
        false);
    add(file, "actionOpenFolder", QStringLiteral("Open &Folder..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        &PicscopeWindow::chooseFolder, false);
    // Goes through showCurrent even if the same picture stays current, so a file changed on disk
    // is loaded again and an animation starts over.
    add(file, "actionReload", QStringLiteral("&Reload Folder"), {QKeySequence(Qt::Key_F5)}, [this] {
        m_browser.reload();
        showCurrent();
    });
    file->addSeparator();
    add(file, "actionQuit", QStringLiteral("&Quit"), {QKeySequence::Quit}, &QWidget::close, false);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, "actionCopyImgTag", QStringLiteral("Copy &IMG Tag"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        &PicscopeWindow::copyImgTag);
    add(edit, "actionCopyPicture", QStringLiteral("Copy &Picture"), {QKeySequence::Copy},
        [this] { QApplication::clipboard()->setImage(m_current.image()); });

    QMenu* go = menuBar()->addMenu(QStringLiteral("&Go"));
    add(go, "actionNext", QStringLiteral("&Next"),
        {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Space)},
        [this] { step(1); });
    add(go, "actionPrevious", QStringLiteral("&Previous"),
        {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Backspace)},
        [this] { step(-1); });
    add(go, "actionFirst", QStringLiteral("&First"), {QKeySequence(Qt::Key_Home)}, [this] {
        m_browser.first();
        showCurrent();
    });
    add(go, "actionLast", QStringLiteral("&Last"), {QKeySequence(Qt::Key_End)}, [this] {
        m_browser.last();
        showCurrent();
    });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, "actionZoomIn", QStringLiteral("Zoom &In"), {QKeySequence::ZoomIn, QKeySequence(Qt::Key_Plus)},
        [this] { zoomStep(1); });
    add(view, "actionZoomOut", QStringLiteral("Zoom &Out"), {QKeySequence::ZoomOut, QKeySequence(Qt::Key_Minus)},
        [this] { zoomStep(-1); });
    // Fit goes off first, or the next resize would replace the zoom. Its refresh still sees the
    // old zoom, so a second one follows the change.
    add(view, "actionActualSize", QStringLiteral("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
        setFit(false);
        m_view->setZoom(1.0);
        refresh();
    });
    // The lambda reads m_fit only when triggered, after this assignment is done. The check mark
    // has already flipped by then, so isChecked gives the new state.
    m_fit = add(view, "actionFit", QStringLiteral("&Fit in Window"), {QKeySequence(Qt::CTRL | Qt::Key_F)},
                [this] { setFit(m_fit->isChecked()); });
    m_fit->setCheckable(true);
    addHelpMenu(this, QStringLiteral("Graphics Viewer"), QString::fromUtf8(helpText));

    m_info = new QLabel;
    m_info->setObjectName(QStringLiteral("infoLabel"));
    m_info->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_info, 1);
    resize(800, 600);
    m_message->setText(QStringLiteral("Open a picture (Ctrl+O) or a folder (Ctrl+Shift+O)."));
    m_stack->setCurrentWidget(m_message);
    // Greys out the actions that need a picture, as nothing is open yet.
    refresh();
}

// The browser moves to the file even if it cannot be read. The reason then shows in the window as
// well as in the box, and the user can still walk on to the other pictures of the folder.
bool PicscopeWindow::openFile(const QString& path)
{
    m_browser.openFile(path);
    showCurrent();
    if (!m_current.error.isEmpty()) {
        showError(this, QStringLiteral("Open Picture"), m_current.error);
        return false;
    }
    return true;
}

bool PicscopeWindow::openFolder(const QString& folder)
{
    // Checked before the browser is touched, so a wrong path leaves the current picture and list
    // as they are.
    if (!QFileInfo(folder).isDir()) {
        showError(this, QStringLiteral("Open Folder"),
                  QStringLiteral("\"%1\" is not a folder that can be read.").arg(folder));
        return false;
    }
    if (!m_browser.openFolder(folder)) {
        showError(this, QStringLiteral("Open Folder"),
                  QStringLiteral("There is no picture this viewer shows in \"%1\" (it shows %2).")
                      .arg(QDir::toNativeSeparators(folder), viewableSuffixes().join(QStringLiteral(", "))));
        // The browser already stands in the folder without pictures, so the old picture has to be
        // cleared from the window as well.
        showCurrent();
        return false;
    }
    showCurrent();
    return true;
}

void PicscopeWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Picture"), m_browser.folder(),
                                                      openFilter(viewableSuffixes()));
    // A cancelled dialog returns an empty path, and then nothing changes.
    if (!path.isEmpty())
        openFile(path);
}

void PicscopeWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Open Folder"), m_browser.folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

void PicscopeWindow::step(int by)
{
    m_browser.step(by);
    showCurrent();
}

// Brings the window in line with the browser's current place; whatever moves that place has to
// call it afterwards. It ends on one of three states: nothing open, a file with an error, or a
// picture.
void PicscopeWindow::showCurrent()
{
    const QString path = m_browser.currentPath();
    // Stopped and set back before m_current is replaced, so a frame still due for the old picture
    // cannot be drawn over the new one.
    m_animation->stop();
    m_frame = 0;
    m_current = path.isEmpty() ? LoadedImage{} : loadImageFile(path, true);
    if (path.isEmpty()) {
        m_message->setText(QStringLiteral("Open a picture (Ctrl+O) or a folder (Ctrl+Shift+O)."));
        m_stack->setCurrentWidget(m_message);
        m_view->setImage({});
    } else if (!m_current.error.isEmpty()) {
        m_message->setText(m_current.error);
        m_stack->setCurrentWidget(m_message);
        // The view is emptied as well as hidden, so it does not keep the previous picture.
        m_view->setImage({});
    } else {
        m_view->setImage(m_current.image());
        m_stack->setCurrentWidget(m_scroll);
        // Zoom is chosen anew for each picture: fitted while fit is on, otherwise actual size, so
        // a zoom set by hand does not carry over to the next one.
        if (m_fit->isChecked())
            applyFit();
        else
            m_view->setZoom(1.0);
        if (m_current.animated()) {
            // loopCount 0 plays for ever, -1 once, N once and N more times.
            m_playsLeft = m_current.loopCount == 0 ? -1 : std::max(0, m_current.loopCount);
            // The first frame is already showing, so the timer waits for that frame's delay before
            // moving on.
            m_animation->start(frameDelay(m_current.frames[0].delayMs));
        }
    }
    refresh();
}

// True only while another frame is due; an animation that has played to its end counts as still.
bool PicscopeWindow::animating() const { return m_animation->isActive(); }

// Runs when the current frame's time is over. It either shows the next frame and starts the timer
// again, or leaves it stopped at the end of the last run.
void PicscopeWindow::nextFrame()
{
    if (!m_current.animated())
        return;
    int next = m_frame + 1;
    if (next == int(m_current.frames.size())) {
        // The count holds the runs still to come after this one. With a loopCount of 2 it starts
        // at 2, so the frames run three times before it is found at 0 here.
        if (m_playsLeft == 0) {
            m_animation->stop(); // stays on the last frame, as a browser does
            return;
        }
        // A count of -1 means for ever and must not be lowered.
        if (m_playsLeft > 0)
            --m_playsLeft;
        next = 0;
    }
    m_frame = next;
    m_view->setImage(m_current.frames[m_frame].image);
    m_animation->start(frameDelay(m_current.frames[m_frame].delayMs));
}

// Setting the check mark from code does not trigger the action, so its handler is not entered
// again. Turning fit off leaves the zoom where it was.
void PicscopeWindow::setFit(bool fit)
{
    m_fit->setChecked(fit);
    if (fit)
        applyFit();
    refresh();
}

void PicscopeWindow::applyFit()
{
    if (m_current.image().isNull())
        return;
    // Two pixels are held back in each direction: a viewport 802 wide counts as 800, so a picture
    // 1600 wide gets 0.5 if its height allows. If nothing is left, fitZoom answers 1.0.
    const QSize area = m_scroll->viewport()->size() - QSize(2, 2);
    m_view->setZoom(fitZoom(m_current.image().size(), area));
}

void PicscopeWindow::zoomStep(int direction)
{
    // Must come before the new zoom, since fit would otherwise undo it at the next resize. The
    // step starts from the zoom in use, so a picture fitted at 0.4 goes up to 0.5.
    setFit(false);
    m_view->setZoom(stepZoom(m_view->zoom(), direction));
    refresh();
}

void PicscopeWindow::copyImgTag()
{
    if (m_current.image().isNull())
        return;
    // Only the file name goes into the tag, without its folder, and the size is the picture's own,
    // whatever the zoom.
    QApplication::clipboard()->setText(imgTag(QFileInfo(m_browser.currentPath()).fileName(), m_current.image().size()));
    statusBar()->showMessage(QStringLiteral("The IMG tag is on the clipboard."), 4000);
}

void PicscopeWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // With fit off the zoom is left alone, and a new window size only changes how much of the
    // picture is visible.
    if (m_fit->isChecked())
        applyFit();
}

// Works out everything afresh from the browser and the loaded picture, so it can be called after
// any change and as often as needed.
void PicscopeWindow::refresh()
{
    const bool have = !m_current.image().isNull();
    // Goes by the list and not by the loaded picture, so the user can still walk past a file that
    // cannot be read.
    for (QAction* a : m_needPicture)
        a->setEnabled(m_browser.count() > 0);
    // The two copy actions are in the list above too; setting them afterwards turns them off when
    // there are names but no picture loaded.
    findChild<QAction*>(QStringLiteral("actionCopyImgTag"))->setEnabled(have);
    findChild<QAction*>(QStringLiteral("actionCopyPicture"))->setEnabled(have);
    QString title = QStringLiteral("Graphics Viewer");
    QString info;
    // The index is -1 when nothing is listed, so the name may only be read inside this check;
    // otherwise the title is the plain program name and the status line is empty.
    if (m_browser.index() >= 0) {
        const QString name = m_browser.names()[m_browser.index()];
        title = name + QStringLiteral(" - ") + title;
        info = QStringLiteral("%1   %2 of %3").arg(name).arg(m_browser.index() + 1).arg(m_browser.count());
        // Size and zoom are left out for a file that failed to load. Zoom is shown in whole
        // percent, so 2/3 reads 67%.
        if (have)
            info += QStringLiteral("   %1   %2%")
                        .arg(sizeText(m_current.image().size(), m_current.bytes))
                        .arg(int(std::lround(m_view->zoom() * 100)));
        if (m_current.animated())
            info += QStringLiteral("   %1 frames").arg(m_current.frames.size());
        if (!m_current.note.isEmpty())
            info += QStringLiteral("   ") + m_current.note;
    }
    m_info->setText(info);
    setWindowTitle(title);
}
