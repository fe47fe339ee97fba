// SPDX-License-Identifier: GPL-3.0-or-later
#include "guishell.h"

#include "formviewregistry.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "masterform.h"
#include "scintillaeditbuffer.h"
#include "twips.h"

#include "documents/painterprintingsurface.h"

#include "app/session.h"
#include "interfaces/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

// Carries out the Shell's requests with Qt widgets. Message and input boxes run modally over the
// widget dialogParent picks, and hand back plain answers. Form models drive their views through
// signals: showForm builds a view with the registry, keeps it in m_views under the model's
// address, and connects the model's unload, hide and destroy signals to it. Until setMainWindow
// has supplied a window, requests for documents, forms or window arrangement do nothing or return
// null. The help window and the printer are created on first use.
GuiShell::GuiShell(FormViewRegistry& views) : m_views_registry(views) {}

void GuiShell::setMainWindow(MainWindow* main)
{
    m_main = main;
    if (!main)
        return;
    // F1 opens the help from every window of the program, the builders' own included.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), main);
    // The shortcut is a child of the main window and is deleted with it.
    f1->setObjectName("HelpKey");
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, main, [main] { main->session().commands().run("mnuOnlineHelp"); });
}

// Defined here, where PainterPrintingSurface is a complete type, because the unique_ptr member
// needs that to delete it.
GuiShell::~GuiShell() = default;

PainterPrintingSurface& GuiShell::painterPrinter()
{
    // Created on first use and then kept, so settings made through the printer dialog act on the
    // same object that printer() hands out.
    if (!m_printer)
        m_printer = std::make_unique<PainterPrintingSurface>();
    return *m_printer;
}

PrintingSurface* GuiShell::printer() { return &painterPrinter(); }

QWidget* GuiShell::dialogParent() const
{
    // An open modal widget comes first: a box parented to a window behind it could end up hidden
    // while it blocks input. The last fallback may be null, which gives a box without a parent.
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_main;
}

