#include "subsystems.h"

#include "app/session.h"

#include "app/quicktags.h"
#include "app/tooltipmodel.h"
#include "app/windowcommands.h"
#include "builders/framesdesigner.h"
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
#include "external/livepreview.h"
#include "external/spellers.h"
#include "interfaces/externalservices.h"
#include "markup/fontcolorform.h"
#include "markup/fontsizeform.h"
#include "markup/repeater.h"
#include "search/searchstate.h"
#include "tagaids/wrapwithtag.h"
#include "site/sitestate.h"

#include <type_traits>

namespace {

// Made with the session when the type takes one.
template <class T> T& made(std::unique_ptr<T>& slot, Session& session)
{
    if (!slot) {
        if constexpr (std::is_constructible_v<T, Session&>)
            slot = std::make_unique<T>(session);
        else
            slot = std::make_unique<T>();
    }
    return *slot;
}

} // namespace

Subsystems::Subsystems(Session& session) : m_session(session) {}

Subsystems::~Subsystems() = default;

TooltipModel& Subsystems::tooltip()
{
    return made(m_tooltip, m_session);
}

ToolbarFocus& Subsystems::toolbarFocus()
{
    return made(m_toolbarFocus, m_session);
}

EditorFontDialog& Subsystems::editorFontDialog()
{
    return made(m_editorFontDialog, m_session);
}

DocumentsState& Subsystems::documents()
{
    return made(m_documents, m_session);
}

FileWatcher& Subsystems::fileWatcher()
{
    if (!m_fileWatcher)
        m_fileWatcher = std::make_unique<FileWatcher>(m_session);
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
    return made(m_recoveryForm, m_session);
}

RepeaterState& Subsystems::repeater()
{
    return made(m_repeater, m_session);
}

FontSizeForm& Subsystems::fontSizeForm()
{
    return made(m_fontSizeForm, m_session);
}

FontColorForm& Subsystems::fontColorForm()
{
    return made(m_fontColorForm, m_session);
}

DialogsEnvironment& Subsystems::dialogsEnvironment()
{
    return made(m_dialogsEnvironment, m_session);
}

CharDialog& Subsystems::charDialog()
{
    return made(m_charDialog, m_session);
}

GraphicDialog& Subsystems::graphicDialog()
{
    return made(m_graphicDialog, m_session);
}

BulletDialog& Subsystems::bulletDialog()
{
    return made(m_bulletDialog, m_session);
}

TableBuilderState& Subsystems::tableBuilder()
{
    return made(m_tableBuilder, m_session);
}

FramesDesigner& Subsystems::framesDesigner()
{
    return made(m_framesDesigner, m_session);
}

MailtoForm& Subsystems::mailtoForm()
{
    return made(m_mailtoForm, m_session);
}

SearchState& Subsystems::search()
{
    return made(m_search, m_session);
}

ExternalServices& Subsystems::external()
{
    return made(m_external, m_session);
}

BrowserState& Subsystems::browser()
{
    return made(m_browser, m_session);
}

LivePreview& Subsystems::livePreview()
{
    return made(m_livePreview, m_session);
}

SpellerState& Subsystems::speller()
{
    return made(m_speller, m_session);
}

AutomationRegistry& Subsystems::automation()
{
    return made(m_automation, m_session);
}

WrapWithTag::History& Subsystems::wrapTagHistory()
{
    return made(m_wrapTagHistory, m_session);
}

SiteState& Subsystems::site()
{
    return made(m_site, m_session);
}
