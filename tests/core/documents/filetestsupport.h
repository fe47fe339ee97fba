// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/testsession.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Moves raw bytes between tests and disk and answers File > Open; a file that can't be opened
// reads as a marker text, not as empty.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Fails silently, so the target's folder has to exist.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QString fixture(const QString& name)
{
    return QStringLiteral(TAGLOOM_FIXTURES_DIR "/documents/") + name;
}

// File > Open answered with path.
inline void openFile(TestSession& t, const QString& path)
{
    t.shell.chooseFile(path);
    t.run("mnuOpen");
}
