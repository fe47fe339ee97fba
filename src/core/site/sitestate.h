// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class DocumentTable;
class Session;
class SettingsStore;

// The site the editor works on for one run, and the views its commands open: the gui fills
// in the views (session.subsystems().site()).
class SiteState {
public:
    // The settings keep the chosen folder and the panel's state; the table tells the active page.
    SiteState(SettingsStore& settings, const DocumentTable& table);

    // The folder chosen with Open Site Folder (kept in the settings, [Site] Folder), while it
    // exists; otherwise the folder of the active page; empty when neither is known.
    QString siteFolder() const;
    QString chosenFolder() const;
    void setChosenFolder(const QString& folder);

    // Whether the site panel shows ([Site] Panel=1); hidden by default, so the main window
    // keeps its usual layout until the panel is asked for.
    bool panelShown() const;
    void setPanelShown(bool shown);

    // Where Replace in Files keeps the old bytes of the files it wrote; empty (with *error)
    // when the data folder cannot hold it.
    QString undoFolder(QString* error = nullptr) const;

    struct Views {
        std::function<void()> findInFiles;
        std::function<void()> replaceInFiles;
        std::function<void()> undoReplaceInFiles;
        std::function<void()> checkSiteLinks;
        std::function<void()> openSiteFolder;
        std::function<void()> toggleSitePanel;
    };
    Views views;

private:
    SettingsStore& m_settings;
    const DocumentTable& m_table;
};

// Registers the site commands' entries; each opens its view.
void registerSiteCommands(Session& session);
