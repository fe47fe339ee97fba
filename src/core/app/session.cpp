// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "controlname.h"
#include "subsystems.h"
#include "builders/framesdesigner.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/savequestions.h"
#include "interfaces/shell.h"
#include "interfaces/tooltipcontrol.h"

// Keeps the document table, the document windows and the active cell in step. New windows go
// through openFreshWindow, which tags the window with its cell index and enters it in the table;
// documentActivated later reads that tag back to set ActiveDocument. The close events find the
// cell by the window itself instead. openDocument only looks, whereas Documents, and with it
// activeText, opens a window when the cell is empty.
Session::Session(Shell& shell, SettingsStore& settings, SessionEnvironment environment)
    : m_shell(shell), m_settings(settings), m_environment(std::move(environment)),
      m_subsystems(std::make_unique<Subsystems>(*this))
{
}

Session::~Session() = default;

DocumentWindow* Session::openDocument(int index) const
{
    Document* d = m_table.at(index);
    return d ? &d->window() : nullptr;
}

DocumentWindow* Session::openFreshWindow(int index, const QString& caption)
{
    DocumentWindow* window = m_shell.createDocumentWindow();
    if (!window)
        return nullptr;
    // The tag is the cell index as decimal text, "3" for cell 3. documentActivated depends on it
    // to know which cell came to the front.
    window->setTag(QString::number(index));
    window->dialogcontrol().FileName.clear();
    window->textbox().setFullUndoHistory(FullUndoHistory != 0);
    if (!OpenDialogDirectory.isEmpty())
        window->dialogcontrol().InitDir = OpenDialogDirectory;
    window->setCaption(caption);
    m_table.open(index, *window);
    return window;
}

DocumentWindow* Session::Documents(int index)
{
    if (index < 0 || index >= MaxDocuments)
        return nullptr;
    // The table must reach this cell before a window is entered there: index 4 asks for five
    // cells.
    m_table.reserveCells(index + 1);
    if (DocumentWindow* w = openDocument(index))
        return w;
    return openFreshWindow(index, QStringLiteral("Untitled"));
}

EditBuffer* Session::activeText()
{
    DocumentWindow* w = activeDocument();
    return w ? &w->textbox() : nullptr;
}

int Session::appendDocument(const QString& caption)
{
    const int n = documentCount();
    // Cells are counted, not open windows, so an empty cell still uses up one of the places. The
    // count is also the new cell's index: with cells 0..2 present, n is 3.
    if (n >= MaxDocuments) {
        m_shell.msgBox(QStringLiteral("Tagloom can open %1 document windows in one run, and all of them "
                                      "have been used. Save your work, then close and restart Tagloom "
                                      "to open more.")
                           .arg(MaxDocuments),
                       Msg::OkOnly + Msg::Exclamation, ApplicationTitle);
        return -1;
    }
    m_table.appendCell();
    if (!openFreshWindow(n, caption)) {
        // Without a window the new cell is taken off again, so a failed attempt does not use up a
        // place.
        m_table.dropLastCell();
        return -1;
    }
    // The window's activation has been handled once its Tag is set.
    m_shell.processPendingEvents();
    // Set after the pending events, because an activation handled there may itself have changed
    // the active cell. The new document ends up active either way.
    ActiveDocument = qint16(n);
    emit activeDocumentChanged(n);
    return n;
}

std::vector<DocumentWindow*> Session::openDocuments() const
{
    std::vector<DocumentWindow*> open;
    for (Document* d : m_table.documents())
        open.push_back(&d->window());
    return open;
}

int Session::indexOf(const DocumentWindow* window) const
{
    const Document* d = m_table.of(window);
    return d ? d->index() : -1;
}

void Session::setModified(int index, bool modified)
{
    m_table.setModified(index, modified);
}

bool Session::isModified(int index) const
{
    return m_table.isModified(index);
}

void Session::clearModifiedFlags()
{
    for (int i = 0; i < m_table.cellCount(); ++i)
        m_table.setModified(i, false);
}

bool Session::hasUnsavedChanges(int index) const
{
    // The flag settles the question first; the document is asked about its text only when the flag
    // is down.
    if (isModified(index))
        return true;
    const Document* d = m_table.at(index);
    return d && d->hasUnsavedChanges();
}

void Session::documentActivated(const DocumentWindow& window)
{
    bool ok = false;
    const int index = window.tag().toShort(&ok);
    // A tag that does not parse as a 16-bit number, such as an empty one, makes cell 0 active.
    ActiveDocument = ok ? qint16(index) : qint16(0);
    if (Document* d = m_table.of(&window))
        m_table.activate(*d);
    emit activeDocumentChanged(ActiveDocument);
}

bool Session::queryCloseDocument(const DocumentWindow& window)
{
    const int index = indexOf(&window);
    // A body section Insert > Frames took out and no OK used goes back before the page is
    // saved or left.
    if (index >= 0)
        subsystems().framesDesigner().restoreBody(index);
    // A window that is not in the table, or a session with no save questions set, closes without a
    // prompt.
    if (index < 0 || !m_saveQuestions)
        return true;
    return m_saveQuestions->closePrompt(index);
}

void Session::hideTooltip()
{
    if (m_tooltip)
        m_tooltip->hide();
}

void Session::documentClosed(const DocumentWindow& window)
{
    const int index = indexOf(&window);
    if (index < 0)
        return;
    m_table.close(index);
}

void Session::ShowDocumentCommands()
{
    // Buttons 0 and 1 of this array keep whatever visibility they have.
    for (int i = 2; i <= 14; ++i)
        m_controls.setVisible(arrayName("Thebutton", i), true);
    for (int i = 0; i <= 9; ++i)
        m_controls.setVisible(arrayName("Thebutton2", i), true);
    for (const char* menu : {"mnuEdit", "mnuInsert", "mnuFormat"})
        m_controls.setEnabled(QString::fromLatin1(menu), true);
}

FontSpec Session::editorFont() const
{
    return {EditorFontName, EditorFontSize, EditorFontBold != 0};
}

void Session::applyEditorFont(DocumentWindow& window)
{
    window.setTextFont(editorFont());
}
