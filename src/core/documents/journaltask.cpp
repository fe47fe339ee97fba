// SPDX-License-Identifier: GPL-3.0-or-later
#include "journaltask.h"

#include "app/userdata.h"

#include <QFile>

bool JournalTask::run(QString* error) const
{
    if (kind == Kind::Remove) {
        // A file that is already gone counts as removed, so repeating a removal succeeds; only a
        // path that still exists afterwards is an error.
        if (QFile::remove(path) || !QFile::exists(path))
            return true;
        if (error)
            *error = path + QStringLiteral(": cannot be removed");
        return false;
    }
    return UserData::replaceFile(path, {QByteArrayView(header), QByteArrayView(text)}, error);
}
