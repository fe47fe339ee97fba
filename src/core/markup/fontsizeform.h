// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <optional>

class Session;

// The font-size dialog of Format > Font Size (`Fontform`). Its buttons hide it, so it is
// loaded once per run; every opening starts again at +1 with both boxes clear.
class FontSizeForm : public FormModel {
    Q_OBJECT
public:
    explicit FontSizeForm(Session& session);

    static constexpr int Width = 3390;
    static constexpr int Height = 1650;

    QStringList Fontlist; // the entries of the combo box
    QString FontlistText; // what the combo box holds (an entry or typed text)
    bool Bold_ck = false;
    bool Italic_ck = false;

    bool isLoaded() const { return m_loaded; }
    // First opening only: the twelve entries, the first one selected.
    void load();
    // Every opening: both boxes clear, +1 selected.
    void activate();
    // `OKButton`(0): the FONT element into the active document of the table.
    void ok();
    // `OKButton`(1), Escape or the close box.
    void close();

private:
    Session& m_session;
    bool m_loaded = false;
};

// The value of a size as typed ("+2", "-6", "3", " 4 ", "1.5"); nullopt when it is not
// a number (the empty text included).
std::optional<double> fontSizeNumber(const QString& text);

// "<FONT SIZE = size> " + the selection (inside <B> and then <I> as asked) + " </FONT>".
QString fontSizeElement(const QString& size, const QString& selected, bool bold, bool italic);

// Format > Font Size: the selection test, then the dialog, modally.
void runFontSizeCommand(Session& session);
