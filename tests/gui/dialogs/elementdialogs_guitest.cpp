// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "dialogs/chardialog.h"
#include "interfaces/editbuffer.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Plays the user in the dialogs that insert markup: opens them from their menu entries, reads and
// fills widgets by object name, and compares the resulting page. The DialogsGui fixture opens one
// document; page() sets its text and selection, and use() arms a handler, triggers the entry and
// checks that the expected form came up and went away. The handler has to close the form itself.
// The character list is modeless, so its test finds the form under the main window instead of
// going through use(). child() records a failure for an unknown name and still returns null, which
// click() checks before sending the mouse press.
template <class T>
T* child(QWidget* form, const QString& name)
{
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void click(QWidget* form, const QString& button)
{
    if (auto* b = child<QPushButton>(form, button))
        QTest::mouseClick(b, Qt::LeftButton);
}

// The editor with one document open, holding text with nothing selected.
struct DialogsGui : ::testing::Test {
    GuiTestApp t;

    void SetUp() override
    {
        // Armed before the trigger, because the dialog of the New command runs modally and would
        // otherwise wait for an answer.
        whenModalShows([](QWidget* form) { click(form, "OKbutton(0)"); });
        t.action("mnuNew")->trigger();
        settle();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // activeForm() without a check.
        ASSERT_NE(t.activeForm(), nullptr);
        page("");
        // Comes after page(), so whatever setting the text did to the flag is gone when a test
        // reads modified().
        t.s().setModified(t.s().ActiveDocument, false);
    }
    void TearDown() override
    {
        // The main window's destructor still hears the MDI area's activation signal while
        // its document windows go; cut it before they do.
        QObject::disconnect(t.main().mdiArea(), nullptr, &t.main(), nullptr);
    }
    // The text goes in first, since the start and length refer to it. The defaults put the caret
    // at the very beginning.
    void page(const QString& text, int selStart = 0, int selLength = 0)
    {
        EditBuffer& b = t.activeForm()->textbox();
        b.setText(text);
        b.setSelStart(selStart);
        b.setSelLength(selLength);
    }
    QString text() { return t.activeForm()->textbox().text(); }
    bool modified() { return t.s().isModified(t.s().ActiveDocument); }

    // Opens the menu entry; fn plays the user in the modal form, which must be closed after it.
    void use(const char* entry, const char* form, std::function<void(QWidget*)> fn)
    {
        // Without this flag a form that never opens would pass unnoticed, as the checks inside fn
        // would simply not run.
        bool seen = false;
        whenModalShows([&](QWidget* w) {
            seen = true;
            EXPECT_EQ(w->objectName(), form);
            fn(w);
        });
        t.action(entry)->trigger();
        settle();
        EXPECT_TRUE(seen) << form;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << form << " still open";
    }
};

} // namespace

