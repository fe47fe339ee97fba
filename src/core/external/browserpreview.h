#pragma once

#include <QString>
#include <array>

class Session;

// Which way the preview drives the browser, by its program path.
enum class BrowserWay { Netscape, Explorer, Other };
BrowserWay browserWay(const QString& browserPath);

// The page written to the preview file for a document's text: its title forced to "TEST".
// A document with a file name gets a BASE of its folder, so its relative links and images
// resolve as they do beside the page.
QString previewPage(const QString& text, const QString& documentFileName);

// `BrowserKeystrokes` split into its four elements, each trimmed.
std::array<QString, 4> keystrokeElements(const QString& keystrokes);

// The folder of the preview file: the program's "temp" folder when it can be written,
// else "temp" in the user's data folder (made for the user alone). "" when neither works.
QString previewDirectory(Session& session);
// The preview file's path ("" when there is no folder for it).
QString previewFilePath(Session& session);

// Tools > Open Browser (F4) and the toolbar's Browser image.
void runBrowserPreview(Session& session);
// Tools > Select Browser: `Browserform`, without modality.
void showBrowserSetup(Session& session);
