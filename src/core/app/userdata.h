// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The per-user data folder ($XDG_DATA_HOME/Tagloom, by default ~/.local/share/Tagloom) is the
// one place the program writes its own files: new templates, the preview, the recovery journal.
// Its folders are private (0700) and files are replaced through a temporary file and a rename,
// never written through a link someone planted.
namespace UserData {

// The folder's path; TAGLOOM_DATA_HOME overrides it (tests), else $XDG_DATA_HOME/Tagloom.
QString folder();

// `folder()` + "/" + name, made private if missing. Empty, with *error set, when it cannot be
// made, is a link, is not a folder, or belongs to someone else.
QString subfolder(const QString& name, QString* error = nullptr);

// Makes path (and missing parents) a private folder; checks an existing one as subfolder does.
bool ensurePrivateFolder(const QString& path, QString* error = nullptr);

// Replaces path with bytes: a new 0600 file in the same folder, flushed, then renamed over it.
// A link at path is replaced, never followed. On failure the old file is untouched.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for a file made of pieces written one after the other (no joined copy).
bool replaceFile(const QString& path, const QList<QByteArrayView>& pieces, QString* error = nullptr);

} // namespace UserData