TEST_F(DialogsGui, HeadingDialogFromBothMenus)
{
    // Selects all seven characters; the dialog must offer the selection as its text.
    page("Welcome", 0, 7);
    use("mnuHeader", "Inputform1", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Headings");
        EXPECT_EQ(child<QPlainTextEdit>(f, "Textinputbox")->toPlainText(), "Welcome");
        EXPECT_EQ(child<QComboBox>(f, "List1")->currentText(), "2 - Large");
        EXPECT_EQ(child<QComboBox>(f, "list2")->currentText(), "Left");
        EXPECT_TRUE(child<QPushButton>(f, "OKbutton(0)")->isDefault());
        child<QComboBox>(f, "List1")->setCurrentIndex(0);
        child<QComboBox>(f, "list2")->setCurrentIndex(1);
        QPlainTextEdit* box = child<QPlainTextEdit>(f, "Textinputbox");
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);  // a new line
        QTest::keyClicks(box, "Home");
        QTest::keyClick(box, Qt::Key_Return);  // OK
    });
    // The first list entry gives H1 and the second alignment gives Center; the line break typed in
    // the box becomes <br> plus CRLF.
    EXPECT_EQ(text(), "<H1 ALIGN = Center> Welcome<br>\r\nHome </H1> \r\n");
    EXPECT_TRUE(modified());

    // The other menu entry opens the same form. It shows "2 - Large" again although H1 was chosen
    // last time, and Escape must leave the page as it was.
    use("mnuHeading2", "Inputform1", [](QWidget* f) {
        EXPECT_EQ(child<QComboBox>(f, "List1")->currentText(), "2 - Large");
        QTest::keyClicks(child<QPlainTextEdit>(f, "Textinputbox"), "x");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(text(), "<H1 ALIGN = Center> Welcome<br>\r\nHome </H1> \r\n");
}

TEST_F(DialogsGui, RuleDialogFiltersTheWidthKeys)
{
    use("mnuHorizontal", "Ruleform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Horizontal Rule");
        EXPECT_EQ(child<QComboBox>(f, "list1")->currentText(), "Medium ");
        EXPECT_EQ(child<QComboBox>(f, "widthbox")->currentText(), "100%");
        EXPECT_EQ(child<QComboBox>(f, "List3")->currentText(), "Center");
        // Keys go where a user's keys go: to the focused combo box, which hands them on.
        QComboBox* combo = child<QComboBox>(f, "widthbox");
        QLineEdit* width = combo->lineEdit();
        // Qt reports a focus widget only for the active window, so the focus check below needs
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        combo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), combo);
        width->selectAll();
        QTest::keyClick(combo, Qt::Key_Delete);
        // The letters and the per cent sign are dropped as they are typed, leaving 3, 0 and 0.
        QTest::keyClicks(combo, "3a0%x0");
        EXPECT_EQ(width->text(), "300");
        // Backspace turns 300 into 30, then "0.5" makes 300.5, so the decimal point passes the
        // filter.
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, "0.5");
        EXPECT_EQ(width->text(), "300.5");
        // Pasting is a second way in for letters. Ctrl+V and Shift+Insert are tried on the combo
        // box and Ctrl+V on its line edit, and the width must not change.
        QApplication::clipboard()->setText("abc");
        QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(combo, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(width->text(), "300.5");
        width->selectAll();
        QTest::keyClick(combo, Qt::Key_Delete);
        QTest::keyClicks(combo, "300");
        child<QCheckBox>(f, "Shadecheck")->setChecked(true);
        QTest::keyClick(width, Qt::Key_Return);  // Enter is OK
    });
    // Size and alignment were not touched: the preset Medium comes out as SIZE=3 and the preset
    // Center as ALIGN=Center.
    EXPECT_EQ(text(), "<HR SIZE=3 WIDTH=300 ALIGN=Center NOSHADE>\r\n");
}

TEST_F(DialogsGui, GraphicsDialogKeepsItsAlignmentAfterOk)
{
    use("mnuGraphic", "Graphicform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Graphics");
        EXPECT_EQ(child<QComboBox>(f, "Alignmentlist")->currentText(), "Default");
        QTest::keyClicks(child<QLineEdit>(f, "Entry(0)"), "a.gif");
        // This field drops the letter but keeps the per cent sign, giving WIDTH=50%, while
        // Entry(6) below loses its sign and gives BORDER=1.
        QTest::keyClicks(child<QLineEdit>(f, "Entry(2)"), "5x0%");
        QTest::keyClicks(child<QLineEdit>(f, "Entry(6)"), "1%");
        child<QComboBox>(f, "Alignmentlist")->setCurrentIndex(4);
        child<QCheckBox>(f, "Centeredbox")->setChecked(true);
        click(f, "OKButton(0)");
    });
    // Fields left empty add no attribute to the tag.
    EXPECT_EQ(text(), "<CENTER> <IMG SRC=\"a.gif\" ALIGN=Left WIDTH=50% BORDER=1> </CENTER>");
    // After OK the alignment and the centring are remembered but the file name is not. This
    // opening ends with Cancel, which matters for the next one.
    use("mnuGraphic", "Graphicform", [](QWidget* f) {
        EXPECT_EQ(child<QLineEdit>(f, "Entry(0)")->text(), "");
        EXPECT_EQ(child<QComboBox>(f, "Alignmentlist")->currentText(), "Left");
        EXPECT_TRUE(child<QCheckBox>(f, "Centeredbox")->isChecked());
        click(f, "OKButton(1)");
    });
    // The Cancel before this has put the alignment back to Default.
    use("mnuGraphic", "Graphicform", [](QWidget* f) {
        EXPECT_EQ(child<QComboBox>(f, "Alignmentlist")->currentText(), "Default");
        QTest::keyClick(f, Qt::Key_Escape);
    });
}

