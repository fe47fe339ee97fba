// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

class Session;

// What the element dialogs take from outside: today's date and the locale that formats it,
// and the home-page address of the credit link (read from the settings at start-up).
// One per session (`session.subsystems().dialogsEnvironment()`); tests fix the day and locale.
struct DialogsEnvironment {
    static constexpr const char* HomePageSection = "Defaults";
    static constexpr const char* HomePageKey = "HomePage";
    static QString defaultHomePage() { return QStringLiteral("http://www.veltrana.example.com/tagloom.html"); }

    std::function<QDate()> today = [] { return QDate::currentDate(); };
    QLocale locale = QLocale::system();
    QString homePage = defaultHomePage();

    // Reads the home page from the settings store; an empty value keeps the default.
    void readSettings(Session& session);
};
