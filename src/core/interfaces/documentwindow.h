// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commondialog.h"

#include <QString>

class EditBuffer;

struct FontSpec {
    QString name;
    double size = 0;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// A document window (`Masterform`) as the core sees it: the gui's MDI child, or an
// in-memory window in tests.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    virtual EditBuffer& textbox() = 0;               // `Textbox`
    virtual CommonDialog& dialogcontrol() = 0;       // its FileName is the document's file name
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual QString tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    virtual FontSpec textFont() const = 0;
    virtual void setTextFont(const FontSpec& font) = 0;

    // The first line the window shows (its vertical scroll), 0-based; kept when its text is
    // read again from the file.
    virtual int firstVisibleLine() const { return 0; }
    virtual void setFirstVisibleLine(int line) { (void)line; }

    // Runs the window's closing steps (the close prompt may refuse); true when it closed.
    virtual bool requestClose() = 0;
    virtual void bringToFront() = 0;
    virtual void sendToBack() = 0;
    virtual void focusTextbox() = 0;
};
