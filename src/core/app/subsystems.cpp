// SPDX-License-Identifier: GPL-3.0-or-later
#include "subsystems.h"

#include "app/session.h"

#include "app/quicktags.h"
#include "app/tooltipmodel.h"
#include "app/windowcommands.h"
#include "builders/framesdesigner.h"
#include "checking/checkscheduler.h"
#include "builders/mailtoform.h"
#include "builders/tablebuilder.h"
#include "dialogs/bulletdialog.h"
#include "dialogs/chardialog.h"
#include "dialogs/dialogsenvironment.h"
#include "dialogs/graphicdialog.h"
#include "documents/documentsstate.h"
#include "documents/filewatcher.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "external/automation.h"
#include "external/browserform.h"
#include "external/browserpreview.h"
#include "external/spellers.h"
#include "interfaces/externalservices.h"
#include "markup/fontcolorform.h"
#include "markup/fontsizeform.h"
#include "markup/repeater.h"
#include "search/searchstate.h"
#include "tagaids/wrapwithtag.h"
#include "site/sitestate.h"

// Makes each piece of per-run state the first time its accessor is called, keeps it in a
// unique_ptr and returns a reference to that same object on later calls. The constructor only
// stores the session reference, so nothing is built until a command asks for it. Constructor
// arguments are therefore read from the session at first use, not at start-up. Some accessors call
// others to get what their object needs, which builds those objects first. Nothing here resets a
// pointer, so a returned reference stays good until the Subsystems object goes.
Subsystems::Subsystems(Session& session) : m_session(session) {}

// Defined here and not in the header, because deleting through the unique_ptr members needs the
// complete types, which the header only declares. Members go in reverse order of declaration: the
// file watcher first, the external services last. A new member that refers to another one has to
// be declared after it.
Subsystems::~Subsystems() = default;

TooltipModel& Subsystems::tooltip()
{
    if (!m_tooltip)
        m_tooltip = std::make_unique<TooltipModel>(m_session);
    return *m_tooltip;
}

ToolbarFocus& Subsystems::toolbarFocus()
{
    if (!m_toolbarFocus)
        m_toolbarFocus = std::make_unique<ToolbarFocus>();
    return *m_toolbarFocus;
}

EditorFontDialog& Subsystems::editorFontDialog()
{
    if (!m_editorFontDialog)
        m_editorFontDialog = std::make_unique<EditorFontDialog>();
    return *m_editorFontDialog;
}

DocumentsState& Subsystems::documents()
{
    if (!m_documents)
        m_documents = std::make_unique<DocumentsState>(m_session);
    return *m_documents;
}

FileWatcher& Subsystems::fileWatcher()
{
    // Calling documents() as an argument builds the documents state if it does not exist yet. The
    // watcher is handed that object, and m_fileWatcher is declared after m_documents, so the
    // watcher is destroyed before the state it was given.
    if (!m_fileWatcher)
        m_fileWatcher = std::make_unique<FileWatcher>(m_session.table(), m_session.shell(), documents(),
                                                      m_session.ApplicationTitle);
    return *m_fileWatcher;
}

RecoveryJournal& Subsystems::recoveryJournal()
{
    if (!m_recoveryJournal)
        m_recoveryJournal = std::make_unique<RecoveryJournal>(m_session.table());
    return *m_recoveryJournal;
}

RecoveryForm& Subsystems::recoveryForm()
{
    if (!m_recoveryForm)
        m_recoveryForm = std::make_unique<RecoveryForm>();
    return *m_recoveryForm;
}

RepeaterState& Subsystems::repeater()
{
    if (!m_repeater)
        m_repeater = std::make_unique<RepeaterState>();
    return *m_repeater;
}

FontSizeForm& Subsystems::fontSizeForm()
{
    if (!m_fontSizeForm)
        m_fontSizeForm = std::make_unique<FontSizeForm>(m_session);
    return *m_fontSizeForm;
}

