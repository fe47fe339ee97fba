// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "automation.h"

#include <QString>

class Session;

// The "Word.Basic" automation object: a one-document word processor whose spelling
// command runs the spelling dialog on the installed dictionaries.
class WordBasic : public AutomationObject {
public:
    explicit WordBasic(Session& session) : m_session(session) {}

    bool call(const QString& method, const QVariantList& arguments = {}) override;

    // The dictionary to use for a page: its lang, else the user's language, else en_US.
    static QStringList languagesFor(const QString& html, const QString& locale);
    // The Debian package that holds the Hunspell dictionary of a language ("en_US").
    static QString dictionaryPackageFor(const QString& language);

private:
    bool toolsSpelling();

    Session& m_session;
    bool m_open = false;
    bool m_allSelected = false;
    QString m_text;
};
