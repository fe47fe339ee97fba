// SPDX-License-Identifier: GPL-3.0-or-later
// The menu table, the wrap rows, the toolbar and the context menu name commands by string:
// these tests hold every such name against the registry of a started session, so a
// misspelt name fails here instead of doing nothing when a user clicks it.

#include "support/testsession.h"

#include "app/controlname.h"
#include "app/menutable.h"
#include "app/quicktags.h"
#include "app/toolbarcommands.h"
#include "markup/wrapcommands.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct CommandNames : ::testing::Test {
    TestSession t;
    QSet<QString> menuNames; // every entry and title of the menu table
    QSet<QString> menus;     // the names that hold entries (titles and submenus)

    void SetUp() override
    {
        t.start();
        for (const MenuEntry& e : menuTable()) {
            if (e.isSeparator())
                continue;
            menuNames.insert(e.name);
            if (!e.parent.isEmpty())
                menus.insert(e.parent);
        }
    }
    bool registered(const QString& name) { return t.s().commands().has(name); }
    // A name a command may be run by: a real menu entry with a handler.
    void expectRunnableEntry(const QString& name, const QString& from)
    {
        EXPECT_TRUE(menuNames.contains(name))
            << from.toStdString() << " names " << name.toStdString() << ", which the menu table does not hold";
        EXPECT_TRUE(registered(name)) << from.toStdString() << " names " << name.toStdString()
                                      << ", which has no handler";
    }
};

TEST_F(CommandNames, EveryMenuEntryHasAHandler)
{
    for (const MenuEntry& e : menuTable())
        EXPECT_TRUE(e.isSeparator() || menus.contains(e.name) || registered(e.name)) << e.name.toStdString();
}

TEST_F(CommandNames, ToolbarImagesAndQuickTagsHaveHandlersAndRealTargets)
{
    for (int i = 0; i < ToolbarImageCount; ++i) {
        const QString image = arrayName("Thebutton", i);
        EXPECT_TRUE(registered(image)) << image.toStdString();
        const QString command = QString::fromLatin1(toolbarImage(i).command);
        if (i == RotateWindowsImage) {
            EXPECT_TRUE(command.isEmpty());
        } else {
            expectRunnableEntry(command, image);
        }
    }
    for (int k = 0; k < QuickTagCount; ++k)
        EXPECT_TRUE(registered(arrayName("Thebutton2", k))) << k;
}

TEST_F(CommandNames, ContextEntriesAreTheContextMenuAndRunRealEntries)
{
    QStringList inTable;
    for (const MenuEntry& e : menuTable())
        if (!e.isSeparator() && e.parent == QLatin1String("mnupopup"))
            inTable << e.name;
    QStringList inContextTable;
    for (const ContextEntry& c : contextEntries()) {
        const QString entry = QString::fromLatin1(c.entry);
        inContextTable << entry;
        EXPECT_TRUE(registered(entry)) << c.entry;
        expectRunnableEntry(QString::fromLatin1(c.command), entry);
        EXPECT_FALSE(inTable.contains(QString::fromLatin1(c.command))) << c.entry << " runs another context entry";
    }
    EXPECT_EQ(inContextTable, inTable);
}

TEST_F(CommandNames, WrapRowsAreFormatEntries)
{
    for (const WrapRow& row : wrapRows())
        expectRunnableEntry(row.entry, QStringLiteral("wrap row"));
}

TEST_F(CommandNames, EveryHandlerHasAName)
{
    QSet<QString> known = menuNames;
    for (int i = 0; i < ToolbarImageCount; ++i)
        known.insert(arrayName("Thebutton", i));
    for (int k = 0; k < QuickTagCount; ++k)
        known.insert(arrayName("Thebutton2", k));
    for (const QString& name : t.s().commands().names()) {
        EXPECT_TRUE(known.contains(name)) << name.toStdString() << " is registered but nothing names it";
    }
}

} // namespace
