// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <array>

class Session;

// The hypertext link dialog (`HTextform`).
class LinkDialog : public FormModel {
    Q_OBJECT
public:
    explicit LinkDialog(Session& session);

    static constexpr int Width = 5520;
    static constexpr int Height = 3390;

    QString Label1 = QStringLiteral("Hypertext reference for the link, for example: http://www.example.com. ");
    QString Label3 = QStringLiteral("Optional anchor (Name) within the document");
    QString Label2 = QStringLiteral("Hypertext (this text will be colored and underlined)");
    // `Textinputbox`(0) reference, (1) visible text, (2) anchor name.
    std::array<QString, 3> Textinputbox{QStringLiteral("http://www"), QString(), QString()};

    // Load: the visible text from the active document's selection.
    void load();
    // `OKButton`(0): refuses an empty visible text, else writes the link (if there is a
    // reference or an anchor), marks the document modified and unloads.
    void ok();
    // `OKButton`(1).
    void close();

    // The link; "" when there is neither a reference nor an anchor.
    static QString compose(const QString& reference, const QString& anchor, const QString& visibleText);

private:
    Session& m_session;
};

void runLinkCommand(Session& session);
