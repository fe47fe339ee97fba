// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptorlimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Started with the usual soft limit, the editor takes all the descriptors it is allowed.
TEST(DescriptorLimit, SoftLimitIsRaisedToTheHardOne)
{
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = old.rlim_max < 256 ? old.rlim_max : 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const unsigned long now = raiseDescriptorLimit();
    rlimit after{};
    getrlimit(RLIMIT_NOFILE, &after);
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(after.rlim_cur, old.rlim_max);
    EXPECT_EQ(now, after.rlim_cur == RLIM_INFINITY ? ~0ul : static_cast<unsigned long>(after.rlim_cur));
}

} // namespace
