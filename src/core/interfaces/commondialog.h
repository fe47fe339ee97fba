// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The state of one common-dialog object (a document window's `dialogcontrol`, the main
// window's `dialogcontrol2`-`dialogcontrol4`, a dialog's own). It keeps its values between
// uses; the Shell runs it.
struct CommonDialog {
    enum class Action { Open = 1, Save = 2, Color = 3, Font = 4, Printer = 5 };
    // The failure number a cancelled dialog reports when CancelError is on.
    static constexpr int CancelledError = 32755;

    QString FileName;
    QString InitDir;
    QString Filter;      // "description|pattern|description|pattern..."
    QString DialogTitle;
    int FilterIndex = 1;
    int Flags = 0;
    int Color = 0;       // red in the low byte, blue in the high byte
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool CancelError = false;
    // More folders the file dialogs offer beside InitDir (the shipped and the user's templates).
    QStringList sidebarFolders;
};
