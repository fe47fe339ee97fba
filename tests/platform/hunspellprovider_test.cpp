// SPDX-License-Identifier: GPL-3.0-or-later
#include "hunspellprovider.h"
#include "programstarter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HunspellProvider, ChecksSuggestsAndKeepsPersonalWords)
{
    // The personal words go into a fresh folder, so the made-up word below starts out unknown on
    // every run.
    QTemporaryDir dir;
    HunspellProvider provider(dir.filePath("data"));
    if (provider.findDictionary("en_US").isEmpty())
        GTEST_SKIP() << "no en_US dictionary installed";
    // A bare language name has to lead to the same dictionary as the full one.
    EXPECT_EQ(provider.findDictionary("en"), provider.findDictionary("en_US"));
    // A name with path parts must find nothing, so a language setting cannot point at some other
    // file.
    EXPECT_TRUE(provider.findDictionary("../../etc/passwd").isEmpty());
    EXPECT_EQ(provider.open("xx_YY"), nullptr);

    std::unique_ptr<SpellEngine> engine = provider.open("en_US");
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->isCorrect("hello"));
    EXPECT_FALSE(engine->isCorrect("helo"));
    EXPECT_TRUE(engine->suggestions("helo").contains("hello"));
    EXPECT_FALSE(engine->isCorrect("Tagloomish"));
    EXPECT_TRUE(engine->addToPersonal("Tagloomish"));
    EXPECT_TRUE(engine->isCorrect("Tagloomish"));
    // A later run knows it too.
    EXPECT_TRUE(provider.open("en_US")->isCorrect("Tagloomish"));
}

TEST(ProgramStarter, ReportsTheSystemsReason)
{
    QTemporaryDir dir;
    PlatformProgramStarter starter;
    const ProgramStarter::Result missing = starter.start(dir.filePath("snapgrab"), {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, "No such file or directory");
    // QFile creates the file without the execute bit, so it exists but cannot be run, which is a
    // different error from the missing one above.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(starter.start(plain.fileName(), {}).error, "Permission denied");
    // Arguments reach the program as they are: no shell sees them.
    const QString marker = dir.filePath("made; rm -rf x");
    // A shell would split this name at the semicolon and the spaces. The file appears under the
    // whole name just when the argument arrives in one piece.
    const ProgramStarter::Result touched = starter.start("/usr/bin/touch", {marker});
    ASSERT_TRUE(touched.started) << touched.error.toStdString();
    EXPECT_GT(touched.processId, 0);
    EXPECT_TRUE(QTest::qWaitFor([&marker] { return QFile::exists(marker); }, 5000));
}

} // namespace
