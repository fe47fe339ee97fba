// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/editbuffer.h"

#include <gtest/gtest.h>

#include <memory>

// Undo of a command's edit gives back the selection the command acted on, and the second
// undo (which reverts the first) leaves the caret behind the command's text again: typing
// after an undo must not land inside the tags a wrapping command had put around the text.
// Instantiated for every EditBuffer with a factory type that has a static make().
template <typename Factory>
struct UndoSelectionConformance : ::testing::Test {
    std::unique_ptr<EditBuffer> buffer = Factory::make();
    EditBuffer& b() { return *buffer; }
};

TYPED_TEST_SUITE_P(UndoSelectionConformance);

TYPED_TEST_P(UndoSelectionConformance, UndoRestoresTheSelectionAndTheSecondUndoTheCaret)
{
    const QString big = QString(5000, QLatin1Char('x'));
    const struct {
        const char* what;
        QString text;
        int start, length;
        bool wrap;  // wrapSelection("<B>", "</B>"), else setSelText(replacement)
        QString replacement;
    } rows[] = {
        {"wrap", "say abc now", 4, 3, true, {}},
        {"wrap of nothing", "say abc now", 4, 0, true, {}},
        {"small replacement", "say abc now", 4, 3, false, "<B>abc</B>"},
        {"4 KB replacement keeping both ends", "a" + big + "b", 0, 5002, false, "a" + big + "-b"},
        {"4 KB replacement keeping the inside", big, 0, 5000, false, "<P>" + big + "</P>"},
    };
    for (const auto& row : rows) {
        this->b().setText(row.text);
        this->b().setSelStart(row.start);
        this->b().setSelLength(row.length);
        if (row.wrap)
            this->b().wrapSelection("<B>", "</B>");
        else
            this->b().setSelText(row.replacement);
        const QString done = this->b().text();
        const int caret = this->b().selStart();
        this->b().undo();
        EXPECT_EQ(this->b().text(), row.text) << row.what;
        EXPECT_EQ(this->b().selStart(), row.start) << row.what;
        EXPECT_EQ(this->b().selLength(), row.length) << row.what;
        this->b().undo();
        EXPECT_EQ(this->b().text(), done) << row.what;
        EXPECT_EQ(this->b().selStart(), caret) << row.what;
        EXPECT_EQ(this->b().selLength(), 0) << row.what;
    }
}

REGISTER_TYPED_TEST_SUITE_P(UndoSelectionConformance, UndoRestoresTheSelectionAndTheSecondUndoTheCaret);
