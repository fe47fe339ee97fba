// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The description of a common dialog's failure other than Cancel.
inline QString dialogFailureText(int code)
{
    return QStringLiteral("The file dialog could not be shown (failure %1).").arg(code);
}
