// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsstore.h"

#include <QSettings>
#include <QStandardPaths>

// Keeps text settings in one INI file and matches section and key names without regard to case.
// Both read and write first resolve the names to the spelling already stored, through storedGroup
// and then storedKey, where an empty result means not found.
SettingsStore::SettingsStore(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tagloom/Tagloom.ini");
}

QString SettingsStore::filePath() const { return m_settings->fileName(); }

QString SettingsStore::storedGroup(const QString& section) const
{
    const QStringList groups = m_settings->childGroups();
    for (const QString& g : groups)
        if (g.compare(section, Qt::CaseInsensitive) == 0)
            return g;
    return {};
}

QString SettingsStore::storedKey(const QString& group, const QString& key) const
{
    // childKeys lists the current group only. The group must be ended again, or the full paths
    // used by read and write would be taken relative to it.
    m_settings->beginGroup(group);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return k;
    return {};
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString group = storedGroup(section);
    if (group.isEmpty())
        return defaultValue;
    const QString k = storedKey(group, key);
    if (k.isEmpty())
        return defaultValue;
    return m_settings->value(group + QLatin1Char('/') + k).toString();
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    QString group = storedGroup(section);
    if (group.isEmpty())
        group = section;
    QString k = storedKey(group, key);
    // A new key takes the caller's spelling, an existing one keeps its own: writing "fonts",
    // "SIZE" over a stored Fonts/Size updates that entry instead of adding a second one.
    if (k.isEmpty())
        k = key;
    m_settings->setValue(group + QLatin1Char('/') + k, value);
    // Writes the file now, so the status below covers this value and not just the change in
    // memory.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
