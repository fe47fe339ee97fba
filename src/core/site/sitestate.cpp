// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitestate.h"

#include "app/session.h"
#include "app/settingsstore.h"
#include "app/subsystems.h"
#include "documents/documenttable.h"
#include "app/userdata.h"
#include "documents/documentfile.h"
#include "interfaces/documentwindow.h"

#include <QFileInfo>

namespace {
// Reads and writes the site's settings under one section name, and turns the site menu entries
// into calls of the view functions. The folder in use is worked out at each call from the stored
// choice and the active document, so no result is kept that could go stale.
const QString Section = QStringLiteral("Site");
}

SiteState::SiteState(SettingsStore& settings, const DocumentTable& table) : m_settings(settings), m_table(table) {}

QString SiteState::chosenFolder() const
{
    return m_settings.read(Section, QStringLiteral("Folder"));
}

void SiteState::setChosenFolder(const QString& folder)
{
    m_settings.write(Section, QStringLiteral("Folder"), folder);
}

QString SiteState::siteFolder() const
{
    const QString chosen = chosenFolder();
    // A stored folder that no longer exists is passed over but stays in the settings, so it counts
    // again once it is back.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
        return chosen;
    if (const Document* active = m_table.at(m_table.activeIndex())) {
        // An active document with an empty file name gives no folder, and the result is then
        // empty.
        const QString file = active->fileName();
        if (!file.isEmpty())
            return DocumentFile::folderOf(QFileInfo(file).absoluteFilePath());
    }
    return {};
}

bool SiteState::panelShown() const
{
    return m_settings.read(Section, QStringLiteral("Panel"), QStringLiteral("0")) == QLatin1String("1");
}

void SiteState::setPanelShown(bool shown)
{
    m_settings.write(Section, QStringLiteral("Panel"), shown ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SiteState::undoFolder(QString* error) const
{
    return UserData::subfolder(QStringLiteral("replace-undo"), error);
}

void registerSiteCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    // Holds a pointer to a member of Views, not the function itself: the member is read at each
    // run, so a view set after registration is still called, and an empty one makes the command do
    // nothing. The Session is captured by reference and must outlive the commands.
    auto view = [&s](std::function<void()> SiteState::Views::*which) {
        return [&s, which] {
            if (const auto& run = s.subsystems().site().views.*which)
                run();
        };
    };
    c.add("mnuFindInFiles", view(&SiteState::Views::findInFiles));
    c.add("mnuReplaceInFiles", view(&SiteState::Views::replaceInFiles));
    c.add("mnuUndoReplaceInFiles", view(&SiteState::Views::undoReplaceInFiles));
    c.add("mnuCheckSiteLinks", view(&SiteState::Views::checkSiteLinks));
    c.add("mnuOpenSiteFolder", view(&SiteState::Views::openSiteFolder));
    c.add("mnuSitePanel", view(&SiteState::Views::toggleSitePanel));
}
