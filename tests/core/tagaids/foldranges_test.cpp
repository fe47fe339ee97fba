// SPDX-License-Identifier: GPL-3.0-or-later
// What folds on each line of a snippet: the end of the first element or comment that
// starts on the line and ends on a later one.

#include "tagaids/foldranges.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

namespace {

// The two flags say that the view begins at the start of the text and reaches its end, so nothing
// lies outside it.
TextView viewOf(const QByteArray& text) { return {text.constData(), text.size(), true, true}; }

// Gives the offset where each line starts and then the text's size as a closing entry: "a\nb"
// gives 0, 2, 3. A text that ends in "\n" gets its size twice, as the start of an empty last line
// and as the closing entry.
std::vector<qsizetype> lineStartsOf(const QByteArray& text)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    starts.push_back(text.size());
    return starts;
}

// The line each line's fold ends on, -1 for none.
std::vector<int> foldedTo(const QByteArray& text, const TagLimits& limits = {}, bool endsText = true)
{
    const std::vector<qsizetype> starts = lineStartsOf(text);
    std::vector<int> lines;
    for (const FoldRanges::Fold& f : FoldRanges::foldsOf({text.constData(), text.size(), true, endsText}, starts, limits)) {
        // An offset just past the fold, or a negative value: a fold that ends beyond the view
        // becomes -2 and no fold -1.
        const qsizetype end = f.end;
        if (end < 0) {
            lines.push_back(int(end == FoldRanges::EndsBeyond ? -2 : -1));
            continue;
        }
        lines.push_back(int(std::upper_bound(starts.begin(), starts.end() - 1, end - 1) - starts.begin()) - 1);
    }
    return lines;
}

TEST(FoldRanges, ElementsCommentsAndRawBlocksSpanningLinesFold)
{
    const QByteArray page = "<html>\r\n"                     // 0
                            "<head><title>t</title>\r\n"     // 1
                            "<style>\r\n"                    // 2
                            "p { }\r\n"                      // 3
                            "</style></head>\r\n"            // 4
                            "<body><!-- a\r\n"               // 5
                            "b --><p>one line</p>\r\n"       // 6
                            "<ul><li>a\r\n"                  // 7
                            "<li>b</ul>\r\n"                 // 8
                            "<br><img src=x\r\n"             // 9
                            "alt=y></body>\r\n"              // 10
                            "</html>";                       // 11
    const std::vector<int> expected = {11, 4, 4, -1, -1, 10, -1, 8, -1, -1, -1, -1};
    EXPECT_EQ(foldedTo(page), expected);
}

TEST(FoldRanges, AFoldEndingBeyondTheBoundStillFolds)
{
    QByteArray page = "<div>\r\n";
    for (int i = 0; i < 40; ++i)
        page += "<p>text text text</p>\r\n";
    page += "</div>";
    // The cut falls inside the second paragraph and endsText is false, so the div's end is known
    // to be out of sight rather than absent.
    const std::vector<int> near = foldedTo(page.left(50), TagLimits{16, 8}, false);
    EXPECT_EQ(near.front(), -2);
}

TEST(FoldRanges, EndOfScansForwardInPiecesAndStopsAtTheLimit)
{
    QByteArray page = "<div id=a>";
    // Each row hides a "</div>" in a comment and another in a script string; counting either would
    // end the outer div too early.
    for (int i = 0; i < 30000; ++i)
        page += "<div><p>x<!-- </div> --><script>'</div>'</script></div>\r\n";
    page += "</div><p>after";
    // The 6 is the length of "</div>": the end is the offset just past the end tag.
    const qsizetype end = page.indexOf("</div><p>after") + 6;
    EXPECT_EQ(FoldRanges::endOf(viewOf(page), 0, page.size()), end);
    EXPECT_EQ(FoldRanges::endOf(viewOf(page), 0, 1000), -1);
    // Optional ends, a comment, void elements and what is no start tag.
    const QByteArray list = "<ul><li>a<li>b</ul><!-- c\r\n --><br>";
    // The first item starts at 4 and ends at 9, where the next "<li>" begins. The list ends at 19,
    // after "</ul>", and the comment runs from 19 to 31, where the void "<br>" starts. Offset 1
    // lies inside a tag, so nothing starts there.
    EXPECT_EQ(FoldRanges::endOf(viewOf(list), 4, 100), 9);
    EXPECT_EQ(FoldRanges::endOf(viewOf(list), 0, 100), 19);
    EXPECT_EQ(FoldRanges::endOf(viewOf(list), 19, 100), 31);
    EXPECT_EQ(FoldRanges::endOf(viewOf(list), 31, 100), -1);
    EXPECT_EQ(FoldRanges::endOf(viewOf(list), 1, 100), -1);
}

} // namespace
