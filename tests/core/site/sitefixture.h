// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "interfaces/charsetguesser.h"

// A small site in a temporary folder, written byte for byte.
struct SiteFixture {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir(dir.path()).mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
};

// The detector's answer for a page of Russian in Windows-1251 that declares no charset. It
// keeps no state, as the real one, so the search's workers may share it.
struct CyrillicGuesser : CharsetGuesser {
    QByteArray guess(QByteArrayView) const override { return "WINDOWS-1251"; }
};

// "<p>Привет, мир</p>" in Windows-1251, without a meta charset.
inline const QByteArray russianPage = "<p>\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0</p>\r\n";
