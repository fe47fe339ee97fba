// SPDX-License-Identifier: GPL-3.0-or-later
// Golden cases of the builders: each folder of fixtures/golden/<builder>/ holds a page before
// (origin.htm), the author's entries (steps.txt) and the page after (expected.htm); the
// table reader's cases also hold what the builder read (expected-read.txt). The format is
// described in fixtures/golden/README.md. TAGLOOM_GOLDEN_WRITE=1 rewrites the expected files
// from what the builders do now, for a reviewer to read in the diff.

#include "support/testsession.h"

#include "builders/framesdesigner.h"
#include "builders/gridmodel.h"
#include "builders/mailtoform.h"
#include "builders/tablebuilder.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each fixture folder becomes one run of a single parameterised test. The test loads the marked
// origin page into a fresh session, opens the builder by its menu command, replays the steps and
// compares the resulting page, selection included. readSteps cuts the lines using the word counts
// of the builder in hand, and that builder's run function turns each step into calls on it. The
// pairs unmark and mark, readFixture and writeFixture, and tableEntries and the table steps mirror
// each other, so a change to one side needs the same change to the other.
const QString SelectionStart = QStringLiteral("[[");
const QString SelectionEnd = QStringLiteral("]]");

// Both strings are folder names, joined to the fixture root fixed at compile time.
struct GoldenCase {
    QString builder;
    QString name;
    QString dir() const { return QStringLiteral(TAGLOOM_FIXTURES_DIR "/golden/") + builder + u'/' + name; }
};

