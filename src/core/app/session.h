// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandregistry.h"
#include "controlstates.h"
#include "sessionenvironment.h"
#include "documents/documenttable.h"
#include "interfaces/documentwindow.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class EditBuffer;
class SaveQuestions;
class SettingsStore;
class Shell;
class Subsystems;
class TooltipControl;

// The program's state for one run: the globals set at start-up, the document table and
// its modified flags, the states of the main window's controls and the command handlers.
// Members named as the behaviour rules name them keep those names.
class Session : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxDocuments = 1000;

    // environment: what the run takes from the machine (the real machine's by default).
    Session(Shell& shell, SettingsStore& settings, SessionEnvironment environment = {});
    ~Session() override;

    Shell& shell() { return m_shell; }
    SettingsStore& settings() { return m_settings; }
    ControlStates& controls() { return m_controls; }
    CommandRegistry& commands() { return m_commands; }
    const SessionEnvironment& environment() const { return m_environment; }

    // ---- globals ----------------------------------------------------------------------
    QString VersionTitle;
    QString ApplicationTitle;
    QString AppDirectory;   // ends with "/"
    QString HelpFile;
    QString Slogan;
    QString BuildDate;
    QString EditorFontName;
    float EditorFontSize = 10;
    qint16 EditorFontBold = 0;
    QString SpellerPath;
    QString BrowserPath;
    QString BrowserKeystrokes;
    qint16 PopupEnabled = 0;
    qint16 HighlightEnabled = 1; // document windows colour their HTML unless it is 0
    qint16 CompletionEnabled = 1; // the completion list opens by itself unless it is 0
    qint16 DialogsInPageFolder = 0; // Open starts in the folder of the page in front when 1
    qint16 FullUndoHistory = 0;     // undo steps back through every change when 1
    // The tag aids of the document windows, each on unless its setting is 0.
    qint16 AutoCloseEnabled = 1;
    qint16 MatchTagsEnabled = 1;
    qint16 LinkedRenameEnabled = 1;
    qint16 FoldingEnabled = 1;
    qint16 ValidateEnabled = 1;  // pages are checked while typing unless it is 0
    QString DocumentDirectory;
    QString OpenDialogDirectory;
    QString ImageDirectory;
    QString TipText;
    qint16 TipLeft = 0;

    // ---- the document table -----------------------------------------------------------
    // The open pages; each page's own state lives in its Document there.
    DocumentTable& table() { return m_table; }
    const DocumentTable& table() const { return m_table; }

    // `ActiveDocument`: the table's active cell, read as a number and set by assignment.
    class ActiveCell {
    public:
        explicit ActiveCell(DocumentTable& table) : m_table(table) {}
        ActiveCell(const ActiveCell&) = delete;
        operator qint16() const { return qint16(m_table.activeIndex()); }
        ActiveCell& operator=(int index)
        {
            m_table.setActiveIndex(index);
            return *this;
        }
        ActiveCell& operator=(const ActiveCell& other) { return *this = int(qint16(other)); }
    private:
        DocumentTable& m_table;
    };
    ActiveCell ActiveDocument{m_table};
    // The modified flag of each cell, read as 1 or 0 (0 for an empty cell); setModified
    // writes it into the cell's Document.
    class ModifiedFlags {
    public:
        explicit ModifiedFlags(const Session& session) : m_session(session) {}
        qint16 operator[](int index) const { return m_session.isModified(index) ? 1 : 0; }
    private:
        const Session& m_session;
    };
    const ModifiedFlags DocumentModified{*this};

    // Number of cells of `Documents`.
    int documentCount() const { return m_table.cellCount(); }
    // The open window of a cell, or null when the cell is empty. Never opens one: code that
    // only reads the table calls this (or the table) rather than Documents.
    DocumentWindow* openDocument(int index) const;
    // `Documents`(index): reaching an empty cell OPENS A FRESH WINDOW there, as the commands
    // that write into the active document expect. Null only when no window can be opened
    // (index outside 0..999).
    DocumentWindow* Documents(int index);
    // `Documents`(`ActiveDocument`), opening a window when the cell is empty.
    DocumentWindow* activeDocument() { return Documents(ActiveDocument); }
    // The active cell's Document, or null; never opens a window.
    Document* activeDocumentEntry() const { return m_table.at(ActiveDocument); }
    // The active document's text through the table; null only when no window can be opened.
    EditBuffer* activeText();
    // Appends a cell with a new window captioned as given; returns its index, or -1 (with
    // a message) when the table is full.
    int appendDocument(const QString& caption);
    // All open document windows, by cell index.
    std::vector<DocumentWindow*> openDocuments() const;
    int indexOf(const DocumentWindow* window) const;

    void setModified(int index, bool modified);
    bool isModified(int index) const;
    // Every cell's flag down (a fresh start).
    void clearModifiedFlags();
    void markActiveModified() { setModified(ActiveDocument, true); }
    // Unsaved work: the flag, or text that differs from its last save point.
    bool hasUnsavedChanges(int index) const;

    // ---- window events (the gui and test windows report them) --------------------------
    void documentActivated(const DocumentWindow& window);
    // Asked before a document window closes; false keeps it open.
    bool queryCloseDocument(const DocumentWindow& window);
    void documentClosed(const DocumentWindow& window);
    // A character key or Delete reached a document's Textbox.
    void textboxKeyTyped() { markActiveModified(); }

    // ---- commands shared by many subsystems --------------------------------------------
    void ShowDocumentCommands();
    void applyEditorFont(DocumentWindow& window);
    FontSpec editorFont() const;

    // The file commands answer the save questions; without them every close and Exit goes on.
    void setSaveQuestions(SaveQuestions* questions) { m_saveQuestions = questions; }
    SaveQuestions* saveQuestions() const { return m_saveQuestions; }
    // The toolbar's tooltip, which menus and commands hide.
    void setTooltip(TooltipControl* tooltip) { m_tooltip = tooltip; }
    void hideTooltip();

    // ---- per-subsystem state ------------------------------------------------------------
    // Each subsystem's state by name, made on first use.
    Subsystems& subsystems() { return *m_subsystems; }

signals:
    void activeDocumentChanged(int index);

private:
    DocumentWindow* openFreshWindow(int index, const QString& caption);

    Shell& m_shell;
    SettingsStore& m_settings;
    const SessionEnvironment m_environment;
    ControlStates m_controls;
    CommandRegistry m_commands;
    SaveQuestions* m_saveQuestions = nullptr;
    TooltipControl* m_tooltip = nullptr;
    DocumentTable m_table;
    // Declared after the table, so it goes first: the states it holds listen to the table.
    std::unique_ptr<Subsystems> m_subsystems;
};
