// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Session;
struct FileFormat;

// Which way the preview drives the browser, by its program path. Other browsers get the
// live preview (livepreview.h).
enum class BrowserWay { Netscape, Explorer, Other };
BrowserWay browserWay(const QString& browserPath);

// The page written to the preview file for a document's text: its title forced to "TEST".
// A document with a file name gets a BASE of its folder, so its relative links and images
// resolve as they do beside the page.
QString previewPage(const QString& text, const QString& documentFileName);

// `BrowserKeystrokes` split into its four elements, each trimmed.
std::array<QString, 4> keystrokeElements(const QString& keystrokes);

// The folder of the preview file: "temp" in the user's data folder (made for the user
// alone), never the program's folder. "" when it cannot be made.
QString previewDirectory(Session& session);
// The preview file's path ("" when there is no folder for it).
QString previewFilePath(Session& session);
// Replaces the preview file with page and a final CR LF, in format's encoding, through a new
// file and a rename (never through a link planted at path).
bool writePreviewFile(const QString& path, const QString& page, const FileFormat& format);

// Starts `BrowserPath` with arguments (target: what it was to open, for the message); a long
// message saying how to choose a browser when it cannot start, a message naming the program
// and its first line when it ends at once with a failure.
bool startPreviewBrowser(Session& session, const QStringList& arguments, const QString& target);
QString browserEndedText(const QString& program, int status, const QString& firstLine);

// Tools > Open Browser (F4) and the toolbar's Browser image.
void runBrowserPreview(Session& session);
// Tools > Select Browser: `Browserform`, without modality.
void showBrowserSetup(Session& session);
