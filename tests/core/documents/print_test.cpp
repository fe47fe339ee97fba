// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"
#include "recordingsurface.h"

#include "documents/printcommand.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct Print : ::testing::Test {
    TestSession t;
    RecordingSurface printer;
    void SetUp() override
    {
        t.start();
        t.shell.printerSurface = &printer;
        t.newDocument("T");
    }
    // Prints text; returns the body's lines (after the header's three).
    QStringList print(const QString& text)
    {
        t.text().setText(text);
        // The dialog's answer has to be queued before the command runs, since mnuPrint opens it at
        // once.
        t.shell.scriptNextDialog([](CommonDialog&) { return 0; });
        t.run("mnuPrint");
        QStringList lines = printer.lines();
        // Title and date share one line, so dropping a single entry leaves the body.
        return lines.mid(1);
    }
};

TEST_F(Print, HeaderIsUnderlinedTitleThenTheShortDateHalfAnInchIn)
{
    print("Hello world");
    ASSERT_GE(printer.runs.size(), 3u);
    const auto& title = printer.runs[0];
    EXPECT_EQ(title.text, "WWW Home Page");
    EXPECT_TRUE(title.underline);
    EXPECT_EQ(title.font, "Arial");
    EXPECT_EQ(title.size, 12);
    EXPECT_EQ(title.x, 720);
    EXPECT_EQ(title.y, 720);
    const auto& date = printer.runs[1];
    EXPECT_EQ(date.text, "     " + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(date.underline);
    EXPECT_EQ(date.y, 720);
    // The date starts where the title ends: 13 characters of 100 twips.
    EXPECT_EQ(date.x, 720 + 1300);
    // Two empty lines, then the body.
    EXPECT_EQ(printer.runs[2].y, 720 + 3 * 200);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(t.shell.dialogRuns.back().before.Flags, 0x10000C);
}

struct WrapCase {
    const char* name;
    QString text;
    QStringList lines; // the body's printed lines; "" is an empty line
    int firstBodyLine; // lines of the body before the first printed one
};

class PrintWrap : public Print, public ::testing::WithParamInterface<WrapCase> {};

// The limit is 12000 - 2160 = 9840 twips: 98 characters of 100 twips.
TEST_P(PrintWrap, BreaksOnlyAtBlanksBeforeThePieceThatPassesTheLimit)
{
    const QStringList body = print(GetParam().text);
    EXPECT_EQ(body, GetParam().lines);
    // An extra empty line shows only in the position: with firstBodyLine 1 the first run is at 720
    // + 4 * 200 = 1520.
    EXPECT_EQ(printer.runs[2].y, 720 + (3 + GetParam().firstBodyLine) * 200);
}

const QString ten = QStringLiteral("xxxxxxxxx ");
const QString long120(120, QLatin1Char('w'));

// In "wraps", nine pieces take 9000 twips and a tenth would make 10000, over 9840. A word wider
// than the page is never split: it moves to a new line, even when the current one is still empty,
// which is why that case starts one line lower.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintWrap,
    ::testing::Values(WrapCase{"fits", "aaa bbb", {"aaa bbb"}, 0},
                      WrapCase{"wraps", ten.repeated(12), {ten.repeated(9), ten.repeated(3)}, 0},
                      WrapCase{"lineEndInsideAPiece", "one\r\ntwo three", {"one", "two three"}, 0},
                      WrapCase{"noBlankWiderThanThePage", long120, {long120}, 1},
                      WrapCase{"longWordAfterOthers", "a " + long120 + " b", {"a ", long120 + " ", "b"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Print, LongTextFlowsOntoFurtherPagesWithinTheMargins)
{
    QStringList paragraphs;
    for (int i = 0; i < 20; ++i)
        paragraphs << QStringLiteral("line %1").arg(i);
    const QStringList body = print(paragraphs.join("\r\n"));
    EXPECT_EQ(body, paragraphs);
    EXPECT_GE(printer.pages, 3);
    // A line must end by 2280, so page one holds four body lines, at 1320 to 1920; a fifth at 2120
    // would end at 2320.
    for (const auto& run : printer.runs)
        EXPECT_LE(run.y + 200, 3000 - 720) << run.text.toStdString();
    EXPECT_EQ(printer.runs.back().text, "19");
}

TEST_F(Print, CancelInThePrinterDialogPrintsNothing)
{
    t.shell.cancelNextDialog();
    t.run("mnuPrint");
    EXPECT_TRUE(printer.runs.empty());
    // Cancelling leaves no header either, and no print job is ended.
    EXPECT_EQ(printer.ended, 0);
    EXPECT_TRUE(t.shell.messages.empty());
}

} // namespace
