#pragma once

#include <QString>

// The user's own data folder for the editor ($XDG_DATA_HOME/Tagloom, by default
// ~/.local/share/Tagloom). Whoever writes there makes it.
QString userDataFolder();
