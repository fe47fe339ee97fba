// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapmarkwindow.h"

#include "companionhelp.h"
#include "imagefiles.h"
#include "savequestion.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Builds the main window around one MapDocument that the canvas, the area list and the text fields
// all show and edit. Edits made on the canvas come back as signals, and those made in the list or
// the fields go straight to the document. Code here that changes the document must then call
// syncList, syncFields and updateTitle itself, as far as each is affected, and repaint the canvas.
// Opening a picture and closing the window first pass through maySetAside, and both ways of saving
// end in writeMapFile.
const char* const helpText = R"(Imagemap Tool

Marks clickable areas on a picture and writes the client-side image map for a page:
<MAP NAME=...> with one <AREA SHAPE=... COORDS=... HREF=... ALT=...> per area, and the
matching <IMG SRC=... USEMAP=...> tag.

File
  Open Picture (Ctrl+O)         the picture the map is for
  Save Map As (Ctrl+S)          writes the IMG tag and the map to a text file
  Read Map from File (Ctrl+Shift+O)   reads the first map of an HTML page
  Quit (Ctrl+Q)
Edit
  Copy Map (Ctrl+Shift+C)       puts the IMG tag and the map on the clipboard
  Paste Map (Ctrl+Shift+V)      reads a map from HTML on the clipboard
  Add Area (Ins)                adds an area of the current tool's shape in the middle
  Delete Area (Del)             removes the selected area
  Next Area (Ctrl+]), Previous Area (Ctrl+[)
Tools
  Select (Ctrl+1)     click an area to select it; drag it to move it; drag a white grip to
                      resize it
  Rectangle (Ctrl+2)  drag from one corner to the other
  Circle (Ctrl+3)     press at the centre and drag out the radius
  Polygon (Ctrl+4)    click each corner; double-click, Enter, or a click on the first corner
                      closes it; Backspace takes back a corner; Esc drops the polygon
View
  Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0)

With the picture focused, the arrow keys move the selected area by one pixel (with Shift by
ten) and Ctrl+arrows make it larger or smaller.
Type the selected area's link in HREF (Alt+H) and its text for readers without pictures
in ALT (Alt+A); the map's name (Alt+N) is what USEMAP refers to, and Picture ALT (Alt+P)
is the IMG tag's own ALT text (left empty, the tag says ALT="").
An area with SHAPE=default (the rest of the picture) read from a map is kept as it is.

When areas overlap, a browser follows the first one in the list; it is drawn on top.
Coordinates are in pixels of the picture as it is, whatever the zoom.
An existing file is never replaced without asking.
)";

// The switch has no default, so a compiler can warn when a new shape is left out; the empty text
// covers a value outside the enumeration.
QString shapeText(const MapArea& a)
{
    switch (a.shape) {
    case AreaShape::Rect:
        return QStringLiteral("Rectangle");
    case AreaShape::Circle:
        return QStringLiteral("Circle");
    case AreaShape::Polygon:
        return QStringLiteral("Polygon");
    case AreaShape::Default:
        return QStringLiteral("Rest of the picture");
    }
    return {};
}

} // namespace