TEST_F(DialogsGui, GraphicsDialogTabOrderFollowsTheLayout)
{
    use("mnuGraphic", "Graphicform", [](QWidget* f) {
        // The widgets Tab reaches, in the order of the form's focus chain.
        QStringList reached;
        QWidget* w = child<QLineEdit>(f, "Entry(0)");
        do {
            // Passes over widgets that Tab does not stop at, such as labels, which are in the
            // focus chain as well.
            if (w->focusPolicy() & Qt::TabFocus)
                reached << w->objectName();
            // The chain is a ring, so the walk ends on coming back to Entry(0); the limit of 20
            // names stops it if that name does not come round again.
            w = w->nextInFocusChain();
        } while (w && w->objectName() != "Entry(0)" && reached.size() < 20);
        EXPECT_EQ(reached.join(' ').toStdString(), "Entry(0) Command1 Entry(1) Entry(2) Entry(3) Entry(6) "
                                                   "Alignmentlist Entry(4) Entry(5) Centeredbox OKButton(0) OKButton(1)");
        QTest::keyClick(f, Qt::Key_Escape);
    });
}

TEST_F(DialogsGui, BulletColourIsKeptAcrossOpenings)
{
    page("news", 0, 4);
    use("mnuBullet", "Bulletform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Colored Bullets");
        EXPECT_EQ(child<QLabel>(f, "Image1(0)")->frameShape(), QFrame::Box);
        EXPECT_FALSE(child<QLabel>(f, "Image1(0)")->pixmap().isNull());
        // The frame marks the chosen picture: it must leave number 0 and appear on number 4.
        QTest::mouseClick(child<QLabel>(f, "Image1(4)"), Qt::LeftButton);
        EXPECT_EQ(child<QLabel>(f, "Image1(0)")->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(child<QLabel>(f, "Image1(4)")->frameShape(), QFrame::Box);
        QTest::keyClick(child<QLabel>(f, "Image1(4)"), Qt::Key_Left);  // the arrow keys move the mark too
        EXPECT_EQ(child<QLabel>(f, "Image1(3)")->frameShape(), QFrame::Box);
        click(f, "OKButton(0)");
    });
    // The arrow key moved the choice from 4 to 3, and picture 3 stands for yellow.gif.
    EXPECT_EQ(text(), "<IMG SRC = \"yellow.gif\" ALT = \"-\"> news");
    page("again", 0, 5);
    use("mnuBullet", "Bulletform", [](QWidget* f) {
        EXPECT_EQ(child<QLabel>(f, "Image1(3)")->frameShape(), QFrame::Box);
        EXPECT_EQ(child<QPlainTextEdit>(f, "Textinputbox")->toPlainText(), "again");
        click(f, "OKButton(1)");
    });
    // The flag cleared in SetUp is still down after an OK, a second page() and a Cancel.
    EXPECT_FALSE(modified());
}

TEST_F(DialogsGui, LinkAnchorMailSignatureAndCopyright)
{
    page("Home", 0, 4);
    use("mnuLink", "HTextform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Hypertext Link");
        QLineEdit* ref = child<QLineEdit>(f, "Textinputbox(0)");
        EXPECT_EQ(ref->text(), "http://www");
        EXPECT_EQ(child<QLineEdit>(f, "Textinputbox(1)")->text(), "Home");
        EXPECT_TRUE(child<QLabel>(f, "Label1")->text().startsWith("Hypertext reference for the link, for example: "));
        QTest::keyClicks(ref, ".example.com");
        QTest::keyClicks(child<QLineEdit>(f, "Textinputbox(2)"), "top");
        click(f, "OKButton(0)");
    });
    // The third field becomes the part after "#", with a space before it.
    EXPECT_EQ(text(), "<A HREF=\"http://www.example.com #top\">Home</A>");

    page("");
    use("mnuAnchor", "Anchorform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Anchor Name");
        QTest::keyClicks(child<QLineEdit>(f, "Textinputbox(0)"), "top");
        QTest::keyClick(child<QLineEdit>(f, "Textinputbox(0)"), Qt::Key_Return);
    });
    EXPECT_EQ(text(), " <A NAME = \"top\"></A>");

    page("");
    // Cleared again so that the check below can only see what the e-mail form does.
    t.s().setModified(t.s().ActiveDocument, false);
    use("mnuEmail", "Emailform", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "E-mail");
        click(f, "OKButton(1)");
    });
    EXPECT_EQ(text(), "");
    // Cancel inserts nothing and still leaves the document flagged as modified.
    EXPECT_TRUE(modified());

    use("mnuSignature", "Sig_Form", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Author Signature");
        QLineEdit* box = child<QLineEdit>(f, "Textinputbox");
        EXPECT_EQ(box->text(), "webmaster@");
        QTest::keyClicks(box, "example.org");
        click(f, "OKButton(0)");
    });
    // Only the head and the tail are compared; the text right after "Last Updated" is left open.
    EXPECT_TRUE(text().startsWith("<Address>\r\nLast Updated "));
    EXPECT_TRUE(text().endsWith("  <A HREF = mailto:webmaster@example.org>webmaster@example.org</A>\r\n</Address>\r\n"));

    page("1996 Me", 0, 7);
    use("mnuCopyright", "C_Form", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Copyright");
        // The label shows the sign itself, while the page receives the entity &copy;.
        EXPECT_EQ(child<QLabel>(f, "Label1")->text(), QStringLiteral("Copyright ") + QChar(0xA9) + "  ");
        EXPECT_EQ(child<QLabel>(f, "Label3")->frameShape(), QFrame::Box);
        EXPECT_EQ(child<QLineEdit>(f, "Textinputbox")->text(), "1996 Me");
        click(f, "OKButton(0)");
    });
    EXPECT_EQ(text(), "Copyright &copy; 1996 Me");
}

