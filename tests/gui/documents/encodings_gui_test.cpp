// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "documents/charsets.h"
#include "documents/opensave.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that the bytes of a page, the encoding used to read them and the field in the status
// strip agree after opening, undoing, reopening and saving. The tests write exact bytes, act
// through the menus, then compare the editor's text, the field and the bytes read back with
// bytesOf(), which returns a marker if the file cannot be opened. The encoding entries are named
// by position, so listedIndex() turns a label into the number in the action's name.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unknown label fails the test but still returns 0, so the test carries on with the first
// listed encoding.
int listedIndex(const char* label)
{
    for (size_t i = 0; i < Charsets::listed().size(); ++i)
        if (Charsets::listed()[i].label == QLatin1String(label))
            return int(i);
    ADD_FAILURE() << label;
    return 0;
}

QString encodingField(GuiTestApp& g)
{
    auto* field = g.find<QLabel>("EncodingField");
    return field ? field->text() : QStringLiteral("<no field>");
}

// A UTF-16 page opens as its text, the status strip says how it was read, and a typed key
// taken back with Undo leaves its bytes as they were on Save.
TEST(EncodingsGui, Utf16PageOpensAsTextAndSavesItsBytesAfterAnUndoneEdit)
{
    GuiTestApp g;
    const QString path = g.dir.filePath("u16.htm");
    QStringEncoder utf16(QStringConverter::Utf16LE);
    // The encoder writes no byte order mark by default, so FF FE, the little-endian mark, is put
    // in front by hand.
    const QByteArray original = "\xFF\xFE" + QByteArray(utf16.encode(QStringLiteral("<P>caf\u00e9</P>\r\n")));
    write(path, original);

    whenModalShows([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    g.action("mnuOpen")->trigger();
    settle();
    Masterform* form = g.activeForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->textbox().text(), QStringLiteral("<P>caf\u00e9</P>\r\n"));
    EXPECT_EQ(encodingField(g), "UTF-16 LE (byte order mark)");

    QApplication::setActiveWindow(&g.main());
    form->editor()->setFocus();
    QTest::keyClicks(form->editor(), "x");
    QTest::keyClick(form->editor(), Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(form->textbox().text(), QStringLiteral("<P>caf\u00e9</P>\r\n"));
    g.action("mnuSave")->trigger();
    settle();
    // The comparison includes the byte order mark, so Save has to write it back as well.
    EXPECT_EQ(bytesOf(path), original);
}

// The two entries stand at the end of the File menu below a separator, each with every
// listed encoding; Save with Encoding names a character the encoding lacks and writes nothing
// on No; Reopen with Encoding reads the file again.
TEST(EncodingsGui, ReopenAndSaveWithEncodingFromTheFileMenu)
{
    GuiTestApp g;
    QMenu* file = g.main().menu("mnuFile");
    ASSERT_NE(file, nullptr);
    const QList<QAction*> entries = file->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_TRUE(entries[entries.size() - 3]->isSeparator());
    EXPECT_EQ(entries[entries.size() - 4]->objectName(), "mnuExit");
    // Counts from the end of the menu: the last two entries are the submenus, the third from the
    // end is the separator and the fourth is Exit.
    for (int k : {2, 1}) {
        QMenu* sub = entries[entries.size() - k]->menu();
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->actions().size(), qsizetype(Charsets::listed().size()));
        // Menu texts may contain "&" as a shortcut marker, which is removed before the comparison.
        EXPECT_EQ(sub->actions().first()->text().remove('&'), "UTF-8");
        EXPECT_EQ(sub->actions().last()->text().remove('&'), "Big5");
    }

    const QString path = g.dir.filePath("page.htm");
    const QByteArray original = "<P>\xF0\xD2\xC9\xD7\xC5\xD4</P>\r\n"; // KOI8-R Cyrillic
    write(path, original);
    openFromCommandLine(g.s(), path);
    settle();
    Masterform* form = g.activeForm();
    ASSERT_NE(form, nullptr);
    g.action(QStringLiteral("mnuReopenEncoded(%1)").arg(listedIndex("KOI8-R")))->trigger();
    settle();
    // The file is unchanged; the same six bytes are now read as six Cyrillic letters.
    EXPECT_EQ(form->textbox().text(), QStringLiteral("<P>\u041f\u0440\u0438\u0432\u0435\u0442</P>\r\n"));
    EXPECT_EQ(encodingField(g), "KOI8-R (chosen)");

    QString prompt;
    whenModalShows([&prompt](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        prompt = box->text();
        box->button(QMessageBox::No)->click();
    });
    g.action(QStringLiteral("mnuSaveEncoded(%1)").arg(listedIndex("ISO-8859-2")))->trigger();
    settle();
    // The first letter of the word is already one that ISO-8859-2 lacks, so the question names it
    // together with its line.
    EXPECT_TRUE(prompt.contains(QStringLiteral("\"\u041f\" (U+041F) in line 1"))) << prompt.toStdString();
    EXPECT_EQ(bytesOf(path), original);
    // After No the encoding stays as it was, along with the file.
    EXPECT_EQ(encodingField(g), "KOI8-R (chosen)");

    // Windows-1251 has all six letters, so no answer is armed for a question. The first letter
    // changes from F0 to CF.
    g.action(QStringLiteral("mnuSaveEncoded(%1)").arg(listedIndex("Windows-1251")))->trigger();
    settle();
    EXPECT_EQ(bytesOf(path), "<P>\xCF\xF0\xE8\xE2\xE5\xF2</P>\r\n");
    // A save that goes through makes its encoding the document's own.
    EXPECT_EQ(encodingField(g), "Windows-1251 (chosen)");
}

} // namespace
