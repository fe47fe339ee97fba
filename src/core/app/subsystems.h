// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class Session;
class TooltipModel;
struct ToolbarFocus;
struct EditorFontDialog;
class DocumentsState;
class RecoveryJournal;
class RecoveryForm;
struct RepeaterState;
class FontSizeForm;
class FontColorForm;
struct DialogsEnvironment;
class CharDialog;
class GraphicDialog;
class BulletDialog;
struct TableBuilderState;
class FramesDesigner;
class MailtoForm;
struct SearchState;
struct ExternalServices;
struct BrowserState;
class BrowserPreview;
struct SpellerState;
class AutomationRegistry;
namespace WrapWithTag { class History; }
class SiteState;
class CheckScheduler;
class FileWatcher;

// The state each subsystem keeps for one run, owned by the session and made on first use,
// each from what it names in its constructor.
// One accessor per subsystem state, grouped by subsystem, so a reader sees by name which
// state a command reaches.
class Subsystems {
public:
    explicit Subsystems(Session& session);
    ~Subsystems();

    // app
    TooltipModel& tooltip();
    ToolbarFocus& toolbarFocus();
    EditorFontDialog& editorFontDialog();
    // documents
    DocumentsState& documents();
    FileWatcher& fileWatcher();
    RecoveryJournal& recoveryJournal();
    RecoveryForm& recoveryForm();
    // markup
    RepeaterState& repeater();
    FontSizeForm& fontSizeForm();
    FontColorForm& fontColorForm();
    // dialogs
    DialogsEnvironment& dialogsEnvironment();
    CharDialog& charDialog();
    GraphicDialog& graphicDialog();
    BulletDialog& bulletDialog();
    // builders
    TableBuilderState& tableBuilder();
    FramesDesigner& framesDesigner();
    MailtoForm& mailtoForm();
    // search
    SearchState& search();
    // external
    ExternalServices& external();
    BrowserState& browser();
    BrowserPreview& browserPreview();
    SpellerState& speller();
    AutomationRegistry& automation();
    // tag aids
    WrapWithTag::History& wrapTagHistory();
    // site
    SiteState& site();
    // checking
    CheckScheduler& checking();

private:
    Session& m_session;
    // Declared first, so it goes last: the platform services it keeps alive serve the others.
    std::unique_ptr<ExternalServices> m_external;
    std::unique_ptr<TooltipModel> m_tooltip;
    std::unique_ptr<ToolbarFocus> m_toolbarFocus;
    std::unique_ptr<EditorFontDialog> m_editorFontDialog;
    std::unique_ptr<DocumentsState> m_documents;
    std::unique_ptr<RecoveryJournal> m_recoveryJournal;
    std::unique_ptr<RecoveryForm> m_recoveryForm;
    std::unique_ptr<RepeaterState> m_repeater;
    std::unique_ptr<FontSizeForm> m_fontSizeForm;
    std::unique_ptr<FontColorForm> m_fontColorForm;
    std::unique_ptr<DialogsEnvironment> m_dialogsEnvironment;
    std::unique_ptr<CharDialog> m_charDialog;
    std::unique_ptr<GraphicDialog> m_graphicDialog;
    std::unique_ptr<BulletDialog> m_bulletDialog;
    std::unique_ptr<TableBuilderState> m_tableBuilder;
    std::unique_ptr<FramesDesigner> m_framesDesigner;
    std::unique_ptr<MailtoForm> m_mailtoForm;
    std::unique_ptr<SearchState> m_search;
    std::unique_ptr<BrowserState> m_browser;
    std::unique_ptr<BrowserPreview> m_browserPreview;
    std::unique_ptr<SpellerState> m_speller;
    std::unique_ptr<AutomationRegistry> m_automation;
    std::unique_ptr<WrapWithTag::History> m_wrapTagHistory;
    std::unique_ptr<SiteState> m_site;
    std::unique_ptr<CheckScheduler> m_checking;
    std::unique_ptr<FileWatcher> m_fileWatcher;
};
