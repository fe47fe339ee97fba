#pragma once

#include <QString>
#include <QStringList>

class Session;

// Where templates live: "Template" beside the executable, or in the installed data folder,
// holds the shipped ones; when the program's folder cannot be written, new templates go to
// the user's data folder's "Template".
namespace TemplateFolders {
QString shipped(Session& s);
QString user(Session& s);
// Where the template dialogs start reading: the shipped folder, or the user's when the
// program has none.
QString readFolder(Session& s);
// Where new templates go, created when missing.
QString writeFolder(Session& s);
// Both folders, as far as they exist, for the dialogs to offer.
QStringList existing(Session& s);
} // namespace TemplateFolders

// File > Insert File (`mnuInserts`) and Insert > Insert Template (`mnuInsertTemplate`).
void runInsertFileCommand(Session& s);
// File > Create New Template (`mnuNewTempl`).
void runCreateTemplateCommand(Session& s);
