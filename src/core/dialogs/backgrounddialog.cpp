// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgrounddialog.h"

#include "bodytag.h"
#include "elementtext.h"
#include "graphicdialog.h"

#include "app/rgbtriplet.h"
#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "markup/attributetext.h"

// Edits the colours and image of the active document's BODY tag through a modal dialog. Loading
// must come before showing: it finds the tag, selects it and fills the boxes, which the colour and
// image pickers then change. OK searches the text again and rewrites the tag from the boxes, so no
// offset is carried over from loading.
BackgroundDialog::BackgroundDialog(Session& session) : FormModel(QStringLiteral("Background")), m_session(session) {}

void BackgroundDialog::showMessage(const QString& prompt)
{
    m_session.shell().msgBox(prompt, Msg::OkOnly, m_session.ApplicationTitle);
}

void BackgroundDialog::load()
{
    dialogcontrol2.Filter = imageBrowseFilter();
    EditBuffer* text = m_session.activeText();
    if (!text)
        return;
    const QString all = text->text();
    const BodyTag::Location tag = BodyTag::find(all);
    // The difference is one less than the length, so a tag of 401 characters still loads and one
    // of 402 is refused.
    if (tag.found() && tag.closed() && tag.end - tag.start > MaxTagLength) {
        showMessage(QStringLiteral("Please check form.  The <BODY> code appears to be too long."));
        return;
    }
    if (!tag.found() || !tag.closed() || tag.end - tag.start < 2) {
        showMessage(QStringLiteral("<BODY> code does not exist."));
        return;
    }
    text->setSelStart(tag.start);
    text->setSelLength(tag.length());
    const BodyTag::Values values = BodyTag::read(all.mid(tag.start, tag.length()));
    Colorbox = values.colors;
    backimage = values.image;
    // A colour name such as "WHITE" is no triplet: the box keeps it, but the preview colour stays
    // unset.
    if (auto c = HexTripletToColor(Colorbox[0]))
        boxBackColor = *c;
    for (int i = 1; i < 5; ++i)
        if (auto c = HexTripletToColor(Colorbox[i]))
            boxTextColor[i] = *c;
    emit changed();
}

void BackgroundDialog::colorsel(int index)
{
    if (index < 0 || index > 4)
        return;
    dialogcontrol.CancelError = true;
    dialogcontrol.Flags = 1;
    // Any nonzero result leaves the box and its preview as they were.
    if (m_session.shell().runCommonDialog(dialogcontrol, CommonDialog::Action::Color) != 0)
        return;
    // Red is in the low byte; the mask drops whatever lies above the three colour bytes.
    const int c = dialogcontrol.Color & 0xFFFFFF;
    if (index == 0)
        boxBackColor = c;
    else
        boxTextColor[index] = c;
    Colorbox[index] = RGBTriplet(c);
    emit changed();
}

void BackgroundDialog::browseImage()
{
    if (auto name = ElementText::browseForImage(m_session, dialogcontrol2)) {
        backimage = AttributeText::fileLink(*name);
        emit changed();
    }
}

void BackgroundDialog::ok()
{
    EditBuffer* text = m_session.activeText();
    if (!text) {
        unload();
        return;
    }
    const QString all = text->text();
    const BodyTag::Location tag = BodyTag::find(all);
    // The dialog stays open on both refusals below, so what was entered is kept.
    if (!tag.found()) {
        showMessage(QStringLiteral("<BODY> code does not exist."));
        return;
    }
    if (!tag.closed()) {
        showMessage(QStringLiteral("The <BODY> tag has no closing \">\"; nothing was changed."));
        return;
    }
    BodyTag::Values values;
    values.colors = Colorbox;
    values.image = backimage;
    const QString rewritten = BodyTag::rewrite(all.mid(tag.start, tag.length()), values);
    // The selection covers both angle brackets, because the rewritten text carries its own.
    text->setSelStart(tag.start);
    text->setSelLength(tag.length());
    text->setSelText(rewritten);
    unload();
}

void BackgroundDialog::close() { unload(); }

void runBackgroundCommand(Session& s)
{
    BackgroundDialog dialog(s);
    dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}
