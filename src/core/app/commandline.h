// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: -h/--help, -v/--version, "--", and the files to open.
struct CommandLine {
    enum class Action { Run, Help, Version, Error, CheckLinks, Check };
    Action action = Action::Run;
    QStringList files; // as given, for Run and Check
    QString linkFolder; // for CheckLinks: the site folder whose links are checked
    QString message;   // what to print: the usage, the version or the error (each ends with "\n")
};

// arguments[0] is the program. Help and version win over everything before a "--", so they
// answer whatever else is given (Qt's own options included, before Qt has taken them);
// an unknown option is an error; before Qt took its options (not `strict`), Qt's own options
// are known too.
CommandLine parseCommandLine(const QStringList& arguments, bool strict);

QString commandLineUsage();
QString commandLineVersion();
