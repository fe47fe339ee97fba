// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installedfiles.h"

#include "buildconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A prefix laid out as an installation: bin/, the data folder and the program folder as the
// build configured them relative to bin/.
struct Prefix {
    QTemporaryDir dir;
    QString bin = dir.filePath("bin/");
    QString data = QDir::cleanPath(bin + BuildConfig::PkgDataDirFromBinDir);
    QString programs = QDir::cleanPath(bin + BuildConfig::PkgLibDirFromBinDir);

    Prefix()
    {
        QDir().mkpath(bin);
        QDir().mkpath(data);
        QDir().mkpath(programs);
    }
    static void touch(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST(InstalledFiles, InstalledFoldersLieBelowThePrefixOfTheExecutable)
{
    Prefix p;
    EXPECT_EQ(InstalledFiles::installedDataFolder(p.bin), p.data);
    EXPECT_EQ(InstalledFiles::installedProgramFolder(p.bin), p.programs);
    EXPECT_TRUE(p.data.startsWith(p.dir.path() + "/share/"));
    EXPECT_TRUE(p.programs.startsWith(p.dir.path() + "/lib"));
}

TEST(InstalledFiles, DataBesideTheExecutableComesFirst)
{
    Prefix p;
    // Nowhere yet: the place beside the executable, for the message to name.
    EXPECT_EQ(InstalledFiles::dataPath(p.bin, "Template"), p.bin + "Template");
    QDir().mkpath(p.data + "/Template");
    EXPECT_EQ(InstalledFiles::dataPath(p.bin, "Template"), p.data + "/Template");
    QDir().mkpath(p.bin + "Template");
    EXPECT_EQ(InstalledFiles::dataPath(p.bin, "Template"), p.bin + "Template");
}

TEST(InstalledFiles, ProgramsOfTheInstallationComeBeforeNamesakesInBin)
{
    Prefix p;
    EXPECT_EQ(InstalledFiles::programPath(p.bin, "snapgrab"), p.bin + "snapgrab");
    Prefix::touch(p.bin + "snapgrab");
    EXPECT_EQ(InstalledFiles::programPath(p.bin, "snapgrab"), p.bin + "snapgrab");
    Prefix::touch(p.programs + "/snapgrab");
    EXPECT_EQ(InstalledFiles::programPath(p.bin, "snapgrab"), p.programs + "/snapgrab");
    // A folder of that name is no program.
    QDir().mkpath(p.programs + "/mapmark");
    EXPECT_EQ(InstalledFiles::programPath(p.bin, "mapmark"), p.bin + "mapmark");
}

} // namespace
