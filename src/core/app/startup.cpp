// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "buildconfig.h"

#include "blanks.h"
#include "session.h"
#include "settingsstore.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

// Fills a session with its start-up values: titles, paths derived from the executable, then the
// stored settings. Each number is read as text and converted by settingToSingle or settingToInt16,
// and text that fails to convert ends at the same default as an absent key. The settings are only
// read here, so a bad stored value stays in the file.
std::optional<float> settingToSingle(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The parser can accept infinities and NaN, hence the finite test. The limit lies just under
    // the largest float, so the narrowing below cannot overflow.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 3.4e38)
        return std::nullopt;
    return float(value);
}

std::optional<qint16> settingToInt16(const QString& text)
{
    bool ok = false;
    // Parsed as a double so that fractions are accepted, and in the C locale so that the decimal
    // sign is a point whatever the user's locale: "1.6" becomes 2.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);  // halves to even, as the conversion rounds
    // The range is tested after rounding: 32767.4 rounds to 32767 and fits, while 32767.5 rounds
    // to 32768 and is refused.
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return qint16(rounded);
}

void runStartup(Session& s, const QString& executablePath)
{
    s.VersionTitle = QStringLiteral("Tagloom v") + QString::fromLatin1(BuildConfig::Version);
    s.ApplicationTitle = QStringLiteral("Tagloom Duv95 ");
    s.Slogan = QStringLiteral("What Wondrous Webs We Weave");
    s.BuildDate = QStringLiteral("(29-Oct-96)");

    const QFileInfo exe(executablePath);
    s.AppDirectory = exe.absolutePath();
    // absolutePath ends without a slash except for the root folder, so the test avoids "//" there.
    // The help file path below relies on the slash.
    if (!s.AppDirectory.endsWith(QLatin1Char('/')))
        s.AppDirectory += QLatin1Char('/');
    // completeBaseName drops only the last suffix: /opt/app/edit.1.exe gives /opt/app/edit.1.hlp.
    s.HelpFile = s.AppDirectory + exe.completeBaseName() + QStringLiteral(".hlp");

    SettingsStore& st = s.settings();
    s.EditorFontName = st.read("Fonts", "Name", "Arial");
    s.EditorFontSize = settingToSingle(st.read("Fonts", "Size", "10")).value_or(10.0f);
    s.EditorFontBold = settingToInt16(st.read("Fonts", "Bold", "0")).value_or(0);
    s.SpellerPath = st.read("Defaults", "Speller", "");
    s.BrowserPath = st.read("Defaults", "Browser", "");
    s.BrowserKeystrokes = st.read("Defaults", "SendKeys", "");
    // The menu entries count from 0 and the stored keys from 1, so mnuLastFile(0) shows File1 and
    // mnuLastFile(3) shows File4.
    for (int i = 0; i < 4; ++i)
        s.controls().setCaption(QStringLiteral("mnuLastFile(%1)").arg(i),
                                st.read("LastFile", QStringLiteral("File%1").arg(i + 1), ""));
    s.PopupEnabled = settingToInt16(st.read("Popup", "Popup", "0")).value_or(0);
    s.HighlightEnabled = settingToInt16(st.read("Defaults", "Highlight", "1")).value_or(1);
    s.CompletionEnabled = settingToInt16(st.read("Defaults", "Completion", "1")).value_or(1);
    s.DialogsInPageFolder = settingToInt16(st.read("Defaults", "DialogsInPageFolder", "0")).value_or(0);
    s.FullUndoHistory = settingToInt16(st.read("Defaults", "FullUndo", "0")).value_or(0);
    s.AutoCloseEnabled = settingToInt16(st.read("Defaults", "AutoClose", "1")).value_or(1);
    s.MatchTagsEnabled = settingToInt16(st.read("Defaults", "MatchTags", "1")).value_or(1);
    s.LinkedRenameEnabled = settingToInt16(st.read("Defaults", "LinkedRename", "1")).value_or(1);
    s.FoldingEnabled = settingToInt16(st.read("Defaults", "Folding", "1")).value_or(1);
    s.ValidateEnabled = settingToInt16(st.read("Defaults", "Validate", "1")).value_or(1);

    // An absent key and a stored value of nothing but blanks both get the default keystrokes.
    if (trimBlanks(s.BrowserKeystrokes).isEmpty())
        s.BrowserKeystrokes = QStringLiteral("%(VR);%(FF);%(VR);^O");

    s.ActiveDocument = 0;
    s.clearModifiedFlags();
}
