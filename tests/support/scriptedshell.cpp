// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedshell.h"

#include "memorydocumentwindow.h"

#include "app/session.h"
#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

// Stands in for the user: each question is recorded first and then answered from what the test
// queued, oldest first. A question nobody prepared for fails the test through ADD_FAILURE but
// still gets a fallback, so the code under test can run on. Windows made here belong to the shell
// until it is destroyed; the destructor is defined where MemoryDocumentWindow is complete, as
// unique_ptr needs that to delete them.
ScriptedShell::~ScriptedShell() = default;

void ScriptedShell::chooseFile(const QString& path)
{
    // The path is captured by value because the script runs later, when the dialog is opened.
    scriptNextDialog([path](CommonDialog& d) {
        d.FileName = path;
        return 0;
    });
}

void ScriptedShell::cancelNextDialog()
{
    scriptNextDialog([](CommonDialog&) { return CommonDialog::CancelledError; });
}

std::vector<MemoryDocumentWindow*> ScriptedShell::windows() const
{
    std::vector<MemoryDocumentWindow*> all;
    for (const auto& w : m_windows)
        all.push_back(w.get());
    return all;
}

int ScriptedShell::msgBox(const QString& prompt, int style, const QString& title)
{
    messages.push_back({prompt, style, title});
    if (!m_answers.empty()) {
        const int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    const int buttons = Msg::buttonsOf(style);
    if (buttons != Msg::OkOnly)
        ADD_FAILURE() << "unanswered question: " << prompt.toStdString();
    // The fallback is No wherever a No button exists and OK otherwise.
    return buttons == Msg::YesNo || buttons == Msg::YesNoCancel ? Msg::No : Msg::Ok;
}

std::optional<QString> ScriptedShell::inputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText)
{
    // The style -1 marks an input box in the list it shares with message boxes.
    messages.push_back({prompt, -1, title});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unanswered input box: " << prompt.toStdString();
        return defaultText;
    }
    auto text = m_inputs.front();
    m_inputs.pop_front();
    return text;
}

DocumentWindow* ScriptedShell::createDocumentWindow()
{
    if (!m_session) {
        ADD_FAILURE() << "ScriptedShell::attach was not called";
        return nullptr;
    }
    // Each window has its own allocation, so pointers handed out earlier survive the vector's
    // growth.
    m_windows.push_back(std::make_unique<MemoryDocumentWindow>(*m_session));
    return m_windows.back().get();
}

EditBuffer* ScriptedShell::activeChildTextBox()
{
    if (frameDesignerActive || !m_session)
        return nullptr;
    DocumentWindow* w = m_session->openDocument(m_session->ActiveDocument);
    return w ? &w->textbox() : nullptr;
}

EditBuffer* ScriptedShell::focusedTextControl()
{
    // The override wins even while the frames designer is active.
    if (focusOverride)
        return focusOverride;
    return activeChildTextBox();
}

int ScriptedShell::runCommonDialog(CommonDialog& dialog, CommonDialog::Action action)
{
    // Copies the dialog before the script changes it.
    dialogRuns.push_back({action, dialog});
    if (m_dialogScripts.empty()) {
        ADD_FAILURE() << "unscripted common dialog, action " << int(action);
        return CommonDialog::CancelledError;
    }
    // Taken off the queue before it runs, so a script may itself queue or open another dialog.
    DialogScript script = std::move(m_dialogScripts.front());
    m_dialogScripts.pop_front();
    return script(dialog);
}

void ScriptedShell::showForm(FormModel& form, FormShow how)
{
    formsShown << form.formName();
    form.setShown(true);
    auto it = m_formScripts.find(form.formName());
    if (it != m_formScripts.end()) {
        // Runs a copy, since the script may call onForm() for the same form and replace the stored
        // one.
        FormScript script = it->second;
        script(form);
    } else if (how == FormShow::Modal) {
        ADD_FAILURE() << "no script for the modal form " << form.formName().toStdString();
        // A modeless form without a script simply stays shown.
        form.unload();
    }
}
