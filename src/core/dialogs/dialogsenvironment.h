// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

class Session;
struct SessionEnvironment;

// What the element dialogs take from outside: today's date and the locale that formats it
// (the session's environment), and the home-page address of the credit link (read from the
// settings at start-up). One per session (`session.subsystems().dialogsEnvironment()`).
struct DialogsEnvironment {
    static constexpr const char* HomePageSection = "Defaults";
    static constexpr const char* HomePageKey = "HomePage";
    static QString defaultHomePage() { return QStringLiteral("http://www.veltrana.example.com/tagloom.html"); }

    explicit DialogsEnvironment(const SessionEnvironment& environment);

    QDate today() const { return m_today(); }
    const QLocale& locale() const { return m_locale; }
    QString homePage = defaultHomePage();

    // Reads the home page from the settings store; an empty value keeps the default.
    void readSettings(Session& session);

private:
    const std::function<QDate()> m_today;
    const QLocale m_locale;
};
