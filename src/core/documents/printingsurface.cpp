// SPDX-License-Identifier: GPL-3.0-or-later
#include "printingsurface.h"

#include <algorithm>

namespace {

// The lines of text between CR LF, CR or LF.
template <class Fn> bool forEachLine(const QString& text, Fn fn)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (!fn(text.mid(start, i - start), true))
            return false;
        // CR LF counts as one line end: "a\r\nb" gives "a" and "b" with no empty line between
        // them.
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // The rest is passed on even when empty, so "a\n" gives "a" (ended) and then "" (not ended).
    return fn(text.mid(start), false);
}

} // namespace

int PrintingSurface::TextWidth(const QString& text)
{
    int widest = 0;
    forEachLine(text, [&](const QString& line, bool) {
        widest = std::max(widest, measure(line));
        return true;
    });
    return widest;
}

bool PrintingSurface::printLine(const QString& run)
{
    if (run.isEmpty())
        return true;
    // A line that would pass the bottom margin (as deep as the top one) goes on a new page.
    if (CurrentY > 0 && CurrentY - ScaleTop + lineHeight() > pageHeight() + ScaleTop) {
        // With ScaleTop -720, a line height of 240 and a page height of 14400, a line at CurrentY
        // 12720 still fits, as 13680 does not exceed 13680; at 12721 it moves on.
        if (!newPage())
            return false;
        // CurrentX is kept, so a line printed in several runs continues at the same x.
        CurrentY = 0;
    }
    if (!drawText(CurrentX - ScaleLeft, CurrentY - ScaleTop, run))
        return false;
    CurrentX += measure(run);
    return true;
}

void PrintingSurface::endLineHere()
{
    CurrentX = 0;
    CurrentY += lineHeight();
}

bool PrintingSurface::Print(const QString& text, bool endLine)
{
    return forEachLine(text, [&](const QString& line, bool lineEnds) {
        if (!printLine(line))
            return false;
        // An unended last line leaves the position behind its text, where the next Print() goes
        // on.
        if (lineEnds || endLine)
            endLineHere();
        return true;
    });
}

bool PrintingSurface::EndDoc()
{
    const bool ok = endDocument();
    CurrentX = CurrentY = 0;
    return ok;
}

void PrintingSurface::KillDoc()
{
    abortDocument();
    CurrentX = CurrentY = 0;
}
