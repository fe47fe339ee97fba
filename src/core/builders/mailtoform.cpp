// SPDX-License-Identifier: GPL-3.0-or-later
#include "mailtoform.h"

#include "gridmodel.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <cmath>

namespace {

// Builds an HTML mail form one group of elements at a time and inserts each group into the active
// document. runMailtoCommand() loads and shows the window, selectionClick() compares the caret
// with the form tags already in the document to set NewFormMode, and ok() uses that mode to decide
// whether to wrap the elements in a start tag, buttons and an end tag. Each grid shares its
// current cell with an editor in Entry: typing reaches the cell through entryChanged(), and moving
// to another cell refreshes Entry.
const QString CrLf = QStringLiteral("\r\n");
const QChar Q = QLatin1Char('"');

// An entry that becomes an attribute value is written with its quote, "<", ">" and "&" as
// character references, so the form's tags stay whole and the value reads back as typed.
// Prompts are page text, written as typed: the author may mark them up.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }
QString quoted(const QString& text) { return Q + escaped(text) + Q; }

// Whether a box holds a number ("6", " 12 ", "2.5").
bool isNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

} // namespace

QStringList MailtoForm::typeNames()
{
    return {QStringLiteral("Text Boxes"), QStringLiteral("Radio Buttons"), QStringLiteral("Pull-down List"),
            QStringLiteral("Check Boxes"), QStringLiteral("Comment Box")};
}

QStringList MailtoForm::pageCaptions()
{
    return {QStringLiteral("Text Boxes"), QStringLiteral("Radio Buttons"), QStringLiteral("Pull-down List"),
            QStringLiteral("Check Boxes"), QStringLiteral("Commentbox")};
}

QStringList MailtoForm::sizeChoices()
{
    QStringList sizes;
    for (int i = 1; i <= 6; ++i)
        sizes << QString::number(i);
    return sizes;
}

MailtoForm::MailtoForm(Session& session) : FormModel(QStringLiteral("Mailtoform")), m_session(session)
{
    m_grids[0] = std::make_unique<GridModel>(GridRows, 4, 1, 0);
    // resetGrid() relies on these column counts when it picks its header table: an extra column
    // here would read past the end of it.
    for (int i = 1; i <= 3; ++i)
        m_grids[size_t(i)] = std::make_unique<GridModel>(GridRows, 2, 1, 0);
    for (int i = 0; i < 4; ++i) {
        GridModel* g = m_grids[size_t(i)].get();
        connect(g, &GridModel::Click, this, [this, i] { gridClick(i); });
        // Moved by the keys, the current cell is shown in the cell editor too, so that typing
        // there never pours one cell's text into another.
        connect(g, &GridModel::RowColChange, this, [this, i, g] {
            Entry[size_t(i)] = g->text();
            emit changed();
        });
    }
    load();
    // load() marks the form as loaded. The flag is taken back so that the first runMailtoCommand()
    // loads it again before showing it.
    m_loaded = false;
}

MailtoForm::~MailtoForm() = default;

// Returns the grid to its starting state, with the current cell just below the headers. Row 0 is
// emptied with the other rows, so the headers have to be written after that loop.
void MailtoForm::resetGrid(int i)
{
    GridModel& g = Thegrid(i);
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextAt(r, c, QString());
    struct Column {
        const char* header;
        int width;
    };
    static const Column textBoxes[] = {{"Name", 840}, {"Prompt", 2100}, {"Width", 720}, {"Max Len", 960}};
    static const Column choices[] = {{"Keyword", 1200}, {"Prompt", 2400}};
    const Column* columns = i == 0 ? textBoxes : choices;
    for (int c = 0; c < g.cols(); ++c) {
        g.setTextAt(0, c, QString::fromLatin1(columns[c].header));
        g.setColWidth(c, columns[c].width);
    }
    g.setRow(1);
    g.setCol(0);
    g.setSelection(1, 0, 1, 0);
}

