// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/subsystems.h"
#include "documents/filewatcher.h"
#include "documents/opensave.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// As vim and git save: a new file renamed over the old one.
void writeByRename(const QString& path, const QByteArray& bytes)
{
    writeInPlace(path + ".swp", bytes);
    ASSERT_EQ(::rename(QFile::encodeName(path + ".swp").constData(), QFile::encodeName(path).constData()), 0);
}

void deleteAndWrite(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QFile::remove(path));
    writeInPlace(path, bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every message box that comes up with one button, and keeps their texts.
struct BoxAnswerer {
    QTimer timer;
    QStringList prompts;
    QStringList defaults;
    explicit BoxAnswerer(QMessageBox::StandardButton button)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            prompts << box->text();
            defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
            box->button(button)->click();
        });
        timer.start();
    }
};

struct WatchedPage {
    // When set, another program writes the page as the next save's first bytes go out.
    bool writeMeanwhile = false;
    GuiTestApp t{{.writer = [this](QIODevice& file, const char* data, qint64 size) {
        if (writeMeanwhile) {
            writeMeanwhile = false;
            writeInPlace(page, "<P>written meanwhile\r\n");
        }
        return file.write(data, size) == size ? QString() : file.errorString();
    }}};
    QString page = t.dir.filePath("page.htm");
    Masterform* form = nullptr;

    FileWatcher& watcher() { return t.s().subsystems().fileWatcher(); }
    QString status() { return t.main().statusbar()->text(); }
    QString text() { return form->textbox().text(); }

    void open(const QByteArray& bytes)
    {
        writeInPlace(page, bytes);
        openFromCommandLine(t.s(), page);
        settle();
        form = t.activeForm();
        ASSERT_NE(form, nullptr);
    }
    // Waits until the watcher has looked at the files once more.
    bool lookedAgain(int timeoutMs = 5000)
    {
        QSignalSpy spy(&watcher(), &FileWatcher::checked);
        return spy.wait(timeoutMs);
    }
};

QByteArray numberedLines(int count, const QByteArray& first)
{
    QByteArray bytes = first + "\r\n";
    for (int i = 1; i < count; ++i)
        bytes += "<P>line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// An unmodified window follows its file however another program writes it, and keeps its
// caret, selection and scroll.
TEST(FileWatcherGui, AnUnmodifiedWindowIsReadAgainInPlaceKeepingCaretAndScroll)
{
    struct Case {
        const char* how;
        std::function<void(const QString&, const QByteArray&)> write;
    };
    const std::vector<Case> cases = {
        {"in place", writeInPlace},
        {"renamed over", writeByRename},
        {"deleted and made anew", deleteAndWrite},
    };
    WatchedPage w;
    w.open(numberedLines(300, "<P>first"));
    EditBuffer& box = w.form->textbox();
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        box.setSelStart(2000);
        box.setSelLength(5);
        w.form->setFirstVisibleLine(120);
        const QByteArray next = numberedLines(300, "<P>changed " + QByteArray::number(++round));
        c.write(w.page, next);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.text() == QString::fromUtf8(next); }, 5000)) << w.text().left(40).toStdString();
        EXPECT_EQ(box.selStart(), 2000);
        EXPECT_EQ(box.selLength(), 5);
        EXPECT_EQ(w.form->firstVisibleLine(), 120);
        EXPECT_FALSE(w.t.s().hasUnsavedChanges(w.t.s().ActiveDocument));
        EXPECT_TRUE(w.status().contains("changed by another program")) << w.status().toStdString();
        EXPECT_TRUE(w.status().contains(w.page));
    }
    // The file renamed over is still watched: the next change is seen too.
    writeInPlace(w.page, "<P>last\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.text() == "<P>last\r\n"; }, 5000));
}

