// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends synthetic drag events to the main window's widgets and checks what a drop does: files open
// in windows of their own, folders and web addresses are refused, and plain text lands in the
// editor. Each test builds its data with urls() or a bare QMimeData, passes it through
// dragAndDrop(), then counts the MDI windows and reads the text. The fixture gives each test a
// fresh application and temporary folder. The tests that drop files wait or settle before they
// count, so an opening that finishes after the drop event is still seen.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A drag arriving at a widget, as the window system delivers it: enter, move, drop. Returns
// whether the widget took the drop.
bool dragAndDrop(QWidget* target, QMimeData* data, Qt::DropAction action = Qt::CopyAction)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the enter event gets no move or drop from Qt, so the sequence stops
    // here too.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// The caller owns the result: the drag events only point at it, so the tests hold it in a
// unique_ptr until dragAndDrop() has returned.
QMimeData* urls(const QList<QUrl>& list)
{
    auto* data = new QMimeData;
    data->setUrls(list);
    // File managers send the paths as text too; none of it may be typed into a page.
    QStringList text;
    for (const QUrl& u : list)
        text << u.toString();
    data->setText(text.join('\n'));
    return data;
}

struct FileDropGui : ::testing::Test {
    GuiTestApp t;
    QTemporaryDir files;

    int openWindows() { return int(t.main().mdiArea()->subWindowList().size()); }
};

TEST_F(FileDropGui, FilesDroppedOnTheMdiAreaOrATextOpenEachInItsWindow)
{
    write(files.filePath("a.htm"), "<P>a</P>\r\n");
    write(files.filePath("b.htm"), "<P>b</P>\r\n");
    write(files.filePath("c.htm"), "<P>c</P>\r\n");
    std::unique_ptr<QMimeData> two(
        urls({QUrl::fromLocalFile(files.filePath("a.htm")), QUrl::fromLocalFile(files.filePath("b.htm"))}));
    EXPECT_TRUE(dragAndDrop(t.main().mdiArea()->viewport(), two.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWindows() == 2; }, 5000));
    // The files open in list order, so the last one, b.htm, ends up active.
    EXPECT_EQ(t.activeForm()->textbox().text(), "<P>b</P>\r\n");
    EXPECT_EQ(t.activeForm()->caption(), "   " + files.filePath("b.htm"));

    // On a document's text: the file opens, the text it landed on is not touched.
    ScintillaEditBuffer* onto = t.activeForm()->editor();
    std::unique_ptr<QMimeData> one(urls({QUrl::fromLocalFile(files.filePath("c.htm"))}));
    EXPECT_TRUE(dragAndDrop(onto->viewport(), one.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWindows() == 3; }, 5000));
    EXPECT_EQ(onto->text(), "<P>b</P>\r\n");
    EXPECT_EQ(t.activeForm()->textbox().text(), "<P>c</P>\r\n");
}

TEST_F(FileDropGui, FoldersAndWebAddressesAreRefusedQuietly)
{
    QDir(files.path()).mkdir("site");
    t.s().appendDocument("Untitled");
    settle();
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    for (QWidget* target : {static_cast<QWidget*>(&t.main()), t.main().mdiArea()->viewport(), editor->viewport()}) {
        std::unique_ptr<QMimeData> refused(
            urls({QUrl::fromLocalFile(files.filePath("site")), QUrl("https://example.org/index.htm")}));
        EXPECT_FALSE(dragAndDrop(target, refused.get()));
    }
    // Lets any queued opening run first; otherwise the count of 1, the untitled window, could pass
    // too early.
    settle();
    EXPECT_EQ(openWindows(), 1);
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FileDropGui, DroppedTextGoesInAsTheControlDoesAndMarksTheDocumentModified)
{
    t.s().appendDocument("Untitled");
    settle();
    const int index = t.s().ActiveDocument;
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setText("alpha");
    // Clears the flag after setText(), so that a modified document further down can only be the
    // drop's doing.
    t.s().setModified(index, false);
    auto text = std::make_unique<QMimeData>();
    text->setText("XYZ");
    EXPECT_TRUE(dragAndDrop(editor->viewport(), text.get()));
    EXPECT_TRUE(editor->text().contains("XYZ"));
    // Five letters of alpha plus three of XYZ: the text went in once and replaced nothing.
    EXPECT_EQ(editor->text().size(), 8);
    EXPECT_TRUE(t.s().isModified(index));
    EXPECT_EQ(openWindows(), 1);
}

} // namespace
