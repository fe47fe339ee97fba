// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/formmodel.h"

#include <QString>
#include <functional>
#include <vector>

class Session;

// Tools > Preferences (`Preferencesform`): the settings that have no dialog of their own, as
// check boxes. OK writes each changed key and applies it at once where the running editor
// can; the others say they count from the next start.
class PreferencesForm : public FormModel {
    Q_OBJECT
public:
    struct Entry {
        QString section;
        QString key;
        QString caption;     // with its access key
        bool defaultOn = false;
        std::function<void(Session&, bool)> apply; // none: from the next start
    };

    explicit PreferencesForm(Session& session);

    static const std::vector<Entry>& entries();
    // The caption a box shows: the entry's, and " (from the next start)" where it waits.
    static QString captionOf(const Entry& entry);

    std::vector<bool> checked; // one per entry, as the boxes show

    // The boxes from the settings.
    void load();
    // `OKbutton`(0): write what changed, apply it and unload; (1) Close: unload.
    void okButton(int index);

private:
    Session& m_session;
    std::vector<bool> m_loaded;
};

// Tools > Preferences (`mnuPreferences`) opens the form, modal.
void registerPreferencesCommands(Session& session);
