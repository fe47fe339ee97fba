#include "gui/guitestapp.h"

#include "app/session.h"
#include "app/settingsstore.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(PreferencesGui, EachBoxWritesItsKeyAndTheEditorFollows)
{
    GuiTestApp g;
    whenModalShows([](QWidget* dialog) {
        auto* popup = dialog->findChild<QCheckBox*>("Popupcheck");
        auto* completion = dialog->findChild<QCheckBox*>("Completioncheck");
        ASSERT_TRUE(popup && completion);
        EXPECT_FALSE(popup->isChecked());
        EXPECT_TRUE(completion->isChecked());
        EXPECT_EQ(dialog->findChild<QCheckBox*>("Highlightcheck")->text(), "Colour the &HTML (from the next start)");
        popup->click();
        completion->click();
        dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    });
    g.action("mnuPreferences")->trigger();
    settle();
    EXPECT_EQ(g.s().PopupEnabled, 1);
    EXPECT_EQ(g.s().CompletionEnabled, 0);
    EXPECT_EQ(g.s().settings().read("Popup", "Popup"), "1");
}
