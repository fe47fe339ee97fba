// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogsenvironment.h"

#include "app/session.h"
#include "app/sessionenvironment.h"
#include "app/settingsstore.h"

// Takes today and the locale from the session's environment when built, and the home page address
// from the settings in a later call.
DialogsEnvironment::DialogsEnvironment(const SessionEnvironment& environment)
    : m_today(environment.today), m_locale(environment.locale)
{
}

void DialogsEnvironment::readSettings(Session& s)
{
    // Blanks alone count as no address and give the default.
    const QString stored = s.settings().read(HomePageSection, HomePageKey, QString()).trimmed();
    // The address stands between double quotes in the page.
    homePage = stored.isEmpty() ? defaultHomePage() : QString(stored).replace(QLatin1Char('"'), QStringLiteral("%22"));
}
