// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/subsystems.h"
#include "interfaces/documentwindow.h"
#include "site/sitestate.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SiteState, TheChosenFolderWinsWhileItExistsElseTheActivePagesFolder)
{
    TestSession t;
    t.start();
    QTemporaryDir chosen;
    SiteState& site = t.s().subsystems().site();
    // With no page and no chosen folder the answer is an empty string.
    EXPECT_EQ(site.siteFolder(), QString());

    const int page = t.s().appendDocument("page");
    t.s().openDocument(page)->dialogcontrol().FileName = QStringLiteral("/web/pages/index.htm");
    t.s().ActiveDocument = qint16(page);
    // The test never creates this folder: the page's folder is derived from its file name alone.
    EXPECT_EQ(site.siteFolder(), QStringLiteral("/web/pages"));

    site.setChosenFolder(chosen.path());
    EXPECT_EQ(site.siteFolder(), chosen.path());
    // A name under the temporary folder that was never created, so the choice is set but doesn't
    // exist and the page's folder is used again.
    site.setChosenFolder(chosen.path() + QStringLiteral("/gone"));
    EXPECT_EQ(site.siteFolder(), QStringLiteral("/web/pages"));

    EXPECT_FALSE(site.panelShown());
    site.setPanelShown(true);
    EXPECT_TRUE(site.panelShown());
}

} // namespace
