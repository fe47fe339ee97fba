// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "previewrules.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class BrowserStarter;
class Document;
class DocumentTable;
class DocumentWindow;
class SettingsStore;
struct ExternalServices;

// The preview for browsers other than the two the keystroke ways know: the editor serves the
// document's page over HTTP on the loopback address, under a secret path of each document
// window, with the files of the document's folder below it. The page carries a script that
// reloads it on an event; nothing is typed into.
//
// Other users can read the browser's command line, so the browser is started with a launch
// address that works once: it answers with a redirect to the page and sets the window's
// cookie (random, HttpOnly, SameSite=Strict), which every request for the page, its files and
// its events must carry.
class LivePreview : public QObject {
    Q_OBJECT
public:
    // The services' server and window driver are read when used, as the platform or a test
    // installs them after this is made.
    LivePreview(DocumentTable& table, const ExternalServices& services, BrowserStarter& starter,
                SettingsStore& settings);

    // The settings key of reloading on every pause in typing ("1" on, default off).
    static constexpr const char* LiveReloadKey = "LiveReload";
    static constexpr int TypingPauseMs = 500;
    // A browser started for a page that has not connected yet is not started again so soon.
    static constexpr int StartGraceMs = 10000;

    bool liveReload() const { return m_liveReload; }
    // Stores the setting ("Defaults"/"LiveReload").
    void setLiveReload(bool on);

    // F4 for the window (null: no document open) with this text: the page is served anew and
    // every page showing it reloads; with none, the browser starts once with the page's URL.
    // False with *error when it cannot be served (no server, or it cannot listen).
    bool preview(DocumentWindow* window, const QString& text, QString* error);

    // The served page's URL of a window ("" before its first preview).
    QString pageUrl(const DocumentWindow* window) const;

    // The answer to one request of the server (a launch address is used up by it).
    PreviewResponse answer(const PreviewRequest& request);

    static const QString LinkUsedText;
    static const QString ReloadedText;

signals:
    // A line for the main window's status strip.
    void notice(const QString& text);

public:

    // A document's text changed: with live reload on, its connected pages reload after a pause.
    void textEdited(const DocumentWindow& window);

private:
    struct Entry {
        const Document* document = nullptr; // null: F4 with no document open
        QByteArray token;
        QByteArray cookieName;
        QByteArray cookie;
        struct Launch {
            QByteArray code;
            bool used = false;
        };
        std::vector<Launch> launches;  // the browser's start addresses, the newest last
        QString folder;    // the document's folder, "" for an untitled one
        QString pageName;  // the page's name in that folder
        QString title;     // the page's TITLE as a browser shows it in its window's caption
        QByteArray page;
        QByteArray contentType;
        QElapsedTimer started;  // valid from a browser start until a page connects
    };

    Entry* entryOf(const DocumentWindow* window);
    const Entry* entryOfToken(const QByteArray& token) const;
    bool publish(Entry& entry, const QString& text);
    int listeners(const Entry& entry) const;
    void startBrowser(Entry& entry);
    PreviewResponse launch(const QByteArray& code);
    PreviewResponse serveFile(const QString& file, const PreviewRequest& request) const;
    void documentClosed(const Document& document);
    void reloadAfterTyping();

    DocumentTable& m_table;
    const ExternalServices& m_services;
    BrowserStarter& m_starter;
    SettingsStore& m_settings;
    std::vector<Entry> m_entries;
    quint16 m_port = 0;
    bool m_liveReload = false;
    QTimer m_typingPause;
    const Document* m_edited = nullptr;
};