void MailtoForm::load()
{
    Left = 360;
    Top = 360;
    Width = 8220;
    Height = 5520;
    Emailbox.clear();
    Submitbox = QStringLiteral("SEND");
    Resetbox = QStringLiteral("RESET");
    NewFormMode = true;
    SelectionIndex = -1;
    SelectionlistVisible = true;
    PageVisible = {};
    thekey = {};
    Entry = {};
    Multiplebox2 = false;
    Sizelist2 = QStringLiteral("3");
    Colsbox4 = QStringLiteral("50");
    Rowsbox4 = QStringLiteral("6");
    for (int i = 0; i < 4; ++i)
        resetGrid(i);
    m_focus.clear();
    m_loaded = true;
    emit changed();
}

void MailtoForm::setFocusTo(const QString& objectName)
{
    m_focus = objectName;
    emit focusRequested(objectName);
}

void MailtoForm::activate()
{
    // When elements are added to an existing form the address is not needed, so the focus is left
    // where it is.
    if (NewFormMode)
        setFocusTo(QStringLiteral("Emailbox"));
    SelectionlistVisible = true;
    emit changed();
}

void MailtoForm::selectionClick(int index)
{
    if (index < 0 || index >= Types)
        return;
    SelectionIndex = index;
    SelectionlistVisible = false;
    PageVisible = {};

    if (EditBuffer* text = m_session.activeText()) {
        const QString t = text->text();
        // Positions counted from 1, 0 when absent.
        const int P = int(t.indexOf(QStringLiteral("<FORM METHOD="))) + 1;
        // Both searches are case-sensitive and take the first match, in the spelling ok() writes.
        const int Qe = int(t.indexOf(QStringLiteral("</FORM>"))) + 1;
        if (P > 0 && Qe > 0) {
            const int caret = text->selStart();
            // With the start tag at index 10, P is 11, so a caret at 10 stands before the form and
            // leads to the question about a new one. With Qe at 80, a caret at 60 is inside, and
            // OK adds to the existing form.
            if (caret < P || caret > Qe) {
                const int answer = m_session.shell().msgBox(QStringLiteral("OK to create a new Mailto Form?"),
                                                            Msg::OkCancel + Msg::Question,
                                                            m_session.ApplicationTitle);
                if (answer != Msg::Ok) {
                    // Declined: no type stays chosen, so OK cannot write into the wrong place.
                    SelectionIndex = -1;
                    emit changed();
                    return;
                }
                NewFormMode = true;
            } else {
                NewFormMode = false;
            }
        } else if (P == 0 && Qe == 0) {
            NewFormMode = true;
        } else {
            // One tag was found without the other, so inside and outside cannot be told apart and
            // the choice is dropped.
            m_session.shell().msgBox(QStringLiteral("Incorrect Mailto syntax.  Please review the HTML text."),
                                     Msg::OkOnly, m_session.ApplicationTitle);
            SelectionIndex = -1;
            emit changed();
            return;
        }
    }

    // The comment box has no grid, so index 4 must not reach Thegrid().
    if (index < 4) {
        GridModel& g = Thegrid(index);
        g.setRow(1);
        g.setCol(0);
        g.setSelection(1, 0, 1, 0);
    }
    PageVisible[size_t(index)] = true;
    emit changed();
    if (index == TextBoxes)
        setFocusTo(QStringLiteral("Entry(0)"));
    else if (index < 4)
        setFocusTo(QStringLiteral("thekey(%1)").arg(index));
}

// Writes to whichever cell is current, which is why Entry must follow each move of the current
// cell. Entry has five slots but there are four grids, hence the limit of 4.
void MailtoForm::entryChanged(int i, const QString& text)
{
    if (i < 0 || i >= 4)
        return;
    Entry[size_t(i)] = text;
    Thegrid(i).setText(text);
}

void MailtoForm::gridClick(int i)
{
    if (i < 0 || i >= 4)
        return;
    GridModel& g = Thegrid(i);
    // Reaching the Prompt column fills an empty Width with 40; a width already typed stays.
    // tabKey() ends in this method too, so tabbing from Name to Prompt does the same.
    if (i == TextBoxes && g.col() == 1 && g.textAt(g.row(), 2).isEmpty())
        g.setTextAt(g.row(), 2, QStringLiteral("40"));
    Entry[size_t(i)] = g.text();
    emit changed();
    setFocusTo(QStringLiteral("Entry(%1)").arg(i));
}

