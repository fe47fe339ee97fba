// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/preferencesform.h"
#include "app/session.h"
#include "app/settingsstore.h"
#include "app/subsystems.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"

#include <gtest/gtest.h>

namespace {

// Plays the preferences form through a scripted shell: the handler given to onForm stands in for
// the user, edits the form's checked list and presses a button, and the test then looks at the
// session and the settings store. The handler has to be registered before mnuPreferences runs.
// indexOf turns a settings key into the position that entries() and checked share, or -1 when no
// entry has that key.
int indexOf(const char* key)
{
    const auto& e = PreferencesForm::entries();
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].key == QLatin1String(key))
            return int(i);
    return -1;
}

} // namespace

TEST(Preferences, OkWritesWhatChangedAndAppliesItAtOnce)
{
    TestSession t;
    t.start();
    // A missing key gives -1, which the size_t cast in the handler would turn into a huge index,
    // so the test stops here first.
    ASSERT_GE(indexOf("Popup"), 0);
    ASSERT_GE(indexOf("Completion"), 0);
    std::vector<bool> shown;
    t.shell.onForm("Preferencesform", [&](FormModel& m) {
        auto& form = static_cast<PreferencesForm&>(m);
        // Copied before the edits below, so the boxes can be compared as the form first showed
        // them.
        shown = form.checked;
        form.checked[size_t(indexOf("Popup"))] = true;
        form.checked[size_t(indexOf("Completion"))] = false;
        form.checked[size_t(indexOf("LiveReload"))] = true;
        form.okButton(0);
    });
    t.run("mnuPreferences");
    EXPECT_EQ(t.shell.formsShown.last(), "Preferencesform");
    ASSERT_EQ(shown.size(), PreferencesForm::entries().size());
    for (size_t i = 0; i < shown.size(); ++i) // the defaults, as nothing is stored yet
        EXPECT_EQ(shown[i], PreferencesForm::entries()[i].defaultOn) << i;
    EXPECT_EQ(t.s().PopupEnabled, 1);
    EXPECT_EQ(t.s().CompletionEnabled, 0);
    EXPECT_TRUE(t.s().subsystems().browserPreview().live().liveReload());
    EXPECT_EQ(t.s().settings().read("Popup", "Popup"), "1");
    EXPECT_EQ(t.s().settings().read("Defaults", "Completion"), "0");
    EXPECT_EQ(t.s().settings().read("Defaults", "Highlight"), ""); // unchanged: not written
}

TEST(Preferences, CloseWritesNothingAndWaitingEntriesSaySo)
{
    TestSession t;
    t.start();
    t.shell.onForm("Preferencesform", [&](FormModel& m) {
        auto& form = static_cast<PreferencesForm&>(m);
        // With all boxes cleared an OK would turn Completion off, so its value of 1 further down
        // shows that button 1 applied nothing.
        form.checked.assign(form.checked.size(), false);
        form.okButton(1);
    });
    t.run("mnuPreferences");
    EXPECT_EQ(t.s().settings().read("Defaults", "Highlight"), "");
    EXPECT_EQ(t.s().CompletionEnabled, 1);
    const auto& e = PreferencesForm::entries();
    EXPECT_EQ(PreferencesForm::captionOf(e[size_t(indexOf("Highlight"))]), "Colour the &HTML (from the next start)");
    EXPECT_EQ(PreferencesForm::captionOf(e[size_t(indexOf("Popup"))]), "Right-click &menu in the documents");
}
