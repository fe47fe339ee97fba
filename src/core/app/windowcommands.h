// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"

#include <QString>
#include <optional>

class Session;

// The main window's font dialog object `dialogcontrol3`; it keeps its values between uses.
struct EditorFontDialog {
    CommonDialog dialogcontrol3;
};

// A font size as the decimal text the settings keep: the shortest text that reads back as
// the same single-precision number, with "." as the decimal point ("9.75", "10").
QString fontSizeSettingText(float size);

// The line TechInfo shows.
QString techInfoText(const Session& session);

// Windows > Fonts: the font dialog preset with the editor font; on OK the new editor font,
// given to the active document only, and stored.
void runFontsCommand(Session& session);
// Help > Online Help (and F1): the program's help window at its contents.
void runOnlineHelp(Session& session);
void runTechInfo(Session& session);

// Installs the Windows and Help menus' entries and the toolbar's Help image.
void registerWindowCommands(Session& session);
