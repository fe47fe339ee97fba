// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>

class Session;

// The anchor dialog (`Anchorform`).
class AnchorDialog : public FormModel {
    Q_OBJECT
public:
    explicit AnchorDialog(Session& session);

    static constexpr int Width = 4875;
    static constexpr int Height = 1860;
    // It opens where it was designed, not centred.
    static constexpr int Left = 2400;
    static constexpr int Top = 2400;

    QString Label1 = QStringLiteral("Document Location Name (reference name for links).");
    QString Textinputbox;

    // `OKButton`(0): the empty anchor (if a name is given), marks the document modified.
    void ok();
    // `OKButton`(1).
    void close();

    static QString compose(const QString& name);

private:
    Session& m_session;
};

void runAnchorCommand(Session& session);
