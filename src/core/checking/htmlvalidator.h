// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A markup validator (libtidy in the program) as the checks use it. It reads a copy of the
// page as UTF-8 and reports what it finds; it never changes the text and its own output
// document is never used. Implementations must allow one call at a time per object from a
// worker thread.
class HtmlValidator {
public:
    // Which rules the page is held to: those its DOCTYPE names, or HTML 4.01 Transitional
    // for a page that names none.
    enum class Rules { Declared, Html401Transitional };

    struct Message {
        enum class Level { Info, Warning, Access, Error, Fatal };
        Level level = Level::Warning;
        int line = 0;   // from 1; 0 for a message about the whole page
        int column = 0; // from 1, in characters (tabs count one)
        QString key;    // the validator's own name of the message
        QString text;   // the message without its position
    };

    // The most messages one run keeps: a broken 10 MB page can make millions.
    static constexpr int MaxMessages = 20000;

    struct Run {
        bool ok = false;
        QString failure; // why the page could not be checked, when not ok
        std::vector<Message> messages;
        bool truncated = false; // more than MaxMessages were found
    };

    virtual ~HtmlValidator() = default;
    virtual Run validate(const QByteArray& utf8, Rules rules) = 0;
};
