// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkcommand.h"

#include "documents/documentfile.h"
#include "outputline.h"
#include "pagechecker.h"

#include <QFileInfo>

// Reads, decodes and checks the files in the order given, sending one line per problem to `out`
// and one per failed file to `err`. A failure only sets a flag and the loop goes on, so one bad
// file does not hide the problems of the rest.
int runCheckCommand(const QStringList& files, HtmlValidator* validator, const CharsetGuesser* guesser, const std::function<void(const QString&)>& out,
                    const std::function<void(const QString&)>& err)
{
    bool anyError = false;
    bool unreadable = false;
    for (const QString& file : files) {
        const DocumentFile::ReadResult read = DocumentFile::read(file, DocumentFile::MaxBytes, guesser);
        if (!read.ok) {
            err(QStringLiteral("tagloom: %1\n").arg(oneLinePart(read.error.simplified())));
            unreadable = true;
            continue;
        }
        const DecodedText decoded = read.content();
        const CheckResult result =
            PageChecker::check({decoded.text.toUtf8(), QFileInfo(file).absoluteFilePath()}, validator);
        if (!result.ok) {
            err(QStringLiteral("%1: %2\n").arg(oneLinePart(file), oneLinePart(result.failure)));
            unreadable = true;
            continue;
        }
        for (const Problem& p : result.problems) {
            anyError = anyError || p.kind == Problem::Kind::Error;
            // Names and messages are escaped, since a line break in one would split the record for
            // whoever reads the output by lines.
            out(QStringLiteral("%1:%2:%3: %4: %5\n")
                    .arg(oneLinePart(file))
                    .arg(p.line)
                    .arg(p.column)
                    .arg(problemKindName(p.kind), oneLinePart(p.message)));
        }
    }
    // A failed file outranks errors: one unreadable file and one with errors give 2. Warnings and
    // hints alone leave 0.
    return unreadable ? 2 : anyError ? 1 : 0;
}
