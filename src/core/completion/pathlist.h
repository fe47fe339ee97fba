// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The relative paths a link being typed may continue with: the entries of the folder that
// `typed` names so far (relative to the page's folder, percent-escapes read), each written as
// typed plus its name as a link writes it (a blank as "%20", "#" as "%23", ...), folders with
// a closing "/". Hidden entries are left out; at most `cap` are read, so a
// folder of any size costs a bounded time. An address ("http://...") or an absolute path
// gets none. It reads the disk: call it off the gui thread.
QStringList relativePathsFor(const QString& pageFolder, const QString& typed, int cap = 2000);

// The NAME and ID values of the page, for "#" links: at most `cap` of them.
QStringList pageAnchors(const QString& text, int cap = 2000);
