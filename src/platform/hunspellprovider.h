// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"

#include <QStringList>

// Hunspell dictionaries installed on the system ($DICPATH, /usr/share/hunspell, the
// myspell folders), with a personal word list per language in the user's data folder.
class HunspellProvider : public SpellEngineProvider {
public:
    // personalFolder "": added words last for the run only.
    explicit HunspellProvider(const QString& personalFolder, QStringList dictionaryFolders = defaultFolders());

    static QStringList defaultFolders();
    // The .aff file for a language ("en_US", or "fr" for the first "fr_*"); "" when none.
    QString findDictionary(const QString& language) const;
    std::unique_ptr<SpellEngine> open(const QString& language) override;

private:
    QString m_personalFolder;
    QStringList m_folders;
};
