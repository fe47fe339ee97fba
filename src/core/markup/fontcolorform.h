// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"
#include "interfaces/formmodel.h"

#include <QString>
#include <optional>

class Session;

// The font-colour dialog of Format > Font Color (`Fontcolor`), shown modeless: OK writes
// into whichever document of the table is active at that moment. Unloading it forgets the
// colour box and the colour last picked.
class FontColorForm : public FormModel {
    Q_OBJECT
public:
    explicit FontColorForm(Session& session);

    static constexpr int Width = 3900;
    static constexpr int Height = 1650;

    QString Colorbox;                     // six hexadecimal digits, picked or typed
    std::optional<int> ColorboxForeColor; // the colour the digits are drawn in; none: default
    CommonDialog dialogcontrol;           // the form's own colour dialog

    // `Colorsel` (Browse): the colour dialog; the pick goes into the box as a triplet.
    void colorsel();
    // `OKbutton`(0): the FONT COLOR element into the active document, which is marked modified.
    void ok();
    // `OKbutton`(1), Escape or the close box.
    void close();

private:
    void reset();

    Session& m_session;
};

// "<FONT COLOR="#" + the box text without surrounding spaces + "">" + selection + "</FONT>".
QString fontColorElement(const QString& colorbox, const QString& selected);

// Format > Font Color: shows the dialog without waiting; no selection is needed.
void runFontColorCommand(Session& session);
