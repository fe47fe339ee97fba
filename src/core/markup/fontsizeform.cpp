// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontsizeform.h"

#include "app/selectionrequired.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QRegularExpression>

// Runs a modal dialog that wraps the selection in a FONT element of a chosen or typed size. The
// command loads the entry list once, resets the choices before each showing, and then waits; ok()
// checks the typed text before writing. Both buttons only hide the form, so the loaded list
// survives.
FontSizeForm::FontSizeForm(Session& session) : FormModel(QStringLiteral("Fontform")), m_session(session) {}

void FontSizeForm::load()
{
    Fontlist.clear();
    for (int i = 1; i <= 6; ++i)
        Fontlist << QStringLiteral("+") + QString::number(i);
    for (int i = 1; i <= 6; ++i)
        Fontlist << QStringLiteral("-") + QString::number(i);
    FontlistText = Fontlist.first();
    m_loaded = true;
    emit changed();
}

void FontSizeForm::activate()
{
    Bold_ck = false;
    Italic_ck = false;
    if (!Fontlist.isEmpty())
        FontlistText = Fontlist.first();
    emit changed();
}

std::optional<double> fontSizeNumber(const QString& text)
{
    // Spaces around the number are allowed; a sign, digits with an optional fraction and
    // an optional exponent make a number.
    static const QRegularExpression number(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)? *$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A number too large for a double, such as 1e999, matches the pattern but fails here.
    if (!ok)
        return std::nullopt;
    return value;
}

QString fontSizeElement(const QString& size, const QString& selected, bool bold, bool italic)
{
    QString t = selected;
    // Bold goes on first and so ends up inside: "x" with both gives <I><B>x</B></I>.
    if (bold)
        t = QStringLiteral("<B>") + t + QStringLiteral("</B>");
    if (italic)
        t = QStringLiteral("<I>") + t + QStringLiteral("</I>");
    return QStringLiteral("<FONT SIZE = ") + size + QStringLiteral("> ") + t + QStringLiteral(" </FONT>");
}

void FontSizeForm::ok()
{
    const QString size = FontlistText;
    const std::optional<double> value = fontSizeNumber(size);
    // A size of zero, such as "+0", writes nothing and shows no message. Otherwise the text goes
    // in as typed, since "+2" and "2" are equal as numbers but differ as sizes.
    if (!value) {
        m_session.shell().msgBox(QStringLiteral("Invalid input"), Msg::OkOnly, m_session.ApplicationTitle);
    } else if (*value != 0) {
        if (EditBuffer* text = m_session.activeText())
            text->setSelText(fontSizeElement(size, text->selText(), Bold_ck, Italic_ck));
    }
    hide();
}

void FontSizeForm::close()
{
    hide();
}

void runFontSizeCommand(Session& session)
{
    if (!SelectionRequired(session))
        return;
    FontSizeForm& form = session.subsystems().fontSizeForm();
    if (!form.isLoaded())
        form.load();
    form.activate();
    session.shell().showForm(form, FormShow::Modal);
}
