// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

class CharsetGuesser;
class HtmlValidator;

// `tagloom --check FILE...`: checks each file as the editor would (decoded as the editor
// reads it, with the editor's charset detector) and prints each problem as "FILE:LINE:COLUMN: error|warning|hint: message".
// Returns 0 when no file has an error, 1 when one has, 2 when a file cannot be read or
// checked (the reason goes to err).
int runCheckCommand(const QStringList& files, HtmlValidator* validator, const CharsetGuesser* guesser,
                    const std::function<void(const QString&)>& out, const std::function<void(const QString&)>& err);