FontColorForm& Subsystems::fontColorForm()
{
    if (!m_fontColorForm)
        m_fontColorForm = std::make_unique<FontColorForm>(m_session);
    return *m_fontColorForm;
}

DialogsEnvironment& Subsystems::dialogsEnvironment()
{
    // Built from the session's environment instead of the session itself, so the session must be
    // able to supply its environment by the first call.
    if (!m_dialogsEnvironment)
        m_dialogsEnvironment = std::make_unique<DialogsEnvironment>(m_session.environment());
    return *m_dialogsEnvironment;
}

CharDialog& Subsystems::charDialog()
{
    if (!m_charDialog)
        m_charDialog = std::make_unique<CharDialog>(m_session);
    return *m_charDialog;
}

GraphicDialog& Subsystems::graphicDialog()
{
    if (!m_graphicDialog)
        m_graphicDialog = std::make_unique<GraphicDialog>(m_session);
    return *m_graphicDialog;
}

BulletDialog& Subsystems::bulletDialog()
{
    if (!m_bulletDialog)
        m_bulletDialog = std::make_unique<BulletDialog>(m_session);
    return *m_bulletDialog;
}

TableBuilderState& Subsystems::tableBuilder()
{
    if (!m_tableBuilder)
        m_tableBuilder = std::make_unique<TableBuilderState>();
    return *m_tableBuilder;
}

FramesDesigner& Subsystems::framesDesigner()
{
    if (!m_framesDesigner)
        m_framesDesigner = std::make_unique<FramesDesigner>(m_session);
    return *m_framesDesigner;
}

MailtoForm& Subsystems::mailtoForm()
{
    if (!m_mailtoForm)
        m_mailtoForm = std::make_unique<MailtoForm>(m_session);
    return *m_mailtoForm;
}

SearchState& Subsystems::search()
{
    if (!m_search)
        m_search = std::make_unique<SearchState>(m_session);
    return *m_search;
}

ExternalServices& Subsystems::external()
{
    if (!m_external)
        m_external = std::make_unique<ExternalServices>();
    return *m_external;
}

BrowserState& Subsystems::browser()
{
    if (!m_browser)
        m_browser = std::make_unique<BrowserState>();
    return *m_browser;
}

BrowserPreview& Subsystems::browserPreview()
{
    // external() and browser() are built here when this is their first use. Both members are
    // declared before m_browserPreview, so they outlive the preview. The path, keystrokes and
    // title are taken from the session on this first call only; a later call skips the initialiser
    // and returns the existing preview.
    if (!m_browserPreview)
        m_browserPreview = std::make_unique<BrowserPreview>(
            m_session.shell(), m_session.table(), m_session.settings(), external(), browser(),
            BrowserTexts{.path = m_session.BrowserPath,
                         .keystrokes = m_session.BrowserKeystrokes,
                         .title = m_session.ApplicationTitle});
    return *m_browserPreview;
}

SpellerState& Subsystems::speller()
{
    if (!m_speller)
        m_speller = std::make_unique<SpellerState>();
    return *m_speller;
}

AutomationRegistry& Subsystems::automation()
{
    if (!m_automation)
        m_automation = std::make_unique<AutomationRegistry>();
    return *m_automation;
}

WrapWithTag::History& Subsystems::wrapTagHistory()
{
    if (!m_wrapTagHistory)
        m_wrapTagHistory = std::make_unique<WrapWithTag::History>(m_session.settings());
    return *m_wrapTagHistory;
}

SiteState& Subsystems::site()
{
    if (!m_site)
        m_site = std::make_unique<SiteState>(m_session.settings(), m_session.table());
    return *m_site;
}

CheckScheduler& Subsystems::checking()
{
    // ValidateEnabled is a number in the session, and any value but 0 counts as on. It is read
    // once, when the scheduler is made; changing it afterwards does not pass through this accessor
    // again.
    if (!m_checking)
        m_checking = std::make_unique<CheckScheduler>(m_session.table(), m_session.ValidateEnabled != 0);
    return *m_checking;
}