void MailtoForm::tabKey(int i, bool back)
{
    if (i < 0 || i >= 4)
        return;
    GridModel& g = Thegrid(i);
    int row = g.row();
    int col = g.col() + (back ? -1 : 1);
    if (col >= g.cols()) {
        col = 0;
        ++row;
    } else if (col < 0) {
        col = g.cols() - 1;
        --row;
    }
    // In the four-column grid, Tab from row 3, column 3 wraps to row 4, column 0. Shift+Tab from
    // row 1, column 0 would land on the header row, and Tab from the last cell on row 13, past the
    // grid; both fail this test and the current cell stays.
    if (row >= 1 && row < g.rows()) {
        g.setRow(row);
        g.setCol(col);
        g.setSelection(row, col, row, col);
    }
    gridClick(i);
}

// Blanks alone do not count as a name. ok() calls this before choices() empties the grid, so a
// missing name leaves the typed rows in place.
bool MailtoForm::checkIdentifier(int i)
{
    if (!thekey[size_t(i)].trimmed().isEmpty())
        return true;
    m_session.shell().msgBox(QStringLiteral("Please enter the Identifier Name"), Msg::OkOnly + Msg::Exclamation,
                             m_session.ApplicationTitle);
    setFocusTo(QStringLiteral("thekey(%1)").arg(i));
    return false;
}

// Writes one input element for each row with a name and empties that row afterwards, ready for the
// next group. A row with a blank Name is skipped and keeps its other cells.
QString MailtoForm::textBoxes()
{
    GridModel& g = Thegrid(0);
    QString e;
    for (int r = 1; r < g.rows(); ++r) {
        const QStringList cells = g.rowTexts(r);
        if (cells.value(0).trimmed().isEmpty())
            continue;
        e += CrLf + cells.value(1) + QStringLiteral(" <INPUT TYPE=") + quoted(QStringLiteral("text"))
            + QStringLiteral(" NAME=") + quoted(cells.value(0)) + QStringLiteral(" SIZE=") + quoted(cells.value(2))
            + QStringLiteral(" MAXLENGTH=") + quoted(cells.value(3)) + QStringLiteral("> <BR>");
        for (int c = 0; c < g.cols(); ++c)
            g.setTextAt(r, c, QString());
    }
    return e;
}

// Joins before, keyword, between, prompt and after for each row that has a keyword, then empties
// the row. Callers end before with an opening quote and start between with the closing one, so the
// escaped keyword becomes an attribute value: keyword S and prompt Small give VALUE="S", the end
// of the tag, then Small.
QString MailtoForm::choices(int i, const QString& before, const QString& between, const QString& after)
{
    GridModel& g = Thegrid(i);
    QString e;
    for (int r = 1; r < g.rows(); ++r) {
        const QString keyword = g.textAt(r, 0);
        if (keyword.trimmed().isEmpty())
            continue;
        e += CrLf + before + escaped(keyword) + between + g.textAt(r, 1) + after;
        for (int c = 0; c < g.cols(); ++c)
            g.setTextAt(r, c, QString());
    }
    return e;
}

