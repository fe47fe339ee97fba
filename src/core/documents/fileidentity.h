// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Which file a document's path names: the device and inode it leads to, whether the path
// itself is a symbolic link, and where it leads. Taken when the file is opened and after each
// save, so that a save can tell when the path was made to lead to another file meanwhile
// (a link planted in a shared folder).
struct FileIdentity {
    bool known = false;  // taken (a new document, or an entry of an older journal, has none)
    bool exists = false; // the path led to an existing file
    bool link = false;   // the path itself is a symbolic link
    quint64 device = 0;
    quint64 inode = 0;
    QString target; // the file the path leads to, every link resolved (also when missing)

    static FileIdentity of(const QString& path);
    bool sameFileAs(const FileIdentity& other) const;
    // Whether a save of a path that was `opened` would now write another file than that one:
    // the path leads elsewhere than it did (a link, or a folder on the way, now points at
    // another file). A file replaced in place by another program is still the same path.
    bool leadsElsewhereThan(const FileIdentity& opened) const;

    // A one-line form for the recovery journal, and back ("" or damaged: unknown).
    QString toText() const;
    static FileIdentity fromText(const QString& text);
};
