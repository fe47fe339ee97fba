// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagemodels.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"

#include <QStringList>

namespace {

// Builds five blocks of sample HTML from fixed strings and inserts a chosen one into the active
// document. Each builder returns a plain list of lines without line ends; text() picks the builder
// by index and joins its list with this CR LF, and InsertPageModel adds a surrounding page when
// needed before handing the result to the edit buffer. The builders keep no state, so the index
// alone decides the text. The switch in text(), the title table and Count share one numbering and
// must change together.
const QString CrLf = QStringLiteral("\r\n");

// Nothing inside s is escaped, so a double quote within it would end the HTML attribute early; the
// callers here pass only quote-free text.
QString q(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The empty first entry comes on top of the CR LF that text() puts in front, so this model starts
// with two empty lines where the others start with one.
QStringList frameModel()
{
    return {
        QString(),
        QStringLiteral(
            "<!-- INSTRUCTIONS:  THIS ROUTINE IS LIKE THE 'CONTROL PANEL' FOR THE THE (2) .HTML FILES LISTED "
            "BELOW NEXT TO <FRAME SRC -- BUILD THE (2) .HTML PAGES JUST LIKE YOU WOULD ANY OTHER WEB PAGE.  "
            "Replace the FIRST 'xxxxx.htm' with the name of the HTML document file that is to be displayed "
            "inside the LEFT frame.  KEEP IN MIND THAT YOUR TEXT OR GRAPHICS NEED TO FIT WITHIN 20% OF THE "
            "SCREEN WIDTH WITHOUT WRAPPING.  REPEAT THE PROCESS FOR THE 2ND PAGE and replace the "
            "'xxxxx.htm' with the name of the HTML document file to be displayed in the RIGHT frame.   If "
            "necessary, change the size of the left frame which is currently set at (20%). YOU WILL NOT "
            "SEE ANY DISPLAY ON THE BROWSER UNTIL YOU GIVE IT (2) ACTUAL HTML FILES. -->"),
        QString(),
        QStringLiteral("<FRAMESET COLS=20%,*>"),
        QStringLiteral("<FRAME SRC=xxleftFR.htm   MARGINWIDTH=10 MARGINHEIGHT=10  NAME=Frame11>"),
        QStringLiteral("<FRAME SRC=xxrghtFR.htm  MARGINWIDTH=10 MARGINHEIGHT=10  NAME=Frame12>"),
        QStringLiteral("</FRAMESET>"),
    };
}

QStringList tableModel()
{
    QStringList lines = {
        QStringLiteral("<H2 ALIGN = Center> This is a 4 x 4 Table Model - Center Text</H2>"),
        QString(),
        QStringLiteral("<!-- INSTRUCTIONS:  Change the table width (defaulted to 90%) and then border width (4 pixels) "
                       "as appropriate.  TO ADD MORE TABLE SLOTS, COPY AND PASTE TABLE SECTION TO AN AREA BELOW -->"),
        QString(),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE WIDTH=") + q("90%") + QStringLiteral(" BORDER=4 >"),
    };
    for (int row = 1; row <= 2; ++row) {
        const QString r = QString::number(row);
        // arg() replaces every %1 in its literal, so one call numbers both cells: row 2 gives A2
        // and B2 here, then C2 and D2. The empty string at the end of the pass becomes an empty
        // line between rows.
        lines << QStringLiteral("<TR>")
              << QStringLiteral("<TD><CENTER>A%1 TEXT</CENTER></TD><TD><CENTER>B%1 TEXT</CENTER></TD>").arg(r)
              << QStringLiteral("<TD><CENTER>C%1 TEXT</CENTER></TD><TD><CENTER>D%1 TEXT</CENTER></TD>").arg(r)
              << QStringLiteral("</TR>") << QString();
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>");
    return lines;
}

// One picture link with its description: five lines.
QStringList hotLinkEntry(int k, const QString& valign)
{
    const QString label = k == 1 ? QStringLiteral("Hot Link 1") : QStringLiteral("Hot Link 2");
    // The two-string arg() fills both places in a single pass, so a percent sign inside the label
    // could not be mistaken for another place mark.
    const QString description =
        QStringLiteral(">%1</A></B> - Direct your web surfer to everything they ever wanted to know about your "
                       "product, service, resource or photo # %2....")
            .arg(label, QString::number(k));
    // arg() applies to the literal directly before it, ahead of the +, so only valign is
    // substituted and the quoted pieces are appended as they are.
    return {
        QStringLiteral("<TD VALIGN=%1 ALIGN=center><A HREF=").arg(valign) + q("xxxxx.htm") + QStringLiteral(">"),
        QStringLiteral("<IMG SRC=") + q("xxxxx.gif") + QStringLiteral(" WIDTH=60 HEIGHT=60 BORDER=0 ALT=") + q(label) +
            QStringLiteral("></A>"),
        QStringLiteral("</TD>"),
        QStringLiteral("<TD VALIGN=%1><B><A HREF=").arg(valign) + q("xxxxx.htm") + description,
        QStringLiteral("</TD>"),
    };
}

QStringList hotLinkModel()
{
    const QString comment = QStringLiteral(
        "<!-- INSTRUCTIONS:  Enter the HOT LINK or hypertext link location <A HREF....for each product photo.  Then, "
        "enter the graphic image into the <IMG SRC... area of each product line. -->");
    const QString rowStart = QStringLiteral("<TR VALIGN=top>");
    const QString rowEnd = QStringLiteral("</TR><P>");
    QStringList lines = {
        QStringLiteral("<H2 ALIGN = Center>Graphic Left - Hot Link - Description </H2>"),
        QString(),
        comment,
        QString(),
        QStringLiteral("<TABLE>"),
    };
    // Appending a list adds its lines one by one, so each row comes to seven lines: the row start,
    // the five of the entry and the row end.
    for (int k = 1; k <= 4; ++k)
        lines << rowStart << hotLinkEntry(k, QStringLiteral("middle")) << rowEnd;
    lines << QStringLiteral("</TABLE><P>")
          << QStringLiteral("<H2 ALIGN = Center>Graphic Left - Hot Link - Description - 2 Columns</H2>") << QString()
          << comment << QString() << QStringLiteral("<TABLE>");
    // The step of 2 puts entries k and k + 1 side by side: k = 1 gives a row with 1 and 2, k = 3 a
    // row with 3 and 4. Another pair needs the limit raised by 2.
    for (int k = 1; k <= 3; k += 2)
        lines << rowStart << hotLinkEntry(k, QStringLiteral("top")) << hotLinkEntry(k + 1, QStringLiteral("top"))
              << rowEnd;
    lines << QStringLiteral("</TABLE><P>");
    return lines;
}

QStringList menuModel()
{
    QStringList lines = {
        QStringLiteral("<H2 ALIGN = Center> This is a Menu of Links for Bottom of PAGE  </H2>"),
        QString(),
        QStringLiteral("<!-- INSTRUCTIONS:  THIS TYPE OF HOT LINK 'MENU' IS USUALLY PLACED AT THE BOTTOM OF THE WEB "
                       "PAGE.   Change the links to the HTML documents and the descriptions as appropriate. -->"),
        QString(),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<H4>"),
    };
    const char* links[][2] = {{"/xxhome.htm", "Home"},    {"/xproduct.htm", "Products"}, {"/xxviewer.htm", "About"},
                              {"/xxxorder.htm", "Order"}, {"/xxxxhelp.htm", "Help"},     {"/xcontent.htm", "Contents"}};
    // The bar separates links, so the sixth one goes without it. Both 6 and 5 are tied to the
    // length of links and have to follow when an entry is added or removed.
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("<A HREF=") + q(QString::fromLatin1(links[i][0])) + QLatin1Char('>') +
                     QString::fromLatin1(links[i][1]) + (i < 5 ? QStringLiteral("</A> |") : QStringLiteral("</A>"));
    lines << QStringLiteral("</H4>") << QStringLiteral("</CENTER>");
    return lines;
}

QStringList columnModel()
{
    QStringList lines = {
        QStringLiteral("<H2 ALIGN = Center> This is a 2-Column (Invisable Table) Model </H2>"),
        QString(),
        QStringLiteral("<!-- INSTRUCTIONS:  Change the table width (defaulted to 100%).  TO ADD MORE TABLE SLOTS, COPY "
                       "AND PASTE TABLE SECTION TO AN AREA BELOW -->"),
        QString(),
        QStringLiteral("<TABLE WIDTH=") + q("100%") + QStringLiteral(" BORDER=0 >"),
    };
    for (int n = 1; n <= 3; ++n)
        lines << QStringLiteral("<TR>")
              << QStringLiteral("<TD>A%1 TEXT</TD><TD>B%1 TEXT........................................ </TD>").arg(n)
              << QStringLiteral("</TR>") << QString();
    lines << QStringLiteral("</TABLE>");
    return lines;
}

} // namespace

namespace PageModels {

QString title(int index)
{
    // The order matches the cases in text(). An entry left out after raising Count would be a null
    // pointer, which the compiler accepts without complaint.
    static const char* titles[Count] = {"2-Frame 20/80", "4 X 4 Table", "Hot Link", "Menu Link",
                                        "2-Column Layout (20/80)"};
    // The range test comes before the array access; an index outside 0 to 4 gives a null string.
    return index >= 0 && index < Count ? QString::fromLatin1(titles[index]) : QString();
}

QString text(int index)
{
    QStringList lines;
    switch (index) {
    case 0:
        lines = frameModel();
        break;
    case 1:
        lines = tableModel();
        break;
    case 2:
        lines = hotLinkModel();
        break;
    case 3:
        lines = menuModel();
        break;
    case 4:
        lines = columnModel();
        break;
    default:
        // An unknown index returns before the join, so it yields an empty string without even the
        // leading CR LF.
        return {};
    }
    return CrLf + lines.join(CrLf);
}

} // namespace PageModels

void InsertPageModel(Session& s, qint16 index)
{
    if (index < 0 || index >= PageModels::Count)
        return;
    // The two line ends close the model's last line and leave an empty one after it, which
    // separates the model from whatever follows, be it document text or the closing BODY tag.
    QString m = PageModels::text(index) + CrLf + CrLf;
    EditBuffer* box = s.activeText();
    if (!box)
        return;
    const QString current = box->text();
    // An empty document never enters the loop and so counts as blank. Only the space character is
    // skipped: a single tab or line break already makes the document non-blank, and the model then
    // goes in without the page around it.
    bool onlyBlanks = true;
    for (QChar c : current)
        if (c != QLatin1Char(' ')) {
            onlyBlanks = false;
            break;
        }
    // The model brings its own line ends at both edges: its leading CR LF ends the anchor line,
    // and its trailing ones put the closing BODY tag on a new line, so neither join adds another.
    if (onlyBlanks)
        m = QStringLiteral("<HTML>") + CrLf + QStringLiteral("<HEAD>") + CrLf + QStringLiteral("<TITLE>") +
            PageModels::title(index) + QStringLiteral("</TITLE>") + CrLf + QStringLiteral("<BODY>") + CrLf +
            QStringLiteral("<A NAME = \"TOP\"> </A>") + m + QStringLiteral("</BODY>") + CrLf +
            QStringLiteral("</HTML>");
    box->setSelText(m);
    // Reached only after text has been inserted; the early returns above leave the menus as they
    // were.
    for (const char* menu : {"mnuEdit", "mnuInsert", "mnuFormat"})
        s.controls().setEnabled(QString::fromLatin1(menu), true);
}
