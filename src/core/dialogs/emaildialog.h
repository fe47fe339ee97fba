// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>

class Session;

// The e-mail link dialog (`Emailform`). Both buttons mark the document modified.
class EmailDialog : public FormModel {
    Q_OBJECT
public:
    explicit EmailDialog(Session& session);

    static constexpr int Width = 4740;
    static constexpr int Height = 1860;

    QString Label1 = QStringLiteral("Enter the e-mail address, for example: someone@example.com.");
    QString Textinputbox;

    // Load: the address from the active document's selection.
    void load();
    void ok();
    void close();

    static QString compose(const QString& address);

private:
    Session& m_session;
};

void runEmailCommand(Session& session);
