// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browserstarter.h"
#include "keystrokepreview.h"
#include "livepreview.h"

#include <QString>

class DocumentTable;
class DocumentWindow;
class Session;
class SettingsStore;
class Shell;
struct BrowserState;
struct ExternalServices;

// Which way the preview drives the browser, by its program path. Other browsers get the
// live preview (livepreview.h).
enum class BrowserWay { Netscape, Explorer, Other };
BrowserWay browserWay(const QString& browserPath);

// The session's texts the browser preview reads each time it runs (Browser Setup changes
// the first two).
struct BrowserTexts {
    const QString& path;        // `BrowserPath`: the program and its own arguments
    const QString& keystrokes;  // `BrowserKeystrokes`
    const QString& title;       // the message boxes' title
};

// The browser preview of F4: it chooses the way by the browser's path, and keeps both ways
// and the browser start they share.
class BrowserPreview {
public:
    BrowserPreview(Shell& shell, DocumentTable& table, SettingsStore& settings, const ExternalServices& services,
                   BrowserState& state, const BrowserTexts& texts);

    // The window's page (null: no document open) with this text, in the browser.
    void preview(DocumentWindow* window, const QString& text);

    LivePreview& live() { return m_live; }

private:
    Shell& m_shell;
    DocumentTable& m_table;
    BrowserTexts m_texts;
    BrowserStarter m_starter;
    KeystrokePreview m_keystrokes;
    LivePreview m_live;
};

// Tools > Open Browser (F4) and the toolbar's Browser image.
void runBrowserPreview(Session& session);
// Tools > Select Browser: `Browserform`, without modality.
void showBrowserSetup(Session& session);