// Called when googletest registers the tests, before a test body runs, so a new folder becomes a
// case without a change here. Sorting by name keeps the order of cases stable, and the Dirs filter
// passes over plain files such as the README.
std::vector<GoldenCase> goldenCases()
{
    std::vector<GoldenCase> cases;
    const QDir root(QStringLiteral(TAGLOOM_FIXTURES_DIR "/golden"));
    for (const QString& builder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& name :
             QDir(root.filePath(builder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            cases.push_back({builder, name});
    return cases;
}

// Files keep LF line ends; pages hold CR LF.
QString readFixture(const QString& path)
{
    // A file that cannot be opened reads as an empty string: no steps for steps.txt, and for
    // expected.htm a text that cannot match, since mark() always puts the markers in.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Every LF gains a CR, so a fixture already saved with CR LF would come out as CR CR LF.
    return QString::fromUtf8(f.readAll()).replace(u'\n', QStringLiteral("\r\n"));
}

// Takes the text by value because replace() edits it in place.
void writeFixture(const QString& path, QString text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8());
}

// A page with its selection marked by "[[" and "]]" ("[[]]" for the caret).
struct MarkedPage {
    // The text is held without its markers, and the two numbers count from its start with CR LF as
    // two characters.
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// Turns "ab[[cd]]ef" into "abcdef" with selStart 2 and selLength 2. Without a complete pair of
// markers the text stays as it is and the selection is empty at 0.
MarkedPage unmark(QString text)
{
    MarkedPage page;
    const qsizetype start = text.indexOf(SelectionStart);
    // The search begins at the opening marker, so a "]]" earlier in the page, as in a script, is
    // not taken for the end.
    const qsizetype end = start < 0 ? -1 : text.indexOf(SelectionEnd, start);
    if (start >= 0 && end >= 0) {
        // The end marker goes first, since removing the start marker would shift it. In the
        // example start is 2 and end is 6, so the length is 6 - 2 - 2 = 2.
        text.remove(end, SelectionEnd.size());
        text.remove(start, SelectionStart.size());
        page.selStart = int(start);
        page.selLength = int(end - start - SelectionStart.size());
    }
    page.text = text;
    return page;
}

QString mark(const EditBuffer& box)
{
    QString text = box.text();
    // Inserted before the start marker, so that selStart still points to the right place. With an
    // empty selection both go in at the same offset and give "[[]]".
    text.insert(box.selStart() + box.selLength(), SelectionEnd);
    text.insert(box.selStart(), SelectionStart);
    return text;
}

// One line of steps.txt: the verb, then the words; the last word takes the rest of the line.
struct Step {
    QString verb;
    QStringList args;
    // A missing word reads as an empty string, so number() gives 0 for it, as it does for a word
    // that is not a number.
    QString arg(int i) const { return i < args.size() ? args[i] : QString(); }
    int number(int i) const { return arg(i).toInt(); }
    // Empty parts are kept to hold the columns in place: "a||c" gives three cells, and an empty
    // word gives one empty cell.
    QStringList cells(int i) const { return arg(i).split(u'|'); }
};

// The count says how many words follow the verb. With a count of 2, "row 2 a b|c" gives "2" and "a
// b|c". A verb not in the table counts as 1, so it still reaches the run function, which reports
// it.
std::vector<Step> readSteps(const QString& path, const QHash<QString, int>& wordCounts)
{
    std::vector<Step> steps;
    for (QString line : readFixture(path).split(QStringLiteral("\r\n"))) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        Step step;
        const qsizetype blank = line.indexOf(u' ');
        step.verb = line.left(blank < 0 ? line.size() : blank);
        QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        // Splits off all words but the last, so a count of 1 or 0 skips the loop.
        for (int i = 1; i < wordCounts.value(step.verb, 1) && !rest.isEmpty(); ++i) {
            const qsizetype b = rest.indexOf(u' ');
            step.args << rest.left(b < 0 ? rest.size() : b);
            rest = b < 0 ? QString() : rest.mid(b + 1);
        }
        // A blank after the verb means that an entry was given, even an empty one: "width " passes
        // one empty argument, which can clear a value, while a bare "ok" passes none.
        if (!rest.isEmpty() || blank >= 0)
            step.args << rest;
        steps.push_back(step);
    }
    return steps;
}

// ---- the builders -----------------------------------------------------------------------

// Steps of the table builder; also the form in which expected-read.txt says what it read.
const QHash<QString, int> TableWords{{"columns", 1}, {"centered", 1}, {"width", 1}, {"border", 1}, {"spacing", 1},
                                     {"padding", 1}, {"align", 2},    {"row", 2},   {"ok", 0}};

// An unknown verb is recorded as a failure, and the remaining steps still run.
void runTableStep(TableBuilder& b, const Step& s)
{
    if (s.verb == "columns")
        b.pickCollist(s.arg(0));
    else if (s.verb == "centered")
        b.setCentered(s.number(0) != 0);
    else if (s.verb == "width")
        b.setWidthlist(s.arg(0));
    else if (s.verb == "border")
        b.setBorderlist(s.arg(0));
    else if (s.verb == "spacing")
        b.setSpacinglist(s.arg(0));
    else if (s.verb == "padding")
        b.setPaddinglist(s.arg(0));
    else if (s.verb == "align")
        b.setAlignment(s.number(0), s.arg(1));
    else if (s.verb == "row") {
        // Cells fill from column 0, so "row 1 a|b" sets columns 0 and 1 and leaves the later ones
        // as they were.
        const QStringList cells = s.cells(1);
        for (int c = 0; c < cells.size(); ++c)
            b.Thegrid.setTextAt(s.number(0), c, cells[c]);
    } else if (s.verb == "ok")
        b.OKButton_Click(0);
    else
        ADD_FAILURE() << "unknown table step " << s.verb.toStdString();
}

// What the builder holds, written as the steps that would enter it.
QString tableEntries(const TableBuilder& b)
{
    QStringList lines;
    lines << "columns " + b.Collist << QStringLiteral("centered %1").arg(b.Centeredcheck ? 1 : 0)
          << "width " + b.Widthlist << "border " + b.Borderlist << "spacing " + b.Spacinglist
          << "padding " + b.Paddinglist;
    // Stops at the shorter of the alignment list and the grid's columns, so neither is read past
    // its end.
    for (int c = 0; c < int(b.Alignlist.size()) && c < b.Thegrid.cols(); ++c)
        lines << QStringLiteral("align %1 %2").arg(c).arg(b.Alignlist[size_t(c)].text);
    for (int r = 0; r < b.Thegrid.rows(); ++r) {
        // A row without text is left out, but the empty cells of a written row stay between their
        // bars, so that replaying it puts each text back in its column.
        const QStringList cells = b.Thegrid.rowTexts(r);
        if (!cells.join(QString()).isEmpty())
            lines << QStringLiteral("row %1 ").arg(r) + cells.join(u'|');
    }
    // The closing line end matches a fixture file whose last line ends in LF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The third word of "split" holds all the sizes, parted by bars.
const QHash<QString, int> FramesWords{{"split", 3}, {"name", 2}, {"ok", 0}};

void runFramesStep(FramesDesigner& f, const Step& s)
{
    if (s.verb == "split") {
        const QStringList sizes = s.cells(2);
        f.cellClick(s.number(0));
        f.chooseOrientation(s.arg(1));
        // The step does not state the number of parts; it follows from the sizes. "20%|80%" gives
        // 2 and then fills size boxes 0 and 1.
        f.chooseNumber(int(sizes.size()));
        for (int i = 0; i < sizes.size(); ++i)
            f.setSizeboxText(i, sizes[i]);
        f.split();
    } else if (s.verb == "name") {
        // LastCell() is itself a valid index, hence the "<=". Cells are found by their Tag, not by
        // position, and each match gets the text.
        for (int i = 0; i <= f.LastCell(); ++i)
            if (f.Cell[size_t(i)].Tag == s.arg(0))
                f.setCellText(i, s.arg(1));
    } else if (s.verb == "ok") {
        f.ok();
    } else {
        ADD_FAILURE() << "unknown frames step " << s.verb.toStdString();
    }
}

// "cell" takes the grid, the row and then the cells; "key" takes an index and its text.
const QHash<QString, int> MailtoWords{{"type", 1}, {"email", 1}, {"submit", 1},   {"reset", 1},
                                      {"key", 2},  {"cell", 3},  {"multiple", 1}, {"size", 1},
                                      {"cols", 1}, {"rows", 1},  {"ok", 0}};

void runMailtoStep(MailtoForm& m, const Step& s)
{
    if (s.verb == "type")
        m.selectionClick(s.number(0));
    else if (s.verb == "email")
        m.Emailbox = s.arg(0);
    else if (s.verb == "submit")
        m.Submitbox = s.arg(0);
    else if (s.verb == "reset")
        m.Resetbox = s.arg(0);
    else if (s.verb == "key")
        m.thekey[size_t(s.number(0))] = s.arg(1);
    else if (s.verb == "cell") {
        // As the author does it: click the cell, type into the cell editor.
        const int grid = s.number(0);
        // entryChanged() is given the grid and the text but no row or column, so each cell has to
        // be made current before its text is entered.
        const QStringList cells = s.cells(2);
        for (int c = 0; c < cells.size(); ++c) {
            m.Thegrid(grid).userMoveTo(s.number(1), c);
            m.Thegrid(grid).userClick();
            m.entryChanged(grid, cells[c]);
        }
    } else if (s.verb == "multiple")
        m.Multiplebox2 = s.number(0) != 0;
    else if (s.verb == "size")
        m.Sizelist2 = s.arg(0);
    else if (s.verb == "cols")
        m.Colsbox4 = s.arg(0);
    else if (s.verb == "rows")
        m.Rowsbox4 = s.arg(0);
    else if (s.verb == "ok")
        m.ok();
    else
        ADD_FAILURE() << "unknown mailto step " << s.verb.toStdString();
}

// ---- the test ---------------------------------------------------------------------------

class GoldenBuilders : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBuilders, TurnTheOriginIntoTheExpectedPage)
{
    const GoldenCase& c = GetParam();
    const QString dir = c.dir();
    // Unset or any value but 1 leaves the fixtures alone.
    const bool rewrite = qEnvironmentVariableIntValue("TAGLOOM_GOLDEN_WRITE") == 1;

    TestSession t;
    t.start();
    t.newDocument("golden");
    t.shell.onForm("Tableform", [](FormModel&) {});
    // Checked here because readFixture would pass a missing page off as an empty one.
    ASSERT_TRUE(QFile::exists(dir + "/origin.htm")) << "no origin.htm in " << dir.toStdString();
    const MarkedPage origin = unmark(readFixture(dir + "/origin.htm"));
    // The text goes in first, since the selection's offsets refer to it.
    t.text().setText(origin.text);
    t.text().setSelStart(origin.selStart);
    t.text().setSelLength(origin.selLength);

    // Matches by prefix, so "table-reader" and other folders beginning with "table" share this
    // branch.
    if (c.builder.startsWith("table")) {
        t.run("mnuTables");
        TableBuilder* b = t.s().subsystems().tableBuilder().current.get();
        ASSERT_NE(b, nullptr);
        const QString readPath = dir + "/expected-read.txt";
        if (rewrite && c.builder == "table-reader")
            writeFixture(readPath, tableEntries(*b));
        // Must come before the steps, which change what the builder holds. Any table case with
        // this file is checked, though only "table-reader" cases have it written.
        if (QFile::exists(readPath)) {
            EXPECT_EQ(tableEntries(*b).toStdString(), readFixture(readPath).toStdString());
        }
        for (const Step& s : readSteps(dir + "/steps.txt", TableWords))
            runTableStep(*b, s);
    } else if (c.builder == "frames") {
        t.run("mnuCreateframes");
        for (const Step& s : readSteps(dir + "/steps.txt", FramesWords))
            runFramesStep(t.s().subsystems().framesDesigner(), s);
    } else if (c.builder == "mailto") {
        t.run("mnuMailto");
        for (const Step& s : readSteps(dir + "/steps.txt", MailtoWords))
            runMailtoStep(t.s().subsystems().mailtoForm(), s);
    } else {
        // A new builder folder needs a branch above, or each of its cases ends here.
        FAIL() << "no builder named " << c.builder.toStdString();
    }

    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(t.shell.messages.empty()) << t.shell.messages.front().prompt.toStdString();
    const QString expectedPath = dir + "/expected.htm";
    // Written before the comparison, which then reads the new file. A bare LF in the page would
    // come back as CR LF and still show as a difference.
    if (rewrite)
        writeFixture(expectedPath, mark(t.text()));
    // Compared with the selection marked, so the caret's place is part of the golden text.
    EXPECT_EQ(mark(t.text()).toStdString(), readFixture(expectedPath).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenBuilders, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // Test names may not hold blanks or punctuation, so "table-reader"
                             // and "two rows" give "table_reader_two_rows". Names must also be
                             // unique: folders "a-b" and "a.b" of one builder would clash.
                             QString name = info.param.builder + u'_' + info.param.name;
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber())
                                     ch = u'_';
                             return name.toStdString();
                         });

} // namespace
