// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Control arrays are named "Name(index)" (`Thebutton(3)`, `mnuLastFile(0)`, `OKButton(1)`):
// the objectName of the control and the key of its command.
inline QString arrayName(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}
