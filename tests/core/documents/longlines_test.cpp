// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/longlines.h"

#include <QByteArray>
#include <gtest/gtest.h>

// The longest line, whatever the pieces the text arrives in: a CR LF ends a line without
// counting, a line may span pieces, and the last line needs no line end.
TEST(LongLines, LongestLineAcrossPieces)
{
    const struct {
        QByteArray text;
        qsizetype longest;
    } rows[] = {
        {"", 0},
        {"abc", 3},
        {"ab\r\nabcd\r\nx", 4},
        {"a\nabcdef\n", 6},
        {"\r\n\r\n", 0},
        {"ab\rcd\n", 5},  // a lone CR is no line end
    };
    for (const auto& row : rows) {
        for (qsizetype piece = 1; piece <= row.text.size() + 1; ++piece) {
            LongLines::LongestLine longest;
            for (qsizetype at = 0; at < row.text.size(); at += piece)
                longest.feed(row.text.constData() + at, std::min(piece, row.text.size() - at));
            EXPECT_EQ(longest.bytes(), row.longest) << row.text.toStdString() << " in pieces of " << piece;
        }
    }
}

TEST(LongLines, OnlyLinesPastTheLimitHoldKeys)
{
    EXPECT_FALSE(LongLines::holdsKeys(LongLines::HeldLineBytes));
    EXPECT_TRUE(LongLines::holdsKeys(LongLines::HeldLineBytes + 1));
    EXPECT_EQ(LongLines::heldMessage(10800000),
              "This page has a line of 10.3 MB. It is open read-only: every key on such a line would keep the "
              "editor busy for a long time.");
}
