// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/shell.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class MemoryDocumentWindow;
class Session;

// A Shell for headless tests: it answers message boxes, input boxes and common dialogs
// from queues the test fills, plays the user's part in forms through handlers the test
// gives, and records everything that was shown.
class ScriptedShell : public Shell {
public:
    struct Message {
        QString prompt;
        int style = 0;
        QString title;
    };
    struct DialogRun {
        CommonDialog::Action action;
        CommonDialog before;  // the object's values when it was run
    };
    // Plays the user's part in a common dialog: fills the object, returns the outcome.
    using DialogScript = std::function<int(CommonDialog&)>;
    // Plays the user's part in a form; it may call the model's handlers.
    using FormScript = std::function<void(FormModel&)>;

    ScriptedShell() = default;
    ~ScriptedShell() override;

    // The session whose windows this shell creates; set before the first window opens.
    void attach(Session& session) { m_session = &session; }

    // ---- scripting ------------------------------------------------------------------
    void answerNextMessage(int answer) { m_answers.push_back(answer); }
    void answerNextInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    void scriptNextDialog(DialogScript script) { m_dialogScripts.push_back(std::move(script)); }
    // Next common dialog: OK with this file name (or Cancel).
    void chooseFile(const QString& path);
    void cancelNextDialog();
    // Every showing of the named form runs the script (the latest given wins).
    void onForm(const QString& formName, FormScript script) { m_formScripts[formName] = std::move(script); }
    // The active child has no text box (the frames designer is in front).
    bool frameDesignerActive = false;
    // The control with the focus is not a document's text box.
    EditBuffer* focusOverride = nullptr;

    // ---- records --------------------------------------------------------------------
    std::vector<Message> messages;
    std::vector<DialogRun> dialogRuns;
    QStringList formsShown;  // form names, in order
    int beeps = 0;
    std::vector<QStringList> inputHistories; // the earlier answers each history input box offered
    int pendingEventRuns = 0;
    bool quit = false;
    QStringList helpTopics;
    std::vector<WindowArrangement> arrangements;
    QString clipboard;
    int screenWidth = 19200;   // 1280 px at 15 twips a pixel
    int screenHeight = 14400;  // 960 px
    // What printer() gives (a recording surface in print tests).
    PrintingSurface* printerSurface = nullptr;
    // Windows this shell made, in order (closed ones included).
    std::vector<MemoryDocumentWindow*> windows() const;
    MemoryDocumentWindow* window(int i) const { return windows().at(i); }

    // ---- Shell ----------------------------------------------------------------------
    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> inputBoxWithHistory(const QString& prompt, const QString& title,
                                               const QStringList& history) override
    {
        inputHistories.push_back(history);
        return inputBox(prompt, title, history.value(0));
    }
    void beep() override { ++beeps; }
    void setBusyPointer(bool) override {}
    void processPendingEvents() override { ++pendingEventRuns; }
    QString clipboardText() override { return clipboard; }
    void clearClipboard() override { clipboard.clear(); }
    void setClipboardText(const QString& text) override { clipboard = text; }
    DocumentWindow* createDocumentWindow() override;
    EditBuffer* activeChildTextBox() override;
    EditBuffer* focusedTextControl() override;
    void arrangeWindows(WindowArrangement a) override { arrangements.push_back(a); }
    void quitApplication() override { quit = true; }
    void showHelp(const QString& topic) override { helpTopics << topic; }
    int screenWidthTwips() const override { return screenWidth; }
    int screenHeightTwips() const override { return screenHeight; }
    int runCommonDialog(CommonDialog& dialog, CommonDialog::Action action) override;
    void showForm(FormModel& form, FormShow how) override;
    PrintingSurface* printer() override { return printerSurface; }

private:
    Session* m_session = nullptr;
    std::deque<int> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<DialogScript> m_dialogScripts;
    std::map<QString, FormScript> m_formScripts;
    std::vector<std::unique_ptr<MemoryDocumentWindow>> m_windows;
};
