// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a link's value names, by the rules both link checks share.
struct LinkTarget {
    enum class Kind {
        Empty,
        OwnAnchor,   // "#name": a NAME or ID of the same page
        WindowsPath, // "C:\..." or "c:/...": a drive no web server serves
        Web,         // http:, https:, ftp: or "//host": another site, never fetched
        OtherScheme, // mailto:, javascript:, data: and the like: no file
        Backslash,   // a path with "\", which web servers do not take for a folder separator
        File,        // a path, relative or from the site's root ("/...")
    };
    Kind kind = Kind::Empty;
    QString path;   // File: without query and anchor, percent-decoded (empty for "?q" or "#x" alone)
    QString anchor; // after "#", percent-decoded
};

LinkTarget readLinkTarget(const QString& value);
