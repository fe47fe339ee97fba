// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/executablefilter.h"

#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that the executable filter lists executables whatever their names end in, along with
// folders, and leaves other files out. listed() reads the names from the dialog's own list view
// and sorts them, so that they compare with a fixed list.
QStringList listed(QFileDialog& dialog)
{
    QStringList names;
    auto* view = dialog.findChild<QListView*>("listView");
    if (!view || !view->model())
        return names;
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
        names << view->model()->index(i, 0, root).data().toString();
    names.sort();
    return names;
}

TEST(ExecutableFilter, ShowsExecutablesOfAnyNameAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const char* name : {"browser", "speller.exe", "notes.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // Only notes.txt stays without the owner's execute bit; browser has the bit but no .exe
        // ending.
        if (QByteArray(name) != "notes.txt")
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    QFileDialog dialog;
    // Qt's own dialog is needed, since listed() looks for its QListView.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_FALSE(applyExecutableFilter(dialog, "HTML(*.htm)|*.htm"));
    ASSERT_TRUE(applyExecutableFilter(dialog, "Executable Files(*.exe)|*.exe"));
    dialog.setDirectory(dir.path());
    dialog.show();
    const QStringList expected{"browser", "folder", "speller.exe"};
    // The file model fills in the background, so the list is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(dialog) == expected; }, 3000));
    EXPECT_EQ(listed(dialog), expected);
}

} // namespace