// The order matters: the canvas, the list and the fields must exist before the actions and
// connections that use them, and the three calls at the end set the starting state, in which
// actions that need a picture are disabled. Widgets made without a parent get one when they are
// put into a layout, the splitter or the scroll area, and are deleted with it.
MapmarkWindow::MapmarkWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mapmarkWindow"));

    m_canvas = new MapCanvas(&m_doc);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_canvas);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    auto* form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("mapNameEdit"));
    m_imageAlt = new QLineEdit;
    m_imageAlt->setObjectName(QStringLiteral("imageAltEdit"));
    m_imageAlt->setPlaceholderText(QStringLiteral("what the picture shows"));
    m_href = new QLineEdit;
    m_href->setObjectName(QStringLiteral("hrefEdit"));
    m_alt = new QLineEdit;
    m_alt->setObjectName(QStringLiteral("altEdit"));
    // The buddy is the widget that takes the focus when the label's Alt key is pressed, so a label
    // without one would have a dead mnemonic.
    auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    form->addRow(label(QStringLiteral("Map &name:"), m_name), m_name);
    form->addRow(label(QStringLiteral("&Picture ALT:"), m_imageAlt), m_imageAlt);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("areaList"));
    sideLayout->addLayout(form);
    sideLayout->addWidget(label(QStringLiteral("A&reas:"), m_list));
    sideLayout->addWidget(m_list, 1);
    auto* areaForm = new QFormLayout;
    areaForm->addRow(label(QStringLiteral("&HREF:"), m_href), m_href);
    areaForm->addRow(label(QStringLiteral("&ALT:"), m_alt), m_alt);
    sideLayout->addLayout(areaForm);

    auto* split = new QSplitter;
    split->addWidget(m_scroll);
    split->addWidget(side);
    // Extra width is shared three to one between the picture and the side panel.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    // Makes one menu action and, unless told otherwise, puts it on the list that syncFields
    // enables and disables with the picture. The slot is a template parameter because both member
    // functions and lambdas are passed. An action that must work with no picture open has to pass
    // false.
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key, auto slot,
                      bool needsImage = true) {
        QAction* a = menu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        if (needsImage)
            m_needImage << a;
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "actionOpen", QStringLiteral("&Open Picture..."), QKeySequence::Open, &MapmarkWindow::open, false);
    add(file, "actionSaveMap", QStringLiteral("&Save Map As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
        &MapmarkWindow::saveAs);
    add(file, "actionReadMapFile", QStringLiteral("&Read Map from File..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &MapmarkWindow::readMapFile, false);
    file->addSeparator();
    // Quitting closes the window rather than ending the program directly, so closeEvent gets to
    // ask about unsaved changes.
    add(file, "actionQuit", QStringLiteral("&Quit"), QKeySequence::Quit, &QWidget::close, false);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, "actionCopyMap", QStringLiteral("&Copy Map"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        &MapmarkWindow::copyMap);
    add(edit, "actionPasteMap", QStringLiteral("&Paste Map"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
        &MapmarkWindow::pasteMap);
    edit->addSeparator();
    add(edit, "actionAddArea", QStringLiteral("&Add Area"), QKeySequence(Qt::Key_Insert), &MapmarkWindow::addArea);
    add(edit, "actionDeleteArea", QStringLiteral("&Delete Area"), QKeySequence::Delete, &MapmarkWindow::removeArea);
    add(edit, "actionNextArea", QStringLiteral("&Next Area"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
        [this] { stepSelection(1); });
    add(edit, "actionPreviousArea", QStringLiteral("P&revious Area"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
        [this] { stepSelection(-1); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    // An action group is exclusive by default: checking one tool unchecks the one before.
    m_tools = new QActionGroup(this);
    const struct {
        const char* name;
        const char* text;
        MapCanvas::Tool tool;
        Qt::Key key;
    } toolList[] = {
        {"actionSelectTool", "&Select", MapCanvas::Tool::Select, Qt::Key_1},
        {"actionRectTool", "&Rectangle", MapCanvas::Tool::Rect, Qt::Key_2},
        {"actionCircleTool", "&Circle", MapCanvas::Tool::Circle, Qt::Key_3},
        {"actionPolygonTool", "&Polygon", MapCanvas::Tool::Polygon, Qt::Key_4},
    };
    for (const auto& t : toolList) {
        const MapCanvas::Tool tool = t.tool;
        // The tool is captured by value because the table it comes from is gone once the
        // constructor returns.
        QAction* a = add(tools, t.name, QString::fromLatin1(t.text), QKeySequence(Qt::CTRL | t.key),
                         [this, tool] { m_canvas->setTool(tool); });
        a->setCheckable(true);
        // This matches the canvas, which starts with the Select tool. Setting the check mark does
        // not trigger the action, so setTool is not called here.
        a->setChecked(tool == MapCanvas::Tool::Select);
        m_tools->addAction(a);
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, "actionZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn, [this] { zoomBy(2.0); });
    add(view, "actionZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut, [this] { zoomBy(0.5); });
    add(view, "actionActualSize", QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
        [this] { m_canvas->setZoom(1.0); });
    addHelpMenu(this, QStringLiteral("Imagemap Tool"), QString::fromUtf8(helpText));

    auto* where = new QLabel;
    where->setObjectName(QStringLiteral("pointerLabel"));
    statusBar()->addPermanentWidget(where);
    // A negative x is taken to mean that the pointer is off the picture, and the label is emptied.
    connect(m_canvas, &ImageView::hovered, where, [where](const QPoint& p) {
        where->setText(p.x() < 0 ? QString() : QStringLiteral("%1, %2").arg(p.x()).arg(p.y()));
    });
    // The fields are left alone here, since changing a shape does not change its link or text;
    // when a new area is added, selectionChanged follows and refreshes them.
    connect(m_canvas, &MapCanvas::changed, this, [this] {
        syncList();
        updateTitle();
    });
    connect(m_canvas, &MapCanvas::selectionChanged, this, [this] {
        syncList();
        syncFields();
    });
    // syncList itself moves the current row while it adds, removes and selects rows. Without the
    // m_syncing check those signals would change the document's selection in the middle of a
    // refresh.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_syncing)
            return;
        m_doc.select(row);
        syncFields();
        m_canvas->update();
    });
    // textEdited comes from typing and not from setText, so syncFields can fill the fields without
    // setting off these handlers. They in turn leave syncFields out, because setText would send
    // the cursor to the end while the user types.
    connect(m_href, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_doc.setHref(t);
        syncList();
        updateTitle();
    });
    connect(m_alt, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_doc.setAlt(t);
        syncList();
        updateTitle();
    });
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_doc.setName(t);
        updateTitle();
    });
    connect(m_imageAlt, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_doc.setImageAlt(t);
        updateTitle();
    });

    resize(900, 600);
    syncList();
    syncFields();
    updateTitle();
}

// The document is touched only after the user has agreed and the file has loaded, so a refusal or
// a bad file leaves the present picture and map as they were.
bool MapmarkWindow::openImage(const QString& path)
{
    if (!maySetAside())
        return false;
    const LoadedImage li = loadImageFile(path);
    if (!li.error.isEmpty()) {
        showError(this, QStringLiteral("Open Picture"), li.error);
        return false;
    }
    // The path is stored as absolute, so the map can later be saved to another folder with an IMG
    // SRC relative to it, whatever the working directory is by then.
    m_doc.setImage(QFileInfo(path).absoluteFilePath(), li.image().size());
    m_canvas->setImage(li.image());
    m_canvas->setZoom(1.0);
    // With the focus on the picture, the arrow keys work on areas at once.
    m_canvas->setFocus();
    syncList();
    syncFields();
    updateTitle();
    return true;
}

void MapmarkWindow::open()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Picture"), QFileInfo(m_doc.imagePath()).path(),
        openFilter({"gif", "jpg", "jpeg", "png", "bmp", "svg", "webp"}));
    if (!path.isEmpty())
        openImage(path);
}

