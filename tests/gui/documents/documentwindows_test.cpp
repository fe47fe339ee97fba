// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/guishell.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "documents/painterprintingsurface.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Works on documents through the real windows and dialogs: opening, editing, saving and closing
// files, the file dialog's filters and folder, printing to PDF, and the size of document windows.
// A modal dialog holds up the call that opens it, so a test first arms the answer, through
// whenModalShows() or a helper built on it, then triggers the command and reads the result
// afterwards. Saved files are compared as raw bytes to show line ends and NUL bytes. bytesOf()
// returns a marker for a file it cannot open, so that it is not taken for an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Takes the length from the array type, because a plain char pointer would end at the first NUL. N
// counts the terminator too: "a\0b" has N = 4 and gives 3 bytes.
template <std::size_t N> QByteArray bin(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed on
// return, so its bytes are on disk before the program reads them.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Chooses path in the next file dialog.
void chooseInFileDialog(const QString& path)
{
    // The path is captured by value, since the handler runs after this function has returned.
    whenModalShows([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The handler keeps the prompt pointer until the box shows, so the string must live at least that
// long.
void answerMessageBox(QMessageBox::StandardButton button, QString* prompt = nullptr)
{
    whenModalShows([button, prompt](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        if (prompt)
            *prompt = box->text();
        box->button(button)->click();
    });
}

TEST(DocumentFilesGui, OpenEditSaveAndCloseWithThePrompt)
{
    GuiTestApp g;
    const QString path = g.dir.filePath("page.htm");
    write(path, bin("<P>a\0b</P>\n")); // a NUL byte and bare LF line ends

    chooseInFileDialog(path);
    g.action("mnuOpen")->trigger();
    settle();
    Masterform* form = g.activeForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), "   " + path);
    // The text in the editor has CRLF where the file has a bare LF, and the NUL is kept.
    EXPECT_EQ(form->textbox().text(), QString::fromUtf8(bin("<P>a\0b</P>\r\n")));

    QApplication::setActiveWindow(&g.main()); // shortcuts reach the active window only
    form->editor()->setFocus();
    // The file ends with a line end, so the caret goes to an empty second line and x starts that
    // line.
    QTest::keyClick(form->editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form->editor(), "x");
    QTest::keyClick(form->editor(), Qt::Key_S, Qt::ControlModifier);
    settle();
    // Saving goes back to the file's bare LF and ends the last line with one.
    EXPECT_EQ(bytesOf(path), bin("<P>a\0b</P>\nx\n"));

    QTest::keyClicks(form->editor(), "y");
    QString prompt;
    answerMessageBox(QMessageBox::Cancel, &prompt);
    form->frame()->close();
    settle();
    EXPECT_EQ(prompt, "Do you want to save\nchanges to document\n" + path);
    // Cancel must keep the same form open with its edit, which the Yes below then saves.
    ASSERT_EQ(g.activeForm(), form);

    answerMessageBox(QMessageBox::Yes);
    form->frame()->close();
    settle();
    EXPECT_EQ(g.activeForm(), nullptr);
    // The y follows x directly, so the line end added by the first save went to the file and not
    // into the editor.
    EXPECT_EQ(bytesOf(path), bin("<P>a\0b</P>\nxy\n"));
}

TEST(DocumentFilesGui, FileDialogShowsDescriptionsAsWrittenAndMatchesLongFormsInAnyCase)
{
    GuiTestApp g;
    // Two pages differ from "*.htm" in case or by the longer ending; the text file and the picture
    // must be left out.
    for (const char* name : {"a.htm", "b.HTML", "c.Htm", "d.txt", "e.gif"})
        write(g.dir.filePath(name), "x");
    g.s().OpenDialogDirectory = g.dir.path();

    QStringList filters, shown;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        auto* list = dialog->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        // The listing fills in from a thread: wait until it shows the pages and only them.
        auto listedFiles = [&] {
            QStringList files;
            for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
                const QString name = model->index(r, 0, list->rootIndex()).data().toString();
                // The view may list folders as well; only files count for the comparison.
                if (QFileInfo(g.dir.filePath(name)).isFile())
                    files << name;
            }
            files.sort();
            return files;
        };
        const QStringList pages{"a.htm", "b.HTML", "c.Htm"};
        (void)QTest::qWaitFor([&] { return listedFiles() == pages; }, 3000); // checked below
        shown = listedFiles();
        static_cast<QDialog*>(dialog)->reject();
    });
    g.action("mnuOpen")->trigger();
    settle();
    EXPECT_EQ(filters, QStringList({"HTML(*.htm)", "Text(*.txt"}));
    EXPECT_EQ(shown, QStringList({"a.htm", "b.HTML", "c.Htm"}));
    // Cancel closed the window prepared for the file.
    EXPECT_EQ(g.activeForm(), nullptr);
}

TEST(DocumentFilesGui, FileDialogStartsInItsInitialFolderWhateverFileWasChosenLastTime)
{
    GuiTestApp g;
    QDir(g.dir.path()).mkpath("start");
    QDir(g.dir.path()).mkpath("elsewhere");
    CommonDialog d;
    // Makes a cancelled dialog report CancelledError, which is checked below.
    d.CancelError = true;
    d.InitDir = g.dir.filePath("start");
    // Its folder differs from InitDir on purpose. InitDir must decide the folder, and only
    // "last.txt" is taken from here.
    d.FileName = g.dir.filePath("elsewhere/last.txt"); // kept from the last use
    QString folder, name;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(g.s().shell().runCommonDialog(d, CommonDialog::Action::Open), CommonDialog::CancelledError);
    EXPECT_EQ(folder, g.dir.filePath("start"));
    EXPECT_EQ(name, "last.txt");
}

