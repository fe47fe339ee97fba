// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A shell and document windows with nothing behind them, for benchmarks that run commands
// through a session.

#include "app/memoryeditbuffer.h"
#include "interfaces/documentwindow.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <memory>
#include <vector>

// Lets commands run through a session with no user and no screen. A command that asks the shell
// for a window gets a BenchWindow with a MemoryEditBuffer of its own to edit, while calls for
// fonts, focus, stacking and the clipboard have no effect. The shell owns the windows, so pointers
// to them last no longer than it does.
class BenchWindow : public DocumentWindow {
public:
    EditBuffer& textbox() override { return m_text; }
    CommonDialog& dialogcontrol() override { return m_dialog; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString& c) override { m_caption = c; }
    QString tag() const override { return m_tag; }
    void setTag(const QString& t) override { m_tag = t; }
    FontSpec textFont() const override { return {}; }
    void setTextFont(const FontSpec&) override {}
    bool requestClose() override { return true; }
    void bringToFront() override {}
    void sendToBack() override {}
    void focusTextbox() override {}

private:
    MemoryEditBuffer m_text;
    CommonDialog m_dialog;
    QString m_caption;
    QString m_tag;
};

// Answers every question with Yes and shows nothing.
class BenchShell : public Shell {
public:
    int msgBox(const QString&, int, const QString&) override { return Msg::Yes; }
    // An empty optional, which a caller can tell apart from an empty string.
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    void setBusyPointer(bool) override {}
    void processPendingEvents() override {}
    QString clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(const QString&) override {}
    DocumentWindow* createDocumentWindow() override
    {
        // Each window is a heap object of its own, so pointers handed out earlier stay valid when
        // the vector grows.
        windows.push_back(std::make_unique<BenchWindow>());
        return windows.back().get();
    }
    EditBuffer* activeChildTextBox() override { return nullptr; }
    EditBuffer* focusedTextControl() override { return nullptr; }
    void arrangeWindows(WindowArrangement) override {}
    void quitApplication() override {}
    void showHelp(const QString&) override {}
    int screenWidthTwips() const override { return 19200; }
    int screenHeightTwips() const override { return 14400; }
    int runCommonDialog(CommonDialog&, CommonDialog::Action) override { return CommonDialog::CancelledError; }
    // Returns as soon as the form is marked shown, whatever the FormShow value; nothing waits here
    // for it to close.
    void showForm(FormModel& form, FormShow) override { form.setShown(true); }

    // In order of creation. Nothing in this class takes a window out, not even after
    // requestClose() has said yes.
    std::vector<std::unique_ptr<BenchWindow>> windows;
};
