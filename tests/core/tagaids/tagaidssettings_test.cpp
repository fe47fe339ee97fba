// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include <gtest/gtest.h>

namespace {

TEST(TagAidsSettings, EachAidIsOnUnlessItsDefaultsKeyIsZero)
{
    // Nothing is written to its settings, so the values seen are the defaults.
    TestSession fresh;
    Session& s = fresh.start();
    EXPECT_EQ(s.AutoCloseEnabled, 1);
    EXPECT_EQ(s.MatchTagsEnabled, 1);
    EXPECT_EQ(s.LinkedRenameEnabled, 1);
    EXPECT_EQ(s.FoldingEnabled, 1);
    TestSession off;
    // Written before start(), so the session finds them when it starts. The keys come in lower,
    // upper and mixed case, and each must still take effect.
    for (const char* key : {"autoclose", "MATCHTAGS", "LinkedRename", "Folding"})
        off.settings->write("defaults", key, "0");
    Session& o = off.start();
    EXPECT_EQ(o.AutoCloseEnabled, 0);
    EXPECT_EQ(o.MatchTagsEnabled, 0);
    EXPECT_EQ(o.LinkedRenameEnabled, 0);
    EXPECT_EQ(o.FoldingEnabled, 0);
}

} // namespace
