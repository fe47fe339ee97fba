// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a quick look at a file tells of its contents: whether it is there, its size and its
// modification time (to the nanosecond, and the inode, so that a file replaced through a
// rename within the same second still counts as another).
struct FileStamp {
    bool known = false; // taken (an untitled page has none)
    bool exists = false;
    bool regularFile = false; // not a folder, device or pipe
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    // Follows links, as reading the path does; never throws or asks anything.
    static FileStamp of(const QString& path);
    // One line of text ("" for an unknown stamp); fromText gives an unknown stamp for
    // anything that is not such a line.
    QString toText() const;
    static FileStamp fromText(const QString& text);
    bool operator==(const FileStamp&) const = default;
};
