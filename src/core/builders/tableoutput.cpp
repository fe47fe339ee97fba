// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableoutput.h"

#include "gridmodel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace TableText {

// Turns the table builder's grid, attribute entries and column alignments into the HTML text of a
// table. Numeric attributes pass through leadingNumber and then numberText, so only a plain number
// reaches a tag, whatever else the entry held: "80px" becomes 80. An entry that yields 0, such as
// "Default", selects the fallback for its attribute. Nothing is kept between calls.
double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // A leading "+" is skipped but not copied, because std::from_chars rejects it.
    std::string digits;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            digits += '-';
        ++i;
    }
    bool any = false;
    // The limit of 128 matters because isDigit() also accepts digits of other scripts, which would
    // be cut to a wrong char. Exponents are not read: "1e5" gives 1.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += char(text[i].unicode());
        any = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        digits += '.';
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            digits += char(text[i].unicode());
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc())
        return 0;
    (void)end;
    return std::isfinite(value) ? value : 0;
}

QString numberText(double value)
{
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Fixed notation of the largest or smallest doubles takes over 300 characters.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(buf, end - buf);
}

QString tableHtml(const GridModel& grid, const TableAttributes& a, const QStringList& alignments)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    if (a.centered)
        out += QStringLiteral("<CENTER>") + crlf;
    out += QStringLiteral("<TABLE ");

    // "80" gives WIDTH="80%", while "Default", zero or a negative number gives WIDTH=50%.
    const double width = leadingNumber(a.width);
    if (width > 0)
        out += QStringLiteral("WIDTH=\"") + numberText(width) + QStringLiteral("%\" ");
    else
        out += QStringLiteral("WIDTH=50% ");
    // Unlike the other numbers, a negative border is written as it stands: "-1" gives BORDER=-1.
    const double border = leadingNumber(a.border);
    out += QStringLiteral("BORDER=") + (border != 0 ? numberText(border) : QStringLiteral("0")) + u' ';
    // An attribute without a value is left out: "CELLSPACING= CELLPADDING=" reads in a
    // browser as a spacing of "CELLPADDING=".
    const double spacing = leadingNumber(a.spacing);
    if (spacing > 0)
        out += QStringLiteral("CELLSPACING=") + numberText(spacing) + u' ';
    const double padding = leadingNumber(a.padding);
    if (padding > 0)
        out += QStringLiteral("CELLPADDING=") + numberText(padding) + u' ';
    out += u'>' + crlf;

    // Built once per column, since the opening tag is the same in every row; "Right" gives <TD
    // ALIGN=RIGHT>.
    QStringList cellTags;
    for (int c = 0; c < grid.cols(); ++c) {
        const QString align = c < alignments.size() ? alignments[c] : QString();
        if (align.isEmpty() || align == QLatin1String("Left"))
            cellTags << QStringLiteral("<TD>");
        else
            cellTags << QStringLiteral("<TD ALIGN=") + align.toUpper() + u'>';
    }

    // With text in rows 0, 1 and 3, only rows 0 and 1 are written. A cell holding just a space
    // counts as filled.
    for (int r = 0; r < grid.rows(); ++r) {
        bool empty = true;
        for (int c = 0; c < grid.cols() && empty; ++c)
            empty = grid.textAt(r, c).isEmpty();
        if (empty)
            break;
        out += QStringLiteral("<TR>") + crlf + u'\t';
        for (int c = 0; c < grid.cols(); ++c)
            out += cellTags[c] + grid.textAt(r, c) + QStringLiteral("</TD>");
        out += crlf + QStringLiteral("</TR>") + crlf;
    }
    out += QStringLiteral("</TABLE>");
    if (a.centered)
        out += crlf + QStringLiteral("</CENTER>");
    return out;
}

} // namespace TableText
