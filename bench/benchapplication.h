// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The one QApplication of the benchmark runner, on the offscreen platform unless told
// otherwise: every benchmark that needs widgets calls this first.
inline QApplication& benchApplication()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tagloom_bench";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}
