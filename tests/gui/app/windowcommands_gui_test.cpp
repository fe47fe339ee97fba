// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/helpwindow.h"
#include "app/masterform.h"
#include "app/menutable.h"
#include "app/scintillaeditbuffer.h"
#include "app/settingsstore.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Runs the Fonts, Tile, Cascade and Help commands in a real main window and checks the outcome in
// the widgets, the session and, for fonts, the settings file. Font tests register a handler that
// reads the modal dialog and accepts it, then trigger the action, so the values it captured can be
// checked afterwards. The window tests append documents, let the events settle and compare the
// geometry of the MDI subwindows. The help tests open the window with F1 and hold the help pages
// against the menu table, so a new menu entry also needs its mention there.
TEST(WindowCommandsGui, FontsThroughTheFontDialogChangesTheActiveDocumentOnly)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    Masterform* first = t.activeForm();
    t.s().appendDocument("Untitled");
    settle();
    Masterform* second = t.activeForm();
    ASSERT_NE(first, second);
    const QFont before = first->editor()->font();

    QFont asked, chosen;
    whenModalShows([&asked, &chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Taken before any change, so it shows which font the command handed to the dialog.
        asked = dialog->currentFont();
        QFont f(dialog->currentFont());
        f.setPointSize(14);
        f.setBold(true);
        dialog->setCurrentFont(f);
        chosen = dialog->currentFont(); // bold only where the family has a bold face
        dialog->accept();
    });
    t.action("mnuFonts")->trigger();
    settle();

    EXPECT_EQ(asked.pointSizeF(), 10.0);
    EXPECT_EQ(second->editor()->font().pointSizeF(), 14.0);
    EXPECT_EQ(second->editor()->font().bold(), chosen.bold());
    EXPECT_EQ(first->editor()->font(), before);
    EXPECT_EQ(t.s().EditorFontSize, 14.0f);
    // A second store opened on the file reads the values back, so the checks cover what was saved
    // and not just what the session holds.
    SettingsStore stored(t.dir.filePath("config/Tagloom.ini"));
    EXPECT_EQ(stored.read("Fonts", "Size"), "14");
    EXPECT_EQ(stored.read("Fonts", "Name"), "Arial");  // no other family was picked
    // Bold is stored as "-1" for on and "0" for off. The expectation follows the font the dialog
    // really gave, since a family without a bold face leaves it off.
    EXPECT_EQ(stored.read("Fonts", "Bold"), chosen.bold() ? "-1" : "0");
}

TEST(WindowCommandsGui, TileStacksTheWindowsAndTheListActivatesOne)
{
    GuiTestApp t;
    t.s().appendDocument("R&D first");
    t.s().appendDocument("second");
    t.s().appendDocument("third");
    settle();
    t.action("mnuTile")->trigger();
    settle();
    const QList<QMdiSubWindow*> windows = t.main().mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    const int width = t.main().mdiArea()->viewport()->width();
    QList<int> tops;
    for (QMdiSubWindow* w : windows) {
        EXPECT_EQ(w->x(), 0);
        EXPECT_EQ(w->width(), width);
        tops << w->y();
    }
    // The list comes in creation order, which needn't be the order on screen, so the tops are
    // sorted before they are compared.
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops[0], 0);
    EXPECT_EQ(tops[1], windows[0]->height());
    // Three full-width windows of one height h must start at 0, h and 2h, which leaves neither gap
    // nor overlap.
    EXPECT_EQ(tops[2], 2 * windows[0]->height());

    QMenu* menu = t.main().menu("mnuWindows");
    // Emitted by hand, because the menu is never opened here and its window entries must be up to
    // date before the search below.
    emit menu->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(QLatin1String(" R&&D first")))  // "&" of a caption shown as it is
            entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 1);
}

TEST(HelpGui, F1OpensTheHelpWindowFromTheDocument)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    settle();
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    QTest::keyClick(t.activeForm()->editor(), Qt::Key_F1);
    settle();
    HelpWindow* help = t.app->shell().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->browser()->toPlainText().contains("Tagloom Help"));
    help->browser()->setSource(QUrl("qrc:/help/edit.html"));
    EXPECT_TRUE(help->browser()->toPlainText().contains("Search and Replace"));
    // An empty topic leads to the page that holds "The menus", even when another page was showing.
    help->showTopic(QString());
    EXPECT_TRUE(help->browser()->toPlainText().contains("The menus"));
}

// Gives a help page as the reader sees it. QTextDocument drops the tags and resolves the entities,
// and simplified() turns line breaks and runs of blanks into single blanks, so a caption wrapped
// in the HTML source still matches. A page that can't be opened gives an empty string, which the
// caller asserts against.
QString plainPage(const QString& topic)
{
    QFile f(HelpWindow::pagePath(topic));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText().simplified();
}

