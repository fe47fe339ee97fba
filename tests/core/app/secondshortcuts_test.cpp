// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menutable.h"
#include "app/secondshortcuts.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A second key may only take a key that no entry has: the menus' own keys always win.
TEST(SecondShortcuts, EachRunsAnEntryOfTheMenuTableWithAKeyNoEntryHas)
{
    QSet<QString> entries;
    QSet<QString> taken;
    for (const MenuEntry& e : menuTable()) {
        entries.insert(e.name);
        if (!e.shortcut.isEmpty())
            taken.insert(e.shortcut);
    }
    for (const SecondShortcut& s : secondShortcuts()) {
        SCOPED_TRACE(s.entry.toStdString());
        EXPECT_TRUE(entries.contains(s.entry));
        EXPECT_FALSE(taken.contains(s.key)) << s.key.toStdString();
        taken.insert(s.key); // and no two second keys are alike
    }
    EXPECT_FALSE(taken.contains(QString::fromLatin1(FindNextAgainKey)));
}

} // namespace
