// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memoryeditbuffer.h"
#include "app/blanks.h"

#include <gtest/gtest.h>

namespace {

// The textRange-based search: every chunk size gives what one search over the whole text gives, across chunk edges,
// surrogate pairs and both case rules.
TEST(ChunkedIndexOf, AgreesWithAWholeTextSearch)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString text = "abAB" + clef + "ab\r\nxaaa" + clef + clef + "BODY body " + clef + "z";
    MemoryEditBuffer buffer(text);
    const QString needles[] = {"a", "ab", "aa", "body", "BODY", clef, clef + clef, "\r\n", "z", "y b", "missing"};
    for (int chunk : {1, 2, 3, 5, 7, 64}) {
        for (const QString& needle : needles) {
            for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                for (int from = 0; from <= text.size(); ++from) {
                    SCOPED_TRACE(testing::Message() << "chunk " << chunk << " needle " << needle.toStdString()
                                                    << " from " << from << " cs " << int(cs));
                    EXPECT_EQ(EditBuffer::chunkedIndexOf(buffer, needle, from, cs, chunk),
                              int(text.indexOf(needle, from, cs)));
                }
            }
        }
    }
}

TEST(Blanks, TrimBlanksRemovesSpacesOnly)
{
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("\t"), "\t");
}

} // namespace
