// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>

class Session;

// The copyright notice dialog (`C_Form`).
class CopyrightDialog : public FormModel {
    Q_OBJECT
public:
    explicit CopyrightDialog(Session& session);

    static constexpr int Width = 7320;
    static constexpr int Height = 1860;

    QString Label2 = QStringLiteral("Copyright notice.  Example: 1995 ABC Corporation.  All rights reserved.");
    QString Label1 = QStringLiteral("Copyright ") + QChar(0xA9) + QStringLiteral("  ");
    QString Textinputbox;

    // Load: the text from the active document's selection.
    void load();
    // `OKButton`(0): the notice (if a text is given), marks the document modified.
    void ok();
    void close();

    static QString compose(const QString& text);

private:
    Session& m_session;
};

void runCopyrightCommand(Session& session);