// The tests run left to right: with no picture nothing is asked, and nothing is written if the
// user declines to replace a file.
bool MapmarkWindow::saveMap(const QString& path)
{
    return m_doc.hasImage() && confirmOverwrite(this, path) && writeMapFile(path);
}

// Writes without asking about an existing file, so a caller must have settled that first. The
// picture's SRC is made relative to the folder of the file: a picture in /pics and a map saved in
// /pages give ../pics/ in front of the name.
bool MapmarkWindow::writeMapFile(const QString& path)
{
    const QString error = writeFileSafely(path, m_doc.html(QFileInfo(path).absolutePath()).toUtf8());
    if (!error.isEmpty()) {
        showError(this, QStringLiteral("Save Map"), error);
        return false;
    }
    // The map counts as saved only once the write has succeeded; after a failure the unsaved mark
    // stays and closing still asks.
    m_doc.setSaved();
    updateTitle();
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

void MapmarkWindow::saveAs()
{
    // The suggestion lies beside the picture and replaces just its last suffix: my.nav.gif gives
    // my.nav.txt.
    const QFileInfo img(m_doc.imagePath());
    // askSavePath has asked about replacing a file already.
    const QString path =
        askSavePath(this, QStringLiteral("Save Map"), img.dir().filePath(img.completeBaseName() + QStringLiteral(".txt")),
                    QStringLiteral("Text files (*.txt);;HTML files (*.htm *.html);;All files (*)"));
    if (!path.isEmpty())
        writeMapFile(path);
}

void MapmarkWindow::copyMap()
{
    // The menu action is disabled without a picture, but this method is public and can be called
    // directly.
    if (!m_doc.hasImage())
        return;
    // No folder is given, so SRC is the bare file name. The document is not marked as saved,
    // because the clipboard is no lasting copy.
    QApplication::clipboard()->setText(m_doc.html());
    statusBar()->showMessage(QStringLiteral("The IMG tag and the map of %1 areas are on the clipboard.")
                                 .arg(m_doc.areas().size()),
                             5000);
}

// The text is parsed first, so one without a map changes nothing. An empty folder means that the
// text has no place on disk, as with the clipboard, and then no picture is looked for. Areas need
// a picture to lie on: if none is open and none could be found, reading stops with a message.
bool MapmarkWindow::readMapText(const QString& html, const QString& folder)
{
    const ReadMap map = readMap(html);
    if (!map.found) {
        showError(this, QStringLiteral("Read Map"), QStringLiteral("There is no <MAP> or <AREA> tag in the text."));
        return false;
    }
    if (!m_doc.hasImage() && !folder.isEmpty() && !map.imageSrc.isEmpty()) {
        // SRC is taken relative to the folder of the page; a name such as pics/nav.gif read from
        // /site/index.htm leads to /site/pics/nav.gif.
        const QString img = QDir(folder).filePath(map.imageSrc);
        // A picture that is not there falls through to the request below to open one, while a
        // failed openImage has already shown its own message.
        if (QFileInfo::exists(img) && !openImage(img))
            return false;
    }
    if (!m_doc.hasImage()) {
        showError(this, QStringLiteral("Read Map"), QStringLiteral("Open the picture the map belongs to first."));
        return false;
    }
    // The question comes after the picture check and before takeMap, so answering no keeps the
    // areas drawn now.
    if (!m_doc.areas().isEmpty()) {
        if (!confirmDiscard(this, QStringLiteral("Read Map"),
                            QStringLiteral("Replace the %1 areas drawn now with the %2 areas read?")
                                .arg(m_doc.areas().size())
                                .arg(map.areas.size())))
            return false;
    }
    m_doc.takeMap(map, !folder.isEmpty());
    syncList();
    syncFields();
    updateTitle();
    m_canvas->update();
    QString note = QStringLiteral("Read %1 areas.").arg(map.areas.size());
    if (map.skipped)
        note += QStringLiteral(" %1 areas with shapes or coordinates this tool cannot use were left out.")
                    .arg(map.skipped);
    statusBar()->showMessage(note, 8000);
    return true;
}

void MapmarkWindow::pasteMap() { readMapText(QApplication::clipboard()->text()); }

// Passes the folder of the page along with its text, so that readMapText can find the picture the
// page names.
void MapmarkWindow::readMapFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Read Map from File"),
                                                      QFileInfo(m_doc.imagePath()).path(),
                                                      QStringLiteral("HTML and text (*.htm *.html *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // Both texts go in with one arg call, so a percent sign in the file name is not taken for
        // a place marker.
        showError(this, QStringLiteral("Read Map"),
                  QStringLiteral("Cannot open \"%1\": %2.").arg(QFileInfo(path).fileName(), f.errorString()));
        return;
    }
    // The size is checked before reading, so a huge file chosen by mistake is not loaded into
    // memory. Exactly 16 MiB still passes.
    if (f.size() > 16 * 1024 * 1024) {
        showError(this, QStringLiteral("Read Map"),
                  QStringLiteral("\"%1\" is too large to be a page.").arg(QFileInfo(path).fileName()));
        return;
    }
    readMapText(QString::fromUtf8(f.readAll()), QFileInfo(path).absolutePath());
}