// Joins H (start tag), E (elements) and F (buttons and end tag); H and F stay empty for an
// existing form. The returns for a missing address, identifier or number come before the grids,
// the mode or the document are touched, so the user can correct the entry and press OK again.
void MailtoForm::ok()
{
    Shell& shell = m_session.shell();
    const QString& title = m_session.ApplicationTitle;
    const int i = SelectionIndex;

    // The start tag.
    QString H;
    if (NewFormMode) {
        if (Emailbox.trimmed().isEmpty()) {
            shell.msgBox(QStringLiteral("You must specify the email address."), Msg::OkOnly + Msg::Exclamation, title);
            setFocusTo(QStringLiteral("Emailbox"));
            return;
        }
        H = QStringLiteral("<FORM METHOD=POST ACTION=") + quoted(QStringLiteral("mailto:") + Emailbox)
            + QLatin1Char('>') + CrLf + CrLf;
    }

    // The elements.
    QString E;
    switch (i) {
    case TextBoxes:
        E = textBoxes();
        Entry[0].clear();
        break;
    case RadioButtons: {
        if (!checkIdentifier(i))
            return;
        E = choices(i, QStringLiteral("<INPUT NAME=") + quoted(thekey[1]) + QStringLiteral(" TYPE=")
                           + quoted(QStringLiteral("radio")) + QStringLiteral(" VALUE=") + Q,
                    Q + QStringLiteral("> "), QStringLiteral(" <BR>"));
        thekey[1].clear();
        Entry[1].clear();
        break;
    }
    case PullDownList: {
        if (!checkIdentifier(i))
            return;
        E = CrLf + QStringLiteral("<SELECT NAME=") + quoted(thekey[2]) + QStringLiteral(" SIZE=") + quoted(Sizelist2)
            + (Multiplebox2 ? QStringLiteral(" MULTIPLE") : QString()) + QLatin1Char('>');
        E += choices(i, QStringLiteral(" <OPTION VALUE=") + Q, Q + QLatin1Char('>'), QStringLiteral("<BR>"));
        E += CrLf + QStringLiteral("</SELECT><BR>");
        Multiplebox2 = false;
        thekey[2].clear();
        Entry[2].clear();
        break;
    }
    case CheckBoxes: {
        if (!checkIdentifier(i))
            return;
        E = choices(i, QStringLiteral("<INPUT TYPE=") + quoted(QStringLiteral("checkbox")) + QStringLiteral(" NAME=")
                           + quoted(thekey[3]) + QStringLiteral(" VALUE=") + Q,
                    Q + QStringLiteral("> "), QStringLiteral(" <BR>"));
        thekey[3].clear();
        Entry[3].clear();
        break;
    }
    case CommentBox:
        // Both values go into the tag as typed and without quotes, so text such as "ten" has to be
        // stopped here.
        if (!isNumber(Rowsbox4)) {
            shell.msgBox(QStringLiteral("Invalid number"), Msg::OkOnly, title);
            setFocusTo(QStringLiteral("Rowsbox(4)"));
            return;
        }
        if (!isNumber(Colsbox4)) {
            shell.msgBox(QStringLiteral("Invalid number"), Msg::OkOnly, title);
            setFocusTo(QStringLiteral("Colsbox(4)"));
            return;
        }
        E = CrLf + QStringLiteral("<TEXTAREA NAME=") + quoted(QStringLiteral("comment")) + QStringLiteral(" ROWS=")
            + Rowsbox4 + QStringLiteral(" COLS= ") + Colsbox4 + QStringLiteral("></TEXTAREA><BR>");
        break;
    default:
        // No type chosen: nothing to write.
        emit changed();
        return;
    }

    // The buttons and the end tag.
    QString F;
    if (NewFormMode) {
        F = CrLf + CrLf + QStringLiteral("<BR>") + QStringLiteral("<INPUT TYPE=") + quoted(QStringLiteral("submit"))
            + QStringLiteral(" VALUE=") + quoted(Submitbox) + QLatin1Char('>') + CrLf + QStringLiteral("<INPUT TYPE=")
            + quoted(QStringLiteral("reset")) + QStringLiteral(" VALUE=") + quoted(Resetbox) + QLatin1Char('>') + CrLf
            + QStringLiteral("</FORM>");
        // Cleared after both H and F have used it. A further OK then adds elements alone, until
        // selectionClick() or load() sets the mode again.
        NewFormMode = false;
    }

    PageVisible[size_t(i)] = false;
    emit changed();
    if (EditBuffer* text = m_session.activeText()) {
        text->setSelText(CrLf + H + E + CrLf + F);
        // The caret stands behind the inserted text, so going back by the length of F puts it
        // before the buttons, where the next group belongs. With the labels SEND and RESET, F is
        // 87 characters long; for an existing form it is empty and the caret stays.
        text->setSelStart(text->selStart() - int(F.size()));
        if (DocumentWindow* w = m_session.activeDocument())
            w->focusTextbox();
        m_focus.clear();
        emit documentFocused();
    }
}

void MailtoForm::close()
{
    // Makes the next runMailtoCommand() start from the defaults instead of the old entries.
    m_loaded = false;
    unload();
}

void runMailtoCommand(Session& s)
{
    // A builder that is still loaded keeps its entries. activate() follows showForm() because it
    // may request the focus for a control of the window just shown.
    MailtoForm& form = s.subsystems().mailtoForm();
    if (!form.isLoaded())
        form.load();
    s.shell().showForm(form, FormShow::Modeless);
    form.activate();
}
