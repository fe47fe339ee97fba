// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferencesform.h"

#include "commandregistry.h"
#include "session.h"
#include "settingsstore.h"
#include "subsystems.h"
#include "checking/checkscheduler.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

#include <memory>

namespace {

// A stored number counts as on unless it is 0, so "2" reads as on. Text that is no integer, such
// as "yes" or an empty value, gives the entry's own default.
bool readFlag(Session& s, const PreferencesForm::Entry& e)
{
    bool ok = false;
    const int value = s.settings().read(e.section, e.key, e.defaultOn ? "1" : "0").trimmed().toInt(&ok);
    return ok ? value != 0 : e.defaultOn;
}

} // namespace

PreferencesForm::PreferencesForm(Session& session) : FormModel("Preferencesform"), m_session(session) {}

// The row order is the index into checked and m_loaded, so the three must stay in step. A row
// whose last field is nullptr has nothing to run at once: its choice is only stored.
const std::vector<PreferencesForm::Entry>& PreferencesForm::entries()
{
    static const std::vector<Entry> table = {
        {"Defaults", "Highlight", "Colour the &HTML", true, nullptr},
        {"Defaults", "Completion", "Offer com&pletions while typing", true,
         [](Session& s, bool on) { s.CompletionEnabled = on ? 1 : 0; }},
        {"Defaults", "AutoClose", "Add end &tags as start tags are typed", true, nullptr},
        {"Defaults", "MatchTags", "Mar&k the matching tag", true, nullptr},
        {"Defaults", "LinkedRename", "Rename the matching tag &with its partner", true, nullptr},
        {"Defaults", "Folding", "&Fold elements in the margin", true, nullptr},
        {"Defaults", "Validate", "Check pages as you t&ype", true,
         [](Session& s, bool on) {
             s.ValidateEnabled = on ? 1 : 0;
             s.subsystems().checking().setEnabled(on);
         }},
        {"Defaults", "LiveReload", "&Reload the live preview on every pause in typing", false,
         [](Session& s, bool on) { s.subsystems().browserPreview().live().setLiveReload(on); }},
        {"Popup", "Popup", "Right-click &menu in the documents", false,
         [](Session& s, bool on) { s.PopupEnabled = on ? 1 : 0; }},
        {"Defaults", "FullUndo", "Keep a full &undo history (Ctrl+Z back, Ctrl+Y forward)", false,
         [](Session& s, bool on) {
             // The session's flag is set first, then the text box of each document already open is
             // switched as well.
             s.FullUndoHistory = on ? 1 : 0;
             for (DocumentWindow* w : s.openDocuments())
                 w->textbox().setFullUndoHistory(on);
         }},
        {"Defaults", "DialogsInPageFolder", "Start file &dialogs in the page's folder", false,
         [](Session& s, bool on) { s.DialogsInPageFolder = on ? 1 : 0; }},
    };
    return table;
}

QString PreferencesForm::captionOf(const Entry& e)
{
    return e.apply ? e.caption : e.caption + QStringLiteral(" (from the next start)");
}

void PreferencesForm::load()
{
    checked.clear();
    for (const Entry& e : entries())
        checked.push_back(readFlag(m_session, e));
    // The values as read are kept beside the editable ones, so okButton can tell which boxes were
    // changed.
    m_loaded = checked;
    emit changed();
}

// Index 0 accepts the choices; another index drops them. Both ways end in unload().
void PreferencesForm::okButton(int index)
{
    if (index == 0) {
        const auto& table = entries();
        for (size_t i = 0; i < table.size() && i < checked.size(); ++i) {
            // An untouched box is neither written nor applied. With no stored value, Popup loads
            // as off: left off, its key stays absent; ticked, "1" is stored and its apply runs
            // with true.
            if (checked[i] == m_loaded[i])
                continue;
            m_session.settings().write(table[i].section, table[i].key, checked[i] ? "1" : "0");
            if (table[i].apply)
                table[i].apply(m_session, checked[i]);
        }
    }
    unload();
}

void registerPreferencesCommands(Session& s)
{
    // The handler's captured pointer keeps the form alive after this function returns. The same
    // form serves each opening, so load() comes first to replace choices left from the last one.
    auto form = std::make_shared<PreferencesForm>(s);
    s.commands().add("mnuPreferences", [&s, form] {
        form->load();
        s.shell().showForm(*form, FormShow::Modal);
    });
}
