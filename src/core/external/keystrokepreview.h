// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

class BrowserStarter;
struct BrowserState;
struct ExternalServices;
struct FileFormat;
enum class BrowserWay;

// The preview for the two browsers driven by keystrokes: the page goes to the preview file,
// then the browser's window showing it is reloaded with keys, or another of its windows opens
// the file with keys, or else the browser is started with the file.
class KeystrokePreview {
public:
    // keystrokes (`BrowserKeystrokes`) is read at each preview; the services' window driver
    // too, as the platform or a test installs it after this is made.
    KeystrokePreview(const QString& keystrokes, const ExternalServices& services, BrowserState& state,
                     BrowserStarter& starter);

    // F4 with the Netscape or Explorer way for a document's text (documentFileName: "" for
    // an untitled one; format: its encoding).
    void preview(BrowserWay way, const QString& text, const QString& documentFileName, const FileFormat& format);

private:
    void sendKeys(const QString& element, const QString& typedPath, bool openFile);
    bool activateCaption(const QString& caption);
    bool activateTask();

    const QString& m_keystrokes;
    const ExternalServices& m_services;
    BrowserState& m_state;
    BrowserStarter& m_starter;
};

// The page written to the preview file for a document's text: its title forced to "TEST".
// A document with a file name gets a BASE of its folder, so its relative links and images
// resolve as they do beside the page.
QString previewPage(const QString& text, const QString& documentFileName);

// `BrowserKeystrokes` split into its four elements, each trimmed.
std::array<QString, 4> keystrokeElements(const QString& keystrokes);

// The folder of the preview file: "temp" in the user's data folder (made for the user
// alone), never the program's folder. "" when it cannot be made.
QString previewDirectory();
// The preview file's path ("" when there is no folder for it).
QString previewFilePath();
// Replaces the preview file with page and a final CR LF, in format's encoding, through a new
// file and a rename (never through a link planted at path).
bool writePreviewFile(const QString& path, const QString& page, const FileFormat& format);
