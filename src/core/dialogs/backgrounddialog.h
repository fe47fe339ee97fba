// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"
#include "interfaces/formmodel.h"

#include <QString>
#include <array>
#include <optional>

class Session;

// The Background dialog (`Background`): the colours and background image of the active
// document's BODY tag. Opening reads the tag and leaves it selected; OK writes the boxes
// back into that tag and nothing outside it.
class BackgroundDialog : public FormModel {
    Q_OBJECT
public:
    explicit BackgroundDialog(Session& session);

    static constexpr int Width = 6420;
    static constexpr int Height = 3660;
    static constexpr int Grey = 0xC0C0C0;
    static constexpr int MaxTagLength = 400;

    // `Colorbox`(0) background, (1) text, (2) link, (3) active link, (4) visited link:
    // six hexadecimal digits without "#".
    std::array<QString, 5> Colorbox;
    QString backimage;
    // The preview: every colour box on the page's background colour, each of the four
    // others written in its own colour. Empty: grey boxes, black text.
    std::optional<int> boxBackColor;
    std::array<std::optional<int>, 5> boxTextColor;
    CommonDialog dialogcontrol;   // the colour dialog
    CommonDialog dialogcontrol2;  // the open-file dialog of the image

    // Load: reads the tag into the boxes and selects it (a missing or overlong tag shows a
    // message and leaves the boxes empty).
    void load();
    // `Colorsel`(index): the colour dialog for that row.
    void colorsel(int index);
    // `Command1`: the background image.
    void browseImage();
    // `OKbutton`(0): rewrites the tag and unloads; without a complete tag it says so and
    // stays open with nothing changed.
    void ok();
    // `OKbutton`(1).
    void close();

private:
    void showMessage(const QString& prompt);

    Session& m_session;
};

void runBackgroundCommand(Session& session);
