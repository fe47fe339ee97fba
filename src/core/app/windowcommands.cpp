// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowcommands.h"

#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "session.h"
#include "subsystems.h"
#include "settingsstore.h"

#include <charconv>

// Implements the window arrangement, editor font, help and TechInfo commands and registers them
// under their menu names. The font command copies the session's font into a lasting dialog object,
// and on acceptance copies it back, applies it to the active document and stores it.
QString fontSizeSettingText(float size)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, size);
    // Falls back to a usable size if the number could not be written to the buffer.
    if (result.ec != std::errc())
        return QStringLiteral("10");
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString techInfoText(const Session& s)
{
    return QStringLiteral("Application: ") + s.VersionTitle + QLatin1Char(' ') + s.BuildDate;
}

void runFontsCommand(Session& s)
{
    CommonDialog& d = s.subsystems().editorFontDialog().dialogcontrol3;
    d.FontName = s.EditorFontName;
    d.FontSize = s.EditorFontSize;
    d.FontBold = s.EditorFontBold != 0;
    d.CancelError = true;
    d.Flags = 1;
    // A result other than 0 ends the command before the session or the settings are touched.
    if (s.shell().runCommonDialog(d, CommonDialog::Action::Font) != 0)
        return;
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (d.FontName.isEmpty() || !(d.FontSize > 0))
        return;
    s.EditorFontName = d.FontName;
    s.EditorFontSize = float(d.FontSize);
    // Bold is kept as -1 or 0, the same two values written to the settings below.
    s.EditorFontBold = d.FontBold ? -1 : 0;
    if (DocumentWindow* w = s.activeDocument())
        s.applyEditorFont(*w);
    SettingsStore& st = s.settings();
    st.write("Fonts", "Name", s.EditorFontName);
    st.write("Fonts", "Size", fontSizeSettingText(s.EditorFontSize));
    st.write("Fonts", "Bold", s.EditorFontBold != 0 ? QStringLiteral("-1") : QStringLiteral("0"));
}

void runOnlineHelp(Session& s)
{
    s.shell().showHelp(QString());
}

void runTechInfo(Session& s)
{
    s.shell().msgBox(techInfoText(s), Msg::OkOnly + Msg::Information, QStringLiteral("TechInfo"));
}

void registerWindowCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuCascade", [&s] { s.shell().arrangeWindows(WindowArrangement::Cascade); });
    c.add("mnuTile", [&s] { s.shell().arrangeWindows(WindowArrangement::TileHorizontal); });
    c.add("mnuArrange", [&s] { s.shell().arrangeWindows(WindowArrangement::ArrangeIcons); });
    c.add("mnuFonts", [&s] { runFontsCommand(s); });
    c.add("mnuOnlineHelp", [&s] { runOnlineHelp(s); });
    c.add("mnuTechInfo", [&s] { runTechInfo(s); });
}
