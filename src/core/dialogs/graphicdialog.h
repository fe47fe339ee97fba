// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"
#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <array>

class Session;

// The file filter of the image Browse buttons (Graphics and Background dialogs): GIF and
// JPEG first, then the formats pages use today, then every file.
QString imageBrowseFilter();

// The Graphics dialog (`Graphicform`). OK hides it: the next opening keeps the alignment
// and the Centered box but starts with empty entries. Close unloads it: the next opening
// starts from the defaults.
class GraphicDialog : public FormModel {
    Q_OBJECT
public:
    explicit GraphicDialog(Session& session);

    static constexpr int Width = 5580;
    static constexpr int Height = 4590;
    static QStringList alignments();

    // `Entry`(0) source, (1) alternate text, (2) width, (3) height, (4) HSpace, (5) VSpace,
    // (6) border.
    std::array<QString, 7> Entry;
    int Alignmentlist = 0;  // "Default"
    bool Centeredbox = false;
    CommonDialog Dialogcontrol;

    bool isLoaded() const { return m_loaded; }
    // Load: the defaults and the image filter.
    void load();
    // What the keyboard may type into `Entry`(index).
    static bool acceptsKey(int index, QChar c);
    // `Command1`: picks the image with the open-file dialog.
    void browse();
    // `OKButton`(0): the IMG tag; the first entry that is not a number shows a message and
    // takes the focus.
    void ok();
    // `OKButton`(1).
    void close();

    struct Entries {
        QString source, alt, alignment, width, height, hspace, vspace, border;
        bool centered = false;
    };
    static QString compose(const Entries& e);

signals:
    // The view puts the focus into `Entry`(index).
    void focusEntry(int index);

private:
    Session& m_session;
    bool m_loaded = false;
};

void runGraphicCommand(Session& session);
