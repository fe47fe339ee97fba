// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>

class Session;

// The Colored Bullets dialog (`Bulletform`). Both buttons hide it, so the marked colour
// lasts for the run; the text is taken from the selection at every opening.
class BulletDialog : public FormModel {
    Q_OBJECT
public:
    explicit BulletDialog(Session& session);

    static constexpr int Width = 4695;
    static constexpr int Height = 2625;
    static constexpr int Top = 2880;
    // blue, red, green, yellow, orange, purple: `Image1`(0) to (5), left to right.
    static QStringList colours();
    // The image file a colour writes ("red.gif").
    static QString imageFile(int index);

    int marked = 0;  // the `Image1` with the border
    QString Textinputbox;

    // Load and Activate: the text box gets the active document's selected text.
    void activate();
    // Click of `Image1`(index).
    void mark(int index);
    // `OKButton`(0): the bullet line in place of the selection, then hides.
    void ok();
    // `OKButton`(1): hides.
    void close();

    static QString compose(int colour, const QString& text);

private:
    Session& m_session;
};

void runBulletCommand(Session& session);