void MapmarkWindow::addArea()
{
    const MapCanvas::Tool t = m_canvas->tool();
    // While a polygon is being drawn, the command closes it instead of adding a second area.
    // finishPolygon sends its own signals, so no refresh is needed here.
    if (t == MapCanvas::Tool::Polygon && m_canvas->drawingPolygon()) {
        m_canvas->finishPolygon();
        return;
    }
    // The Select tool has no shape of its own and gives a rectangle.
    const AreaShape shape = t == MapCanvas::Tool::Circle    ? AreaShape::Circle
                            : t == MapCanvas::Tool::Polygon ? AreaShape::Polygon
                                                            : AreaShape::Rect;
    m_doc.add(m_doc.defaultArea(shape));
    m_canvas->update();
    // Moves the focus to the picture so that the arrow keys can place the new area straight away.
    m_canvas->setFocus();
    syncList();
    syncFields();
    updateTitle();
}

// The selection may differ after the removal, so the fields are refreshed as well as the list.
void MapmarkWindow::removeArea()
{
    m_doc.removeSelected();
    m_canvas->update();
    syncList();
    syncFields();
    updateTitle();
}

void MapmarkWindow::stepSelection(int step)
{
    const int n = int(m_doc.areas().size());
    if (n == 0)
        return;
    // Steps around the list in both directions. With three areas, going on from index 2 gives
    // (2+1+3)%3 = 0, and going back from 0 gives (0-1+3)%3 = 2. With none selected, -1 or 0 stands
    // in, so Next starts at the first area and Previous at the last. Adding n keeps the left side
    // from being negative, since % in C++ would then give a negative index. An empty list has
    // returned above, or this would divide by zero.
    m_doc.select(((m_doc.selected() < 0 ? (step > 0 ? -1 : 0) : m_doc.selected()) + step + n) % n);
    m_canvas->update();
    syncList();
    syncFields();
}