TEST_F(DialogsGui, SpecialCharactersPickHidesAndCloseUnloads)
{
    // Puts the caret between a and b, so the spaces added around a character can be seen on both
    // sides.
    page("ab", 1);
    t.action("mnuSpecial")->trigger();
    settle();
    auto* form = t.main().findChild<QDialog*>("Charform");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    auto* list = child<QListWidget>(form, "Charlist");
    ASSERT_EQ(list->count(), CharDialog::EntryCount);
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 13.5);
    EXPECT_TRUE(list->font().bold());
    settle();
    // The item's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    // Picking hides the form without destroying it, so form and list stay valid for the next
    // opening.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(text(), "a &#34; b");
    EXPECT_FALSE(modified());

    t.action("mnuSpecial")->trigger();
    settle();
    EXPECT_TRUE(form->isVisible());
    list->setCurrentRow(98);
    QTest::keyClick(list, Qt::Key_Return);
    // The second pick goes in behind the first. Each brings a space on either side, hence the two
    // spaces between the entities.
    EXPECT_EQ(text(), "a &#34;  &#255; b");

    t.action("mnuSpecial")->trigger();
    settle();
    QTest::mouseClick(child<QPushButton>(form, "Closeform"), Qt::LeftButton);
    // Deferred deletion waits for its event; sending it here makes sure the form is gone before
    // the lookup. From this point form and list must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modified());
    EXPECT_EQ(t.main().findChild<QDialog*>("Charform"), nullptr);
}

TEST_F(DialogsGui, BackgroundDialogPreviewsAndRewritesTheTag)
{
    // The tag name and attributes are in lower case and the colours in mixed case, while the form
    // shows the colours in capitals without the "#".
    page("<HTML>\r\n<body bgcolor=\"#ffffff\" link=\"#FF0000\">\r\n</BODY>");
    use("mnuBackground", "Background", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Background");
        QLineEdit* back = child<QLineEdit>(f, "Colorbox(0)");
        QLineEdit* link = child<QLineEdit>(f, "Colorbox(2)");
        EXPECT_EQ(back->text(), "FFFFFF");
        EXPECT_EQ(link->text(), "FF0000");
        // The fields preview the page: the link field has the page's background behind text in the
        // link colour.
        EXPECT_EQ(back->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(link->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(link->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(child<QLineEdit>(f, "backimage")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        // The results of these two calls are not used; child() itself fails the test if a button
        // is missing.
        child<QPushButton>(f, "Colorsel(3)");
        child<QPushButton>(f, "Command1");
        back->clear();
        QTest::keyClicks(child<QLineEdit>(f, "Colorbox(1)"), "000000");
        click(f, "OKbutton(0)");
    });
    // The emptied background loses its attribute, the new text colour gains one and the link
    // colour stays. The attributes are rewritten in capitals, but "body" keeps its case.
    EXPECT_EQ(text(), "<HTML>\r\n<body TEXT=\"#000000\" LINK=\"#FF0000\">\r\n</BODY>");
}

TEST_F(DialogsGui, OneStepEntriesOfTheInsertMenuAndTheContextMenu)
{
    page("ab", 1);
    // Each entry inserts at the caret and leaves it behind the new text, so the tags line up in
    // the order of this list, between a and b.
    for (const char* entry : {"mnuBreak", "poppara", "mnuParagraph2", "popbreak", "mnuReturn"})
        t.action(entry)->trigger();
    EXPECT_EQ(text(), "a<BR><P><P><BR><A HREF=  #TOP> [Return to Top] </A>\r\nb");
    EXPECT_FALSE(modified());
}
