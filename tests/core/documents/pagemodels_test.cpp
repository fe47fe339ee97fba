// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/pagemodels.h"

#include <gtest/gtest.h>

namespace {

// Checks the page models' texts and titles, and where a model lands in a document. The tests
// parametrised by model index compare a model's text with its fixture file and run its menu
// command on an empty document. The others call InsertPageModel directly to vary the caret, the
// existing text and the index. Expected pages are built from PageModels::text, so the wording
// itself rests on the fixture comparison.
const QString CrLf = QStringLiteral("\r\n");

class PageModel : public ::testing::TestWithParam<int> {};

// Each model's text: an empty first line, then its lines as the fixture holds them.
TEST_P(PageModel, TextMatchesItsLines)
{
    const QString lines =
        QString::fromUtf8(readBytes(fixture(QStringLiteral("pagemodels/model%1.txt").arg(GetParam()))));
    EXPECT_EQ(PageModels::text(GetParam()), CrLf + lines);
}

TEST_P(PageModel, FromItsMenuEntryIntoAnEmptyDocumentGetsAPageSkeleton)
{
    TestSession t;
    t.start();
    t.s().activeText(); // the empty first document
    t.run(QStringLiteral("mnuPageModel(%1)").arg(GetParam()));
    const QString title = PageModels::title(GetParam());
    // No line break is written after the anchor because the model's text begins with its own.
    EXPECT_EQ(t.text().text(), "<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n<BODY>\r\n<A NAME = \"TOP\"> </A>" +
                                   PageModels::text(GetParam()) + "\r\n\r\n</BODY>\r\n</HTML>");
    EXPECT_TRUE(t.s().controls().isEnabled("mnuInsert"));
    EXPECT_EQ(t.s().DocumentModified[t.s().ActiveDocument], 0);
}

INSTANTIATE_TEST_SUITE_P(Models, PageModel, ::testing::Range(0, PageModels::Count));

TEST(PageModels, TitlesOfTheModels)
{
    EXPECT_EQ(PageModels::title(0), "2-Frame 20/80");
    EXPECT_EQ(PageModels::title(3), "Menu Link");
    EXPECT_EQ(PageModels::title(4), "2-Column Layout (20/80)");
}

TEST(PageModels, IntoADocumentWithTextItGoesAtTheCaretWithoutSkeleton)
{
    struct Case {
        QString before;
        bool skeleton;
    };
    // Spaces alone still count as an empty document and get the skeleton, but a line end counts as
    // text. The caret at 1 even splits CR from LF there, and the first of the three spaces stays
    // ahead of <HTML>.
    for (const Case& c : {Case{"ab", false}, Case{"\r\n", false}, Case{"   ", true}}) {
        TestSession t;
        t.start();
        t.s().activeText()->setText(c.before);
        t.text().setSelStart(1);
        InsertPageModel(t.s(), 1);
        const QString block = PageModels::text(1) + "\r\n\r\n";
        if (c.skeleton) {
            EXPECT_TRUE(t.text().text().startsWith(" <HTML>\r\n")) << c.before.toStdString();
        } else {
            EXPECT_EQ(t.text().text(), c.before.left(1) + block + c.before.mid(1));
            // The caret ends up behind the inserted block, including its two closing line ends.
            EXPECT_EQ(t.text().selStart(), 1 + block.size());
        }
    }
}

TEST(PageModels, OutOfRangeIndexInsertsNothing)
{
    TestSession t;
    t.start();
    InsertPageModel(t.s(), 5);
    InsertPageModel(t.s(), -1);
    EXPECT_EQ(t.text().length(), 0);
}

} // namespace