// With unsaved changes the user is asked; many quick changes ask once. No keeps the text, and
// Save then asks before it writes over the other program's version (No the default).
TEST(FileWatcherGui, AModifiedWindowAsksOnceAndNoKeepsItsTextUntilSaveIsConfirmed)
{
    WatchedPage w;
    w.open("<P>mine\r\n");
    QTest::keyClicks(w.form->editor(), "typed ");
    const QString edited = w.text();
    {
        BoxAnswerer no(QMessageBox::No);
        for (int i = 0; i < 20; ++i)
            writeInPlace(w.page, "<P>theirs " + QByteArray::number(i) + "\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !no.prompts.isEmpty(); }, 5000));
        // A later look (the main window activated) finds nothing new.
        w.watcher().checkAll();
        ASSERT_TRUE(w.lookedAgain());
        ASSERT_EQ(no.prompts.size(), 1) << no.prompts.join(" | ").toStdString();
        EXPECT_EQ(no.prompts[0], "The file " + w.page + " was changed by another program. Reload it and lose your changes?");
        EXPECT_EQ(no.defaults[0], "&No");
    }
    EXPECT_EQ(w.text(), edited);
    EXPECT_TRUE(w.t.s().hasUnsavedChanges(w.t.s().ActiveDocument));

    {
        BoxAnswerer no(QMessageBox::No);
        runSaveCommand(w.t.s());
        ASSERT_EQ(no.prompts.size(), 1);
        EXPECT_EQ(no.prompts[0], "The file " + w.page + " was changed by another program since you opened it. Save over it?");
        EXPECT_EQ(no.defaults[0], "&No");
    }
    EXPECT_EQ(readBytes(w.page), "<P>theirs 19\r\n");
    {
        BoxAnswerer yes(QMessageBox::Yes);
        runSaveCommand(w.t.s());
        EXPECT_EQ(yes.prompts.size(), 1);
    }
    EXPECT_EQ(QString::fromUtf8(readBytes(w.page)), edited);
    // Saved over: from now on the file is the window's again, and Save asks nothing.
    QTest::keyClicks(w.form->editor(), "x");
    {
        BoxAnswerer none(QMessageBox::No);
        runSaveCommand(w.t.s());
        EXPECT_TRUE(none.prompts.isEmpty());
    }

    // Yes reads the file again.
    QTest::keyClicks(w.form->editor(), "y");
    BoxAnswerer yes(QMessageBox::Yes);
    writeByRename(w.page, "<P>theirs again\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.text() == "<P>theirs again\r\n"; }, 5000));
    EXPECT_EQ(yes.prompts.size(), 1);
    EXPECT_FALSE(w.t.s().hasUnsavedChanges(w.t.s().ActiveDocument));
}

TEST(FileWatcherGui, ADeletedFileLeavesTheTextMarkedModified)
{
    WatchedPage w;
    w.open("<P>kept\r\n");
    ASSERT_TRUE(QFile::remove(w.page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.t.s().hasUnsavedChanges(w.t.s().ActiveDocument); }, 5000));
    EXPECT_EQ(w.text(), "<P>kept\r\n");
    EXPECT_TRUE(w.status().contains("deleted or moved")) << w.status().toStdString();
    // Save makes it anew, with no question, and the line saying the text is not saved goes.
    BoxAnswerer none(QMessageBox::No);
    runSaveCommand(w.t.s());
    EXPECT_TRUE(none.prompts.isEmpty());
    EXPECT_EQ(readBytes(w.page), "<P>kept\r\n");
    EXPECT_EQ(w.status(), "");

    // A line that is not the watcher's stays.
    ASSERT_TRUE(QFile::remove(w.page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.status().contains("deleted or moved"); }, 5000));
    w.t.main().statusbar()->setText("Preview reloaded in the browser");
    runSaveCommand(w.t.s());
    EXPECT_EQ(w.status(), "Preview reloaded in the browser");
}

// Tagloom's own saves are never taken for another program's, also when another program
// writes the file while the save is under way (the save's version is the file then).
TEST(FileWatcherGui, OwnSavesAskNothingAndReloadNothing)
{
    WatchedPage w;
    w.open("<P>page\r\n");
    BoxAnswerer none(QMessageBox::No);
    QTest::keyClicks(w.form->editor(), "one ");
    w.t.main().statusbar()->clear();
    runSaveCommand(w.t.s());
    ASSERT_TRUE(w.lookedAgain());
    EXPECT_TRUE(w.status().isEmpty()) << w.status().toStdString();

    QTest::keyClicks(w.form->editor(), "two ");
    const QString edited = w.text();
    w.writeMeanwhile = true;
    runSaveCommand(w.t.s());
    ASSERT_FALSE(w.writeMeanwhile); // the other program did write
    ASSERT_TRUE(w.lookedAgain());
    EXPECT_EQ(QString::fromUtf8(readBytes(w.page)), edited);
    EXPECT_EQ(w.text(), edited);
    EXPECT_FALSE(w.t.s().hasUnsavedChanges(w.t.s().ActiveDocument));
    EXPECT_TRUE(none.prompts.isEmpty()) << none.prompts.join(" | ").toStdString();
    EXPECT_TRUE(w.status().isEmpty()) << w.status().toStdString();
}

} // namespace