int GuiShell::msgBox(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    // Shown as written: prompts hold "<BODY>", "&" and double blanks. Lines end in CR LF.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (Msg::iconOf(style)) {
    case Msg::Critical: box.setIcon(QMessageBox::Critical); break;
    case Msg::Question: box.setIcon(QMessageBox::Question); break;
    case Msg::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Msg::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs each Qt button with the answer the caller expects. The order of the list matters,
    // since the default button is picked by position and the fallbacks below search from the
    // front.
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    QList<Choice> choices;
    switch (Msg::buttonsOf(style)) {
    case Msg::OkCancel: choices = {{QMessageBox::Ok, Msg::Ok}, {QMessageBox::Cancel, Msg::Cancel}}; break;
    case Msg::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, Msg::Abort}, {QMessageBox::Retry, Msg::Retry}, {QMessageBox::Ignore, Msg::Ignore}};
        break;
    case Msg::YesNoCancel:
        choices = {{QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}, {QMessageBox::Cancel, Msg::Cancel}};
        break;
    case Msg::YesNo: choices = {{QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}}; break;
    case Msg::RetryCancel: choices = {{QMessageBox::Retry, Msg::Retry}, {QMessageBox::Cancel, Msg::Cancel}}; break;
    default: choices = {{QMessageBox::Ok, Msg::Ok}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // The default is a zero-based position in the list: for YesNo, 1 selects No. A position past
    // the end, such as 2 for YesNo, falls back to the first button.
    box.setDefaultButton(choices.value(Msg::defaultButtonOf(style), choices.first()).button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.answer;
    // Closed by Escape or the close box: the cancel button's answer.
    for (const Choice& c : choices)
        if (c.answer == Msg::Cancel || c.answer == Msg::No)
            return c.answer;
    // A set with neither Cancel nor No answers with its first entry: Abort for AbortRetryIgnore,
    // Ok for a single button.
    return choices.first().answer;
}

std::optional<QString> GuiShell::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    dialog.setTextValue(defaultText);
    // QInputDialog has no setting for the label's text format, so the label itself is looked up;
    // otherwise a prompt with tags in it could be shown as rich text.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // A cancelled box gives nullopt, which differs from an empty string confirmed with OK.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> GuiShell::inputBoxWithHistory(const QString& prompt, const QString& title,
                                                     const QStringList& history)
{
    // An editable list: the newest answer stands ready, the earlier ones drop down.
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("HistoryInputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setComboBoxEditable(true);
    dialog.setComboBoxItems(history);
    // With an empty history, value(0) yields an empty string instead of reading past the end.
    dialog.setTextValue(history.value(0));
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void GuiShell::beep() { QApplication::beep(); }

void GuiShell::setBusyPointer(bool busy)
{
    // Qt keeps override cursors on a stack. Ignoring repeated calls keeps one push to one pop:
    // after busy, busy, not busy, the normal pointer is back.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void GuiShell::processPendingEvents() { QCoreApplication::processEvents(); }

QString GuiShell::clipboardText() { return QGuiApplication::clipboard()->text(); }

void GuiShell::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void GuiShell::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

DocumentWindow* GuiShell::createDocumentWindow()
{
    return m_main ? m_main->createDocumentWindow() : nullptr;
}

EditBuffer* GuiShell::activeChildTextBox()
{
    if (!m_main)
        return nullptr;
    // Null when there is no active child or when it is some other kind of window, such as a form's
    // view.
    auto* form = qobject_cast<Masterform*>(m_main->activeChild());
    return form ? &form->textbox() : nullptr;
}

EditBuffer* GuiShell::focusedTextControl()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on a widget inside the editor, so the search climbs through the parents.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* editor = qobject_cast<ScintillaEditBuffer*>(w))
            return editor;
    // Focus on something other than an editor gives null, so that text commands do not reach a
    // document behind it. Only when no widget has the focus does the active document's text stand
    // in.
    return focus ? nullptr : activeChildTextBox();
}

void GuiShell::arrangeWindows(WindowArrangement arrangement)
{
    if (!m_main)
        return;
    QMdiArea* area = m_main->mdiArea();
    switch (arrangement) {
    case WindowArrangement::Cascade: {
        // Each window a step below and right of the one behind it, every one large enough
        // to work in (the area's own cascade shrinks them to their smallest size).
        QList<QMdiSubWindow*> shown;
        // Stacking order lists the rearmost window first, so raising the windows in turn below
        // keeps their depth order.
        for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
            if (!w->isMinimized() && w->isVisible())
                shown << w;
        if (shown.isEmpty())
            return;
        const QSize size = area->viewport()->size();
        const int step = std::max(area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown[0]), 16);
        // Leaves room for one step per further window, but never goes below two thirds of the
        // area. With 1200 by 800, a step of 24 and 3 windows, each becomes 1152 by 752; with 20
        // windows the lower limit applies and each is 800 by 533.
        const int w = std::max(size.width() * 2 / 3, size.width() - step * int(shown.size() - 1));
        const int h = std::max(size.height() * 2 / 3, size.height() - step * int(shown.size() - 1));
        // The number of offsets that fit before a window would leave the area; then the cascade
        // starts again at the corner. For the 20 windows above, min(400, 267) / 24 + 1 = 12, so
        // the thirteenth is back at offset 0. At least 1, as it is used as a divisor.
        const int room = std::max(1, std::min(size.width() - w, size.height() - h) / step + 1);
        for (int i = 0; i < shown.size(); ++i) {
            // Leaves the maximized state first, so that the geometry set next takes hold.
            shown[i]->showNormal();
            const int offset = (i % room) * step;
            shown[i]->setGeometry(offset, offset, w, h);
            shown[i]->raise();
        }
        if (QMdiSubWindow* active = area->activeSubWindow())
            active->raise();
        break;
    }
    case WindowArrangement::TileHorizontal: {
        // One above the other, each the area's full width.
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        QList<QMdiSubWindow*> shown;
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized() && w->isVisible())
                shown << w;
        if (shown.isEmpty())
            return;
        const QSize size = area->viewport()->size();
        // Integer division: three windows in 500 pixels get 166 each, and the last 2 pixels stay
        // uncovered. The empty case has returned above, so the divisor is not zero.
        const int h = size.height() / int(shown.size());
        for (int i = 0; i < shown.size(); ++i) {
            shown[i]->showNormal();
            shown[i]->setGeometry(0, i * h, size.width(), h);
        }
        break;
    }
    case WindowArrangement::ArrangeIcons: {
        // Minimized windows in a row along the bottom of the area.
        int x = 0;
        const int bottom = area->viewport()->height();
        for (QMdiSubWindow* w : area->subWindowList())
            if (w->isMinimized()) {
                w->move(x, bottom - w->height());
                x += w->width();
            }
        break;
    }
    }
}