TEST(DocumentFilesGui, PrintToPdfHoldsTheHeaderAndTheText)
{
    // QProcess::execute() returns a negative number when the program cannot be started or crashes;
    // an exit code of the tool itself does not skip the test.
    if (QProcess::execute("pdftotext", {"-v"}) < 0)
        GTEST_SKIP() << "pdftotext is not installed";
    GuiTestApp g;
    const QString pdf = g.dir.filePath("out.pdf");
    // This is the shell's own printer object, so it has to be set to PDF before the print command
    // runs.
    QPrinter& printer = g.app->shell().painterPrinter().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    g.s().activeText()->setText("Alpha beta gamma\r\n<P>Second paragraph</P>");
    settle();
    whenModalShows([](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        static_cast<QDialog*>(dialog)->accept();
    });
    g.s().commands().run("mnuPrint");
    settle();

    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The final "-" sends the extracted text to standard output, where it is read below.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("WWW Home Page")) << out.toStdString();
    EXPECT_TRUE(out.contains("Alpha beta gamma")) << out.toStdString();
    // The tags must be on the paper too: the page prints as source and not as a rendered page.
    EXPECT_TRUE(out.contains("<P>Second paragraph</P>")) << out.toStdString();
}

TEST(DocumentFilesGui, ClosingTheMainWindowAsksAboutEachModifiedDocumentInFront)
{
    GuiTestApp g;
    for (int i = 0; i < 2; ++i) { // New, the title dialog closed: no flag, then an edit
        whenModalShows([](QWidget* w) { w->close(); });
        g.s().commands().run("mnuNew");
        settle();
        g.s().activeText()->setSelText(QStringLiteral("edit %1").arg(i));
    }
    QStringList asked;
    QList<Masterform*> inFront;
    // A std::function, because the handler has to name itself in order to arm itself again.
    std::function<void(QWidget*)> answerNo = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        asked << box->text();
        inFront << g.activeForm();
        // Armed before the click, since answering the first box lets the next question come up.
        // After the second box nothing is left armed.
        if (asked.size() < 2)
            whenModalShows(answerNo);
        box->button(QMessageBox::No)->click();
    };
    whenModalShows(answerNo);
    EXPECT_TRUE(g.main().close());
    settle();
    EXPECT_EQ(asked.size(), 2);
    // The windows are closed by now, so the pointers are compared with null and not followed.
    for (Masterform* form : inFront)
        EXPECT_NE(form, nullptr);
    EXPECT_TRUE(g.main().mdiArea()->subWindowList().isEmpty());
}

TEST(DocumentFilesGui, PageModelsSubmenuFollowsInsertTemplate)
{
    GuiTestApp g;
    QMenu* insert = g.main().menu("mnuInsert");
    ASSERT_NE(insert, nullptr);
    const QList<QAction*> actions = insert->actions();
    int at = -1;
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == "mnuInsertTemplate")
            at = i;
    // The index stays -1 if the entry is missing; this and the next check make actions[at + 1]
    // valid.
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, actions.size());
    EXPECT_EQ(actions[at + 1]->text(), "Page &Models");
    QMenu* models = g.main().menu("mnuPageModels");
    ASSERT_NE(models, nullptr);
    ASSERT_EQ(models->actions().size(), 5);
    EXPECT_EQ(models->actions()[3]->text(), "Menu Link");
}

} // namespace

namespace {

// A page opened before the window manager has maximized the main window (from the command
// line, or xdg-open) grows with the area; a window the user has moved keeps its place and size.
TEST(DocumentWindowsGui, WindowsAtTheirLoadSizeFollowTheAreaAsItGrows)
{
    GuiTestApp t;
    // Starts small and not maximized, so that the area has room to grow later.
    t.main().showNormal();
    t.main().resize(520, 400);
    settle();
    QWidget* area = t.main().mdiArea()->viewport();
    // The area cannot be wider than the main window, so this shows that the new size has arrived.
    // The wait for more than 520 further down does the same for the growth.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->width() <= 520; }, 2000));
    t.s().appendDocument("Untitled");
    settle();
    QMdiSubWindow* loaded = t.activeForm()->frame();
    t.s().appendDocument("Untitled");
    settle();
    QMdiSubWindow* moved = t.activeForm()->frame();
    ASSERT_TRUE(loaded && moved && loaded != moved);
    EXPECT_EQ(loaded->size(), area->size());
    // Stands for a user's move: with a geometry of its own this window must no longer follow the
    // area.
    moved->setGeometry(20, 20, 200, 150);

    t.main().resize(760, 560);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->width() > 520; }, 2000));
    settle();
    const QScreen* screen = QApplication::primaryScreen();
    // The window follows the area's width, but no further than the width of the screen.
    EXPECT_EQ(loaded->width(), std::min(area->width(), screen->geometry().width()));
    EXPECT_EQ(loaded->pos(), QPoint(0, 0));
    EXPECT_GT(loaded->height(), 300);
    EXPECT_EQ(moved->geometry(), QRect(20, 20, 200, 150));
}

} // namespace
