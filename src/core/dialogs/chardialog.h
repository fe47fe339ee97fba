// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>

class Session;

// The Special Characters dialog (`Charform`), shown modeless. A pick hides it; Close marks
// the active document modified and unloads it.
class CharDialog : public FormModel {
    Q_OBJECT
public:
    explicit CharDialog(Session& session);

    static constexpr int Width = 5910;
    static constexpr int Height = 4230;
    static constexpr int Columns = 7;
    static constexpr int EntryCount = 99;

    // The entries of `Charlist`, each two spaces and the character.
    static QStringList entries();
    // The character code a pick at this position writes (60, 62, 38, 34, then 161 to 255);
    // 0 outside the list.
    static int codeAt(int position);
    // " &#code; ".
    static QString reference(int code);

    // Click of `Charlist` at position: the reference in place of the selection, then hides.
    void pick(int position);
    // `Closeform`.
    void close();

private:
    Session& m_session;
};

void runSpecialCharactersCommand(Session& session);
