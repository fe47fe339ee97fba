// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user settings: one INI file (by default Tagloom/Tagloom.ini in the user's config
// folder, which honours XDG_CONFIG_HOME). Sections and keys match without regard to case;
// values are text, numbers stored as their decimal text.
class SettingsStore {
public:
    explicit SettingsStore(const QString& filePath = defaultFilePath());
    ~SettingsStore();

    static QString defaultFilePath();
    QString filePath() const;

    // The stored text, or defaultValue when the key is absent.
    QString read(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // False when the value could not be stored.
    bool write(const QString& section, const QString& key, const QString& value);

private:
    QString storedGroup(const QString& section) const;
    QString storedKey(const QString& group, const QString& key) const;
    std::unique_ptr<QSettings> m_settings;
};
