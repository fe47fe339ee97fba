// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The printer as the print command sees it: a font, a current position and a movable origin
// in twips, the page width, a text-width measure, text printed with or without ending the
// line, and the end of the document. The surface breaks lines at line ends in the text and
// continues on a new page when a line would pass the bottom margin (as far below the page's
// printable area as the origin lies below its top). A device implements the primitives.
class PrintingSurface {
public:
    virtual ~PrintingSurface() = default;

    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontUnderline = false;
    int CurrentX = 0;
    int CurrentY = 0;
    int ScaleLeft = 0; // the x of the printable area's left edge; -720 puts 0 half an inch in
    int ScaleTop = 0;

    // The page width, twips.
    virtual int Width() const = 0;
    // The printed width of text in the current font; of its widest line when it has several.
    int TextWidth(const QString& text);
    // Prints text at the current position, breaking at its line ends; endLine ends the line
    // after it. False when the device failed (the rest of the document is then abandoned).
    bool Print(const QString& text, bool endLine);
    // Ends the document and sends it out.
    bool EndDoc();
    // Abandons the document.
    void KillDoc();

protected:
    // The width of one line of text in the current font, twips.
    virtual int measure(const QString& line) = 0;
    virtual int lineHeight() = 0;
    // The printable area's height, twips.
    virtual int pageHeight() = 0;
    // Draws a run at (x, y) twips from the printable area's corner, top of the line at y.
    virtual bool drawText(int x, int y, const QString& run) = 0;
    virtual bool newPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;

private:
    bool printLine(const QString& run);
    void endLineHere();
};
