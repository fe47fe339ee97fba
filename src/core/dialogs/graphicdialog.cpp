// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicdialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "markup/attributetext.h"

// Builds an IMG tag from the dialog's fields and puts it in place of the active document's
// selection. The dialog object belongs to the session's subsystems and outlives each showing, so a
// loaded flag decides whether the next opening resets it. OK checks the sizes, gathers the fields,
// composes and inserts the tag, then hides the form; Close clears the flag.
QString imageBrowseFilter()
{
    return QStringLiteral("GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg|PNG (*.png)|*.png|SVG (*.svg)|*.svg|"
                          "WebP (*.webp)|*.webp|All files (*)|*");
}

GraphicDialog::GraphicDialog(Session& session) : FormModel(QStringLiteral("Graphicform")), m_session(session) {}

QStringList GraphicDialog::alignments()
{
    return {QStringLiteral("Default"), QStringLiteral("Top"),     QStringLiteral("Middle"),
            QStringLiteral("Bottom"),  QStringLiteral("Left"),    QStringLiteral("Right"),
            QStringLiteral("Texttop"), QStringLiteral("Absmiddle"), QStringLiteral("Absbottom"),
            QStringLiteral("Baseline")};
}

void GraphicDialog::load()
{
    // The object is reused after Close, so each field is reset here rather than left to the member
    // initialisers.
    Entry.fill(QString());
    Alignmentlist = 0;
    Centeredbox = false;
    Dialogcontrol = CommonDialog();
    Dialogcontrol.Flags = 0;
    Dialogcontrol.Filter = imageBrowseFilter();
    m_loaded = true;
}

bool GraphicDialog::acceptsKey(int index, QChar c)
{
    // Source and alternate text take any character; of the number boxes, only width and height (2
    // and 3) also take "%".
    if (index < 2)
        return true;
    return ElementText::acceptsNumberKey(c, index == 2 || index == 3);
}

void GraphicDialog::browse()
{
    // A cancelled or failed browse returns nothing and leaves the source as it was.
    if (auto name = ElementText::browseForImage(m_session, Dialogcontrol)) {
        Entry[0] = AttributeText::fileLink(*name);
        emit changed();
    }
}

QString GraphicDialog::compose(const Entries& e)
{
    QString tag = QStringLiteral("<IMG SRC=\"") + AttributeText::typedLink(e.source) + QLatin1Char('"');
    if (!e.alt.trimmed().isEmpty())
        tag += QStringLiteral(" ALT=\"") + AttributeText::text(e.alt.trimmed()) + QLatin1Char('"');
    // "Default" and an empty alignment both leave ALIGN out, so the browser decides.
    if (!e.alignment.isEmpty() && e.alignment != QLatin1String("Default"))
        tag += QStringLiteral(" ALIGN=") + e.alignment;
    const std::pair<const char*, const QString*> sizes[] = {
        {" WIDTH=", &e.width}, {" HEIGHT=", &e.height}, {" HSPACE=", &e.hspace},
        {" VSPACE=", &e.vspace}, {" BORDER=", &e.border}};
    // Sizes are written unquoted and unchecked; ok() has validated them beforehand. A width of
    // "50%" adds WIDTH=50%, and a blank one adds nothing.
    for (const auto& [prefix, value] : sizes)
        if (!value->trimmed().isEmpty())
            tag += QLatin1String(prefix) + value->trimmed();
    tag += QLatin1Char('>');
    if (e.centered)
        tag = QStringLiteral("<CENTER> ") + tag + QStringLiteral(" </CENTER>");
    return tag;
}

void GraphicDialog::ok()
{
    // Everything is checked before anything is inserted. On a bad entry the form stays open with
    // its contents, and the document is not touched. Blank sizes are allowed.
    for (int i = 2; i <= 6; ++i) {
        if (Entry[i].trimmed().isEmpty())
            continue;
        if (!ElementText::isNumberEntry(Entry[i], i == 2 || i == 3)) {
            m_session.shell().msgBox(QStringLiteral("Invalid entry"), Msg::OkOnly, m_session.ApplicationTitle);
            emit focusEntry(i);
            return;
        }
    }
    Entries e;
    e.source = Entry[0];
    e.alt = Entry[1];
    // An index outside the list yields an empty string, which compose treats like "Default".
    e.alignment = alignments().value(Alignmentlist);
    e.width = Entry[2];
    e.height = Entry[3];
    e.hspace = Entry[4];
    e.vspace = Entry[5];
    e.border = Entry[6];
    e.centered = Centeredbox;
    ElementText::insertIntoActive(m_session, compose(e));
    m_session.markActiveModified();
    // Only the text entries are cleared. The loaded flag stays set, so the next runGraphicCommand
    // skips load() and the alignment and Centered box survive.
    Entry.fill(QString());
    emit changed();
    hide();
}

void GraphicDialog::close()
{
    // With the flag cleared, the next command calls load() before showing the form.
    m_loaded = false;
    unload();
}

void runGraphicCommand(Session& s)
{
    GraphicDialog& dialog = s.subsystems().graphicDialog();
    // Loading unconditionally would wipe the choices kept after OK.
    if (!dialog.isLoaded())
        dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}
