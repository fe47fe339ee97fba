// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>

class Session;

// The nine-line page skeleton for a title, every line ending with CR LF.
QString pageSkeleton(const QString& title);

// The title dialog of File > New (`Inputform2`).
class TitleDialog : public FormModel {
    Q_OBJECT
public:
    explicit TitleDialog(Session& session);

    static constexpr int Width = 6750;
    static constexpr int Height = 1500;

    QString Label1 = QStringLiteral("Enter a meaningful title (should not exceed 60 characters)");
    QString TextInputbox;

    // `OKbutton`(0): the skeleton into the active document, the caret on its empty line.
    void ok();
    // `OKbutton`(1), Escape or the close box: nothing written.
    void close();

private:
    Session& m_session;
};

// File > New: a new document window, the title dialog, then the document commands.
void runNewCommand(Session& session);
