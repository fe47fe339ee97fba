// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>

class Session;

// The heading dialog (`Inputform1`) of Insert > Heading and Format > Heading.
class HeadingDialog : public FormModel {
    Q_OBJECT
public:
    explicit HeadingDialog(Session& session);

    static constexpr int Width = 5175;
    static constexpr int Height = 3030;
    static QStringList sizes();
    static QStringList alignments();

    QString Textinputbox;
    int List1 = 1;  // "2 - Large"
    int list2 = 0;  // "Left"

    // Load: the text box gets the active document's selected text.
    void load();
    // `OKbutton`(0): the heading in place of the selection; an all-blank text inserts nothing.
    void ok();
    // `OKbutton`(1).
    void close();

    // "<Hn ALIGN = a> text </Hn> " CR LF, with "<br>" before every CR of the text.
    static QString compose(const QString& text, int level, const QString& alignment);

private:
    Session& m_session;
};

void runHeadingCommand(Session& session);
