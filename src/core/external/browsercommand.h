// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The browser setting's line as a program and its arguments ("chromium --no-sandbox",
// "firefox -P web"), never handed to a shell.

// Splits a line into words as a POSIX shell does, without expanding anything: blanks
// separate words; '...' keeps everything literally; "..." keeps everything but a backslash
// before \ " $ ` (which stands for that character); a backslash outside quotes takes the next
// character literally. nullopt for an unterminated quote or a backslash at the very end.
std::optional<QStringList> splitCommandLine(const QString& line);

// A word that splitCommandLine reads back as it is: unchanged when it holds nothing a shell
// treats specially, else in single quotes.
QString quoteForCommandLine(const QString& word);

struct BrowserCommand {
    QString program;  // "" when the line cannot be read
    QStringList arguments;
    QString error;    // why the line cannot be read
};

// A line that names an existing file as it stands is that program alone (paths with blanks
// stored before arguments were read keep working); any other line is split as above.
BrowserCommand browserCommand(const QString& line);