// Each menu's page names every entry of that menu and its submenus, with its shortcut.
TEST(HelpGui, EachMenuPageNamesItsEntriesAndShortcuts)
{
    for (const HelpWindow::Page& page : HelpWindow::pages()) {
        const QString menu = QString::fromLatin1(page.menu);
        // Pages that belong to no menu have no entries to compare; the last loop still checks that
        // their files exist.
        if (menu.isEmpty())
            continue;
        const QString text = plainPage(QString::fromLatin1(page.topic));
        ASSERT_FALSE(text.isEmpty()) << page.topic;
        // Starts with the menu itself and grows by each entry found, so the children of a submenu
        // match too. This relies on the table listing a parent before its children: a child that
        // came first would be passed over without a failure.
        QStringList menus{menu};
        for (const MenuEntry& e : menuTable()) {
            if (e.isSeparator() || !menus.contains(e.parent))
                continue;
            menus << e.name;
            // Brought to the same form as the page text, without mnemonic marks and with single
            // blanks: "&New" is looked up as "New".
            QString caption = QString(e.caption).remove(QLatin1Char('&')).simplified();
            if (caption.isEmpty())
                continue; // the recent-file entries show file names
            EXPECT_TRUE(text.contains(caption, Qt::CaseInsensitive)) << page.topic << ": " << caption.toStdString();
            if (!e.shortcut.isEmpty()) {
                EXPECT_TRUE(text.contains(e.shortcut)) << page.topic << ": " << e.shortcut.toStdString();
            }
        }
    }
    for (const HelpWindow::Page& page : HelpWindow::pages())
        EXPECT_TRUE(QFile::exists(HelpWindow::pagePath(QString::fromLatin1(page.topic)))) << page.topic;
}

} // namespace

TEST(WindowCommandsGui, CascadeKeepsEveryWindowLargeEnoughToWorkIn)
{
    GuiTestApp t;
    for (const char* caption : {"first", "second", "third"})
        t.s().appendDocument(caption);
    settle();
    t.action("mnuCascade")->trigger();
    settle();
    const QSize area = t.main().mdiArea()->viewport()->size();
    // From back to front, so each window must lie lower than the one before it in the list for
    // every title bar to stay in view.
    const QList<QMdiSubWindow*> windows = t.main().mdiArea()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(windows.size(), 3);
    for (int i = 0; i < windows.size(); ++i) {
        // Multiplied before the integer division, so an area 800 wide asks for at least 533.
        EXPECT_GE(windows[i]->width(), area.width() * 2 / 3);
        EXPECT_GE(windows[i]->height(), area.height() * 2 / 3);
        EXPECT_LE(windows[i]->geometry().right(), area.width());
        if (i > 0) {
            EXPECT_GT(windows[i]->y(), windows[i - 1]->y());
        }
    }
    // The active window stays in front.
    EXPECT_EQ(windows.last(), t.main().mdiArea()->activeSubWindow());
}

namespace {

// The font dialog's three text boxes: family, style and size, top to bottom.
QList<QLineEdit*> fontDialogEdits(QWidget* dialog)
{
    QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // Sorted by x, so the indexes follow the screen from left to right and not the order in which
    // Qt created the boxes. The search takes direct children only, which leaves out line edits
    // nested in other widgets.
    std::sort(edits.begin(), edits.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
    return edits;
}

} // namespace

TEST(WindowCommandsGui, FontsKeepsAFractionalSizeAndARegularStyle)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    settle();
    // A family whose first face is "Oblique": Qt's dialog preselects that one for a font it
    // cannot match by name.
    const QString family = QFontDatabase::hasFamily("DejaVu Sans") ? "DejaVu Sans" : "Arial";
    t.s().EditorFontName = family;
    // 9.75 has an exact binary form, so the float can be compared for equality below. A size
    // rounded to whole points on its way through the dialog would come back as 10.
    t.s().EditorFontSize = 9.75f;
    t.s().EditorFontBold = 0;
    QString shownSize, shownStyle;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const QList<QLineEdit*> edits = fontDialogEdits(dialog);
        ASSERT_EQ(edits.size(), 3);
        shownStyle = edits[1]->text();
        shownSize = edits[2]->text();
        // Accepted without a change, so any difference in the saved values would come from the
        // dialog's round trip alone.
        dialog->accept();
    });
    t.action("mnuFonts")->trigger();
    settle();
    EXPECT_EQ(shownSize, "9.75");
    EXPECT_FALSE(shownStyle.contains("Oblique") || shownStyle.contains("Italic")) << shownStyle.toStdString();
    EXPECT_EQ(t.s().EditorFontSize, 9.75f);
    SettingsStore stored(t.dir.filePath("config/Tagloom.ini"));
    EXPECT_EQ(stored.read("Fonts", "Size"), "9.75");
    EXPECT_EQ(stored.read("Fonts", "Name"), family);
    EXPECT_EQ(stored.read("Fonts", "Bold"), "0");
}
