// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordbasic.h"

#include "htmlwords.h"
#include "interfaces/externalservices.h"
#include "spellingdialog.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QHash>

// Plays a small word processor driven by command names: text comes in from the clipboard, is
// spell-checked in place and goes back out. The open flag gates the commands: before FileNew and
// after FileClose everything but FileNew returns false. The spelling command asks for the
// candidate languages in order, takes the first one whose dictionary opens, and gives the dialog a
// reference to the held text, so corrections land there directly. A language declared by the page
// is the only candidate, with no fall back to another.
QStringList WordBasic::languagesFor(const QString& html, const QString& locale)
{
    const QString lang = htmlLanguage(html);
    if (!lang.isEmpty())
        return {lang};
    QStringList out;
    // Cuts the encoding and the modifier off: "sv_SE.UTF-8" gives "sv_SE", and the candidates
    // become sv_SE, then en_US.
    const QString user = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // "C" and "POSIX" are locales that name no language, so en_US is then the only candidate.
    if (!user.isEmpty() && user != QLatin1String("C") && user != QLatin1String("POSIX"))
        out << user;
    if (!out.contains(QLatin1String("en_US")))
        out << QStringLiteral("en_US");
    return out;
}

QString WordBasic::dictionaryPackageFor(const QString& language)
{
    // Debian ships these languages per region, each under its own package.
    static const QStringList regional{"de_AT", "de_CH", "de_DE", "en_AU", "en_CA", "en_GB",
                                      "en_US", "en_ZA", "pt_BR", "pt_PT", "sv_SE"};
    static const QHash<QString, QString> usual{{"de", "de-de"}, {"en", "en-us"}, {"pt", "pt-pt"}};
    const QString base = language.section(QLatin1Char('_'), 0, 0).toLower();
    // A listed region keeps its own package: "de_AT" gives "hunspell-de-at". Others fall back to
    // the base language: "de_LI" gives "hunspell-de-de" and "fr_FR" gives "hunspell-fr".
    if (regional.contains(language))
        return QStringLiteral("hunspell-") + language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral("hunspell-") + usual.value(base, base);
}

bool WordBasic::call(const QString& method, const QVariantList& arguments)
{
    Shell& shell = m_session.shell();
    if (method == QLatin1String("FileNew")) {
        m_open = true;
        m_allSelected = false;
        m_text.clear();
        return true;
    }
    if (!m_open)
        return false;
    if (method == QLatin1String("EditPaste")) {
        // Replaces the whole text instead of inserting, and drops the selection, so EditSelectAll
        // has to come again before EditCopy.
        m_text = shell.clipboardText();
        m_allSelected = false;
        return true;
    }
    if (method == QLatin1String("ToolsSpelling"))
        return toolsSpelling();
    if (method == QLatin1String("EditSelectAll")) {
        m_allSelected = true;
        return true;
    }
    if (method == QLatin1String("EditCopy")) {
        if (!m_allSelected)
            return false;
        shell.clearClipboard();
        shell.setClipboardText(m_text);
        return true;
    }
    if (method == QLatin1String("FileClose")) {
        // 2: without saving; the document exists only here, so every way discards it.
        (void)arguments;
        m_open = false;
        m_text.clear();
        return true;
    }
    return false;
}

bool WordBasic::toolsSpelling()
{
    Session& s = m_session;
    const ExternalServices& x = s.subsystems().external();
    const QStringList languages = languagesFor(m_text, x.locale);
    std::unique_ptr<SpellEngine> engine;
    for (const QString& lang : languages) {
        if (x.spelling)
            engine = x.spelling->open(lang);
        if (engine)
            break;
    }
    // Also reached when there is no spelling service at all. The list holds at least one language,
    // so first() is valid, and the message names the preferred one. The text stays as it was, so a
    // later EditCopy returns it unchanged.
    if (!engine) {
        const QString lang = languages.first();
        s.shell().msgBox(QStringLiteral("No spelling dictionary for the language \"%1\" is installed, so the text "
                                        "was not checked. Install a Hunspell dictionary for it (the package "
                                        "%2, for example) and try again.")
                             .arg(lang, dictionaryPackageFor(lang)),
                         Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
        return false;
    }
    // The dialog keeps references to the text and the engine, so both must outlive it.
    SpellingDialog dialog(s, m_text, *engine);
    // With no unknown word the form is never shown, so the completion message comes from here;
    // otherwise the dialog gives it after the last word.
    if (!dialog.start()) {
        s.shell().msgBox(SpellingDialog::CompleteMessage, Msg::OkOnly + Msg::Information, s.ApplicationTitle);
        return true;
    }
    s.shell().showForm(dialog, FormShow::Modal);
    return true;
}
