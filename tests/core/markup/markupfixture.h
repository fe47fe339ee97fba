// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/testsession.h"

#include "app/selectionrequired.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

// A started session with one document whose text the test sets and selects.
class MarkupTest : public ::testing::Test {
protected:
    TestSession t;

    void SetUp() override
    {
        t.start();
        t.newDocument("Page");
        t.shell.messages.clear();
    }

    EditBuffer& text() { return t.text(); }
    Session& s() { return t.s(); }

    // The whole document, then the selection [start, start + length).
    void load(const QString& doc, int start, int length)
    {
        text().setText(doc);
        text().setSelStart(start);
        text().setSelLength(length);
    }
    // The whole document selected.
    void loadSelected(const QString& doc) { load(doc, 0, int(doc.size())); }

    bool modified() { return s().isModified(s().ActiveDocument); }

    // Exactly the select-text message was shown.
    void expectOnlySelectMessage()
    {
        ASSERT_EQ(t.shell.messages.size(), 1u);
        EXPECT_EQ(t.shell.messages[0].prompt, "Please select (highlight) the text first.");
        EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
        EXPECT_EQ(t.shell.messages[0].title, "Tagloom");
    }
};

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}
