// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"
#include "interfaces/formmodel.h"

#include <QString>
#include <memory>

class Session;

// Browser Setup (`Browserform`): the browser's path and its keystroke string.
class Browserform : public FormModel {
    Q_OBJECT
public:
    explicit Browserform(Session& session);

    static constexpr int Width = 6315;
    static constexpr int Height = 2790;
    static const QString InstructionsText;
    static const QString LongInstructions;

    QString Exefield;
    QString Keystrokesfield;
    QString Instructions;
    // What this desktop cannot do ("" when keystrokes work), and the live preview's reload on
    // every pause in typing.
    QString KeystrokesNote;
    bool LiveReloadcheck = false;
    static const QString NoKeystrokesText;
    // Under Xwayland only the browsers' X11 windows can be found and typed into.
    static const QString XwaylandKeystrokesText;
    // How the browser line is read.
    static const QString CommandLineText;
    CommonDialog dialogcontrol;

    // Load: the fields from the settings.
    void load();
    // `Browserbutton`: pick the program.
    void browse();
    // `OKbutton`(0): store both and unload; (1): the long instructions; (2): unload.
    void okButton(int index);

private:
    void ok();
    Session& m_session;
};

// The state of the browser commands for the run.
struct BrowserState {
    qint32 BrowserTaskId = 0;
    std::unique_ptr<Browserform> form;
};
