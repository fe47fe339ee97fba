// SPDX-License-Identifier: GPL-3.0-or-later
#include "abbreviationcommand.h"

#include "abbreviation.h"
#include "app/commandregistry.h"
#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

namespace {

// How far back the start of the caret's line is looked for: abbreviations are short, and a
// longer line (a minified page) is read no further.
constexpr int LookBack = 4096;

QString leadingBlanks(const QString& line)
{
    int n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return line.left(n);
}

} // namespace

void runExpandAbbreviation(Session& s)
{
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box)
        return;
    if (box->selLength() > 0) {
        s.shell().beep();
        return;
    }
    const int caret = box->selStart();
    const int from = qMax(0, caret - LookBack);
    const QString before = box->textRange(from, caret - from);
    const int lineBreak = qMax(before.lastIndexOf(u'\n'), before.lastIndexOf(u'\r'));
    // With no line break in the text read, line begins at the real start of the line only if
    // reading began at offset 0. Otherwise its first blanks may lie in mid-line and must not be
    // taken for the indentation.
    const bool wholeLine = lineBreak >= 0 || from == 0;
    const QString line = before.mid(lineBreak + 1);
    const int start = abbreviationStart(line, int(line.size()));

    AbbreviationLayout layout;
    if (wholeLine)
        layout.indent = leadingBlanks(line);
    if (!layout.indent.isEmpty() && !layout.indent.contains(u'\t'))
        layout.indentUnit = QStringLiteral("  ");
    const QString abbreviation = line.mid(start);
    const auto expansion = expandAbbreviation(abbreviation, layout);
    if (!expansion) {
        s.shell().beep();
        return;
    }
    // Turns the position in line back into a document offset. With from 0, a line break at 2 and
    // two blanks before the abbreviation, start is 2 and at is 0 + 2 + 1 + 2 = 5. With no line
    // break lineBreak is -1, which the + 1 cancels.
    const int at = from + lineBreak + 1 + start;
    box->setSelStart(at);
    box->setSelLength(int(abbreviation.size()));
    box->setSelText(expansion->text);
    box->setSelStart(at + expansion->caret);
    s.markActiveModified();
}

void registerCompletionCommands(Session& s)
{
    // The command holds the session by reference, so the session must outlive it.
    s.commands().add("mnuExpandAbbreviation", [&s] { runExpandAbbreviation(s); });
}