void GuiShell::quitApplication()
{
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::exit(0);
}

HelpWindow* GuiShell::helpWindow() const { return m_help; }

void GuiShell::showHelp(const QString& topic)
{
    // Closing deletes the window, which clears the QPointer, so the next request builds a new one;
    // while it is open it is reused.
    if (!m_help) {
        m_help = new HelpWindow(m_main);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_help->showTopic(topic);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

int GuiShell::screenWidthTwips() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen, a width of 1280 pixels is assumed.
    return Twips::fromPxX(s ? s->geometry().width() : 1280);
}

int GuiShell::screenHeightTwips() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return Twips::fromPxY(s ? s->geometry().height() : 960);
}

double GuiShell::twipsPerPixelX() const { return 1.0 / Twips::pixelsPerTwipX(); }

int GuiShell::mainWindowHeightTwips() const
{
    return m_main ? Twips::fromPxY(m_main->frameGeometry().height()) : screenHeightTwips();
}

int GuiShell::runCommonDialog(CommonDialog& dialog, CommonDialog::Action action)
{
    // Only the printer action passes a printer, so other dialogs do not cause one to be created.
    return runQtCommonDialog(dialog, action, dialogParent(),
                             action == CommonDialog::Action::Printer ? &painterPrinter() : nullptr);
}

void GuiShell::showForm(FormModel& form, FormShow how)
{
    QPointer<QWidget> view = m_views.value(&form);
    // A view that still exists is reused, and its signals are connected only once. A view deleted
    // elsewhere reads as null here and is built anew.
    if (!view) {
        if (!m_main)
            return;
        view = m_views_registry.make(form, *m_main);
        if (!view) {
            qWarning("no view for the form %s", qPrintable(form.formName()));
            // Tells the model it is not open, since nothing will appear for it.
            form.unload();
            return;
        }
        if (view->objectName().isEmpty())
            view->setObjectName(form.formName());
        m_views.insert(&form, view);
        QWidget* shownWidget = view;
        if (how == FormShow::MdiChild)
            shownWidget = m_main->addChildWindow(view);
        // The widget to hide or delete: for an MDI child the one addChildWindow returned,
        // otherwise the view. The QPointer lets the handlers below run even if it is already gone.
        QPointer<QWidget> guard = shownWidget;
        // The view is the context object, so the connection ends with it. Deletion is deferred
        // because the request may come from inside one of the view's own event handlers.
        QObject::connect(&form, &FormModel::unloadRequested, view, [this, &form, guard] {
            m_views.remove(&form);
            if (guard) {
                guard->hide();
                guard->deleteLater();
            }
        });
        // Hiding keeps the entry in m_views, so the next showForm brings back the same view with
        // its contents.
        QObject::connect(&form, &FormModel::hideRequested, view, [guard] {
            if (guard)
                guard->hide();
        });
        // The model is being destroyed at this point, so its address serves only as the key to
        // remove.
        QObject::connect(&form, &QObject::destroyed, view, [this, &form, guard] {
            m_views.remove(&form);
            if (guard)
                guard->deleteLater();
        });
    }
    form.setShown(true);
    // An MDI child is shown and raised through the window that encloses it.
    QWidget* top = how == FormShow::MdiChild && view->parentWidget() ? view->parentWidget() : view.data();
    if (how == FormShow::Modal) {
        if (auto* dialog = qobject_cast<QDialog*>(view.data())) {
            dialog->exec();
        } else {
            view->setWindowModality(Qt::ApplicationModal);
            view->show();
            // Waits here, handling events, until the view is hidden or deleted, so the caller
            // resumes only after the form closes, as with exec(). The QPointer is tested first
            // because an unload deletes the view.
            while (view && view->isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // Closed by its close box without its model knowing: count it as unloaded.
        if (form.isShown())
            form.unload();
        return;
    }
    top->show();
    top->raise();
    if (auto* child = qobject_cast<QMdiSubWindow*>(top)) {
        // An MDI child becomes the active child, as a document window does when shown, and
        // takes the keyboard (Escape right away closes the frames designer).
        if (QMdiArea* area = child->mdiArea())
            area->setActiveSubWindow(child);
        if (!child->isAncestorOf(QApplication::focusWidget()))
            view->setFocus(Qt::OtherFocusReason);
        return;
    }
    top->activateWindow();
}
