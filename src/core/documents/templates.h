// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Session;

// Where templates live: "Template" beside the executable, or in the installed data folder,
// holds the shipped ones (and those saved there by earlier versions), read only; new
// templates go to the user's data folder's "Template" (0700).
namespace TemplateFolders {
QString shipped(Session& s);
QString user(Session& s);
// Where the template dialogs start reading: the shipped folder, or the user's when the
// program has none.
QString readFolder(Session& s);
// Where new templates go (the user's folder), created private when missing.
QString writeFolder(Session& s);
// Both folders, as far as they exist, for the dialogs to offer.
QStringList existing(Session& s);
// The file to insert for a chosen one: a shipped template that the user has one of the same
// name of gives the user's (which is how a shipped template is replaced now).
QString resolve(Session& s, const QString& chosen);
} // namespace TemplateFolders

// File > Insert File (`mnuInserts`) and Insert > Insert Template (`mnuInsertTemplate`).
void runInsertFileCommand(Session& s);
// File > Create New Template (`mnuNewTempl`).
void runCreateTemplateCommand(Session& s);
