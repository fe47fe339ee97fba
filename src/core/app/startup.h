// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class Session;

// The start-up sequence's core steps: title values, application directory and help file,
// the settings, the default keystrokes and an empty document table. (The gui does the
// window's own steps: maximized state, caption, toolbar layout, the slogan.)
void runStartup(Session& session, const QString& executablePath);

// A stored number as the settings reader converts it; nullopt when the text is no number
// (the caller keeps its default for the run) or does not fit.
std::optional<float> settingToSingle(const QString& text);
std::optional<qint16> settingToInt16(const QString& text);
