// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commondialog.h"
#include "formmodel.h"

#include <QString>
#include <QStringList>
#include <optional>

class DocumentWindow;
class EditBuffer;
class PrintingSurface;

enum class WindowArrangement { Cascade, TileHorizontal, ArrangeIcons };

// Every question the program asks a person and every window it opens. The gui implements
// it with Qt Widgets; core tests use a scripted shell that answers from a queue.
//
// The methods a single subsystem needs sit in its section, with a default that does nothing.
class Shell {
public:
    virtual ~Shell() = default;

    // ---- messages --------------------------------------------------------------------
    // style: Msg::Buttons + Msg::Icon; returns the Msg::Answer of the button pressed.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // An input box whose answer may also be picked from earlier ones (newest first, the
    // newest offered); nullopt when cancelled.
    virtual std::optional<QString> inputBoxWithHistory(const QString& prompt, const QString& title,
                                                       const QStringList& history)
    {
        return inputBox(prompt, title, history.value(0));
    }
    virtual void beep() = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // Lets pending window events run (activation, repaint) in the middle of a command.
    virtual void processPendingEvents() = 0;

    // ---- clipboard (plain text) ------------------------------------------------------
    virtual QString clipboardText() = 0;
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // ---- windows ---------------------------------------------------------------------
    // A new, visible document window after its load steps; the session sets its Tag.
    virtual DocumentWindow* createDocumentWindow() = 0;
    // The text box of the main window's active MDI child; null when no child is active or
    // the active child has no text box (the frames designer).
    virtual EditBuffer* activeChildTextBox() = 0;
    // The text control that has the keyboard focus in the active window, if any.
    virtual EditBuffer* focusedTextControl() = 0;
    virtual void arrangeWindows(WindowArrangement arrangement) = 0;
    // Ends the program at once: no window runs its closing steps.
    virtual void quitApplication() = 0;
    // Opens the program's help window at a topic ("" for the contents).
    virtual void showHelp(const QString& topic) = 0;
    virtual int screenWidthTwips() const = 0;
    virtual int screenHeightTwips() const = 0;

    // ---- common dialogs --------------------------------------------------------------
    // Runs the dialog with the object's values and writes the results back into it.
    // Returns 0 on OK, CommonDialog::CancelledError on Cancel (when CancelError is set),
    // another failure number otherwise.
    virtual int runCommonDialog(CommonDialog& dialog, CommonDialog::Action action) = 0;

    // ---- forms -----------------------------------------------------------------------
    // Shows the form's view (made again after an unload, shown again after a hide).
    // Modal returns once the model hid or unloaded; the others return at once.
    virtual void showForm(FormModel& form, FormShow how) = 0;

    // ---- documents -------------------------------------------------------------------
    // The printer the last printer dialog chose (the default one before), as a surface that
    // starts a document at its first output; null when there is none.
    virtual PrintingSurface* printer() { return nullptr; }

    // ---- builders --------------------------------------------------------------------
    // Twips per screen pixel, horizontally (15 on a standard display).
    virtual double twipsPerPixelX() const { return 15.0; }
    // The main window's outer height in twips.
    virtual int mainWindowHeightTwips() const { return screenHeightTwips(); }
};
