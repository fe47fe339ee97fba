// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>

class Session;

// The horizontal rule dialog (`Ruleform`).
class RuleDialog : public FormModel {
    Q_OBJECT
public:
    explicit RuleDialog(Session& session);

    static constexpr int Width = 4350;
    static constexpr int Height = 2640;
    static QStringList thicknesses();
    static QStringList widths();
    static QStringList alignments();

    int list1 = 2;  // "Medium "
    bool Shadecheck = false;
    QString widthbox = QStringLiteral("100%");
    QString List3 = QStringLiteral("Center");

    // The width box takes digits, "." and Backspace from the keyboard.
    static bool acceptsWidthKey(QChar c);

    // `OKbutton`(0): the rule in place of the selection; a width that is not a number shows
    // a message and keeps the dialog open.
    void ok();
    // `OKbutton`(1).
    void close();

    // "<HR SIZE=n[ WIDTH=w] ALIGN=a[ NOSHADE]>" CR LF; an empty width gives no WIDTH.
    static QString compose(int size, const QString& width, const QString& alignment, bool noShade);

private:
    Session& m_session;
};

void runRuleCommand(Session& session);
