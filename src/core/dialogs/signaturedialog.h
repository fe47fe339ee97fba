// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QDate>
#include <QLocale>
#include <QString>

class Session;

// The author signature dialog (`Sig_Form`). Both buttons mark the document modified.
class SignatureDialog : public FormModel {
    Q_OBJECT
public:
    explicit SignatureDialog(Session& session);

    static constexpr int Width = 4740;
    static constexpr int Height = 1860;

    QString Label1 = QStringLiteral("Enter the Authors's e-mail address, for example: webmaster@example.org.");
    QString Textinputbox = QStringLiteral("webmaster@");

    void ok();
    void close();

    // The three-line address block, dated "dd-mmm-yy".
    static QString compose(const QString& address, const QDate& today, const QLocale& locale);

private:
    Session& m_session;
};

void runSignatureCommand(Session& session);