void MapmarkWindow::zoomBy(double factor) { m_canvas->setZoom(m_canvas->zoom() * factor); }

// Brings the rows in line with the document by reusing those there: surplus ones are removed from
// the end, the others get new text and missing ones are appended. m_syncing stays set throughout,
// so an early return added here must clear it, or clicks in the list would be ignored from then
// on.
void MapmarkWindow::syncList()
{
    m_syncing = true;
    const QList<MapArea>& areas = m_doc.areas();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (m_list->count() > int(areas.size()))
        delete m_list->takeItem(m_list->count() - 1);
    for (int i = 0; i < int(areas.size()); ++i) {
        const MapArea& a = areas[i];
        const QRect box = boundingRect(a);
        // The rest of the picture has no position of its own, so its row shows none.
        const QString where = a.shape == AreaShape::Default
                                  ? QString()
                                  : QStringLiteral(" at %1, %2").arg(box.x()).arg(box.y());
        // A row reads like "1. Rectangle at 15, 10  home.htm". The three texts go in with one arg
        // call, so a link containing %20 or %3 is kept as it is.
        const QString text = QStringLiteral("%1. %2%3  %4")
                                 .arg(i + 1)
                                 .arg(shapeText(a), where,
                                      a.href.isEmpty() ? QStringLiteral("(no link)") : a.href);
        if (i < m_list->count())
            m_list->item(i)->setText(text);
        else
            m_list->addItem(text);
    }
    // A selection of -1 leaves the list with no current row.
    m_list->setCurrentRow(m_doc.selected());
    m_syncing = false;
}

// Fills the fields from the document and sets what can be used: link and text need a selected
// area, the map's name and the picture's text need a picture. It must run after each change of
// selection or picture, or typing would go to another area than the one shown.
void MapmarkWindow::syncFields()
{
    const int sel = m_doc.selected();
    m_href->setEnabled(sel >= 0);
    m_alt->setEnabled(sel >= 0);
    m_href->setText(sel >= 0 ? m_doc.areas()[sel].href : QString());
    m_alt->setText(sel >= 0 ? m_doc.areas()[sel].alt : QString());
    m_name->setEnabled(m_doc.hasImage());
    m_name->setText(m_doc.name());
    m_imageAlt->setEnabled(m_doc.hasImage());
    m_imageAlt->setText(m_doc.imageAlt());
    for (QAction* a : m_needImage)
        a->setEnabled(m_doc.hasImage());
}

// A changed map of nav.gif gives "nav.gif * - Imagemap Tool"; the star goes away once the map is
// saved.
void MapmarkWindow::updateTitle()
{
    QString title = QStringLiteral("Imagemap Tool");
    if (m_doc.hasImage())
        title = QFileInfo(m_doc.imagePath()).fileName() + (m_doc.modified() ? QStringLiteral(" *") : QString()) +
                QStringLiteral(" - ") + title;
    setWindowTitle(title);
}

// Ignoring the event keeps the window open.
void MapmarkWindow::closeEvent(QCloseEvent* event)
{
    if (!maySetAside())
        event->ignore();
    else
        event->accept();
}

// True means that the present map may be dropped. The question is asked last, and only if there
// are unsaved changes and at least one area; a map without areas is let go without asking.
bool MapmarkWindow::maySetAside()
{
    return !m_doc.modified() || m_doc.areas().isEmpty() ||
           confirmDiscard(this, QStringLiteral("Imagemap Tool"),
                          QStringLiteral("The map has changes that are not saved. Drop them?"));
}
