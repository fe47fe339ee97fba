// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "interfaces/editbuffer.h"
#include "interfaces/externalservices.h"
#include "app/subsystems.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Walks the spelling dialog through a whole page with a fake dictionary of three words. The page
// has a misspelling in an attribute and in the text, a known word split by tags and an unknown
// word without suggestions. The dialog is modal, so its steps are queued before the command that
// opens it.
struct FakeEngine : SpellEngine {
    QSet<QString> known{"Hello", "world", "page"};
    bool isCorrect(const QString& w) override { return known.contains(w); }
    QStringList suggestions(const QString& w) override
    {
        // The right word comes second, so the test has to pick it from the list instead of taking
        // the default.
        return w == "Helo" ? QStringList{"Help", "Hello"} : QStringList{};
    }
    bool addToPersonal(const QString&) override { return true; }
};

struct FakeDictionaries : SpellEngineProvider {
    std::unique_ptr<SpellEngine> open(const QString&) override { return std::make_unique<FakeEngine>(); }
};

TEST(SpellformGui, CorrectsThePageThroughItsWidgets)
{
    GuiTestApp t;
    FakeDictionaries dictionaries;
    t.s().subsystems().external().spelling = &dictionaries;
    // Has to be queued first, because mnuNew opens a modal dialog and does not return until it is
    // closed.
    whenModalShows([](QWidget* d) { d->findChild<QPushButton*>("OKbutton(0)")->click(); });
    t.s().commands().run("mnuNew");
    Masterform* form = t.activeForm();
    ASSERT_TRUE(form);
    // "wor" and "ld" count as the known "world" only if the tag between them is skipped.
    form->textbox().setText("<P TITLE=\"Helo\">Helo <B>wor</B>ld page Qwrk</P>");

    QStringList seen;
    bool completed = false;
    whenModalShows([&](QWidget* dialog) {
        ASSERT_EQ(dialog->objectName(), "Spellform");
        auto* changeTo = dialog->findChild<QLineEdit*>("ChangeTo");
        auto* suggestions = dialog->findChild<QListWidget*>("Suggestions");
        seen << dialog->findChild<QLabel*>("NotInDictionary")->text();
        EXPECT_EQ(changeTo->text(), "Help");
        EXPECT_EQ(suggestions->count(), 2);
        suggestions->setCurrentRow(1);
        EXPECT_EQ(changeTo->text(), "Hello");
        dialog->findChild<QPushButton*>("ChangeAll")->click();  // both Helo, the title's too
        // Qwrk comes next, so neither the second Helo nor the split "world" stopped the check.
        seen << dialog->findChild<QLabel*>("NotInDictionary")->text();
        changeTo->clear();
        QTest::keyClicks(changeTo, "Quirk");
        // Queued before the last change, whose click brings up another modal window; a name other
        // than Spellform shows that it is not the same dialog again.
        whenModalShows([&](QWidget* box) {
            completed = box->objectName() != "Spellform";
            qobject_cast<QDialog*>(box)->accept();
        });
        dialog->findChild<QPushButton*>("Change")->click();
    });
    t.s().commands().run("mnuSpeller");
    settle();
    EXPECT_TRUE(completed);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].contains("Helo"));
    EXPECT_TRUE(seen[1].contains("Qwrk"));
    EXPECT_EQ(form->textbox().text(), "<P TITLE=\"Hello\">Hello <B>wor</B>ld page Quirk</P>");
}

} // namespace
