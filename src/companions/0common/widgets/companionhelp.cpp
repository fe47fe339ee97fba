// SPDX-License-Identifier: GPL-3.0-or-later
#include "companionhelp.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Builds the Help menu and the windows behind it. The menu actions capture title and text by
// value, so the caller's strings need not outlive addHelpMenu. The help window is not modal; it is
// created on first use as a child of the main window and reused afterwards, while the About box is
// modal and built anew each time.
void showHelp(QMainWindow* window, const QString& text)
{
    // The object name is the only link to a window made earlier, so it must match the name set
    // below, or each request would open another one.
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("helpWindow"));
    if (!dialog) {
        dialog = new QDialog(window);
        dialog->setObjectName(QStringLiteral("helpWindow"));
        // The application's display name follows in the title bar.
        dialog->setWindowTitle(QStringLiteral("Help"));
        auto* view = new QPlainTextEdit(dialog);
        view->setObjectName(QStringLiteral("helpText"));
        view->setReadOnly(true);
        // The text is laid out in columns; a fixed font keeps them.
        view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setPlainText(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        // The Close button has the reject role, so its click arrives as rejected. Hiding keeps the
        // dialog for the next request.
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::hide);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(view);
        layout->addWidget(buttons);
        const QFontMetrics fm(view->font());
        dialog->resize(fm.horizontalAdvance(QString(92, QLatin1Char('x'))) + 40, fm.lineSpacing() * 34 + 60);
    }
    dialog->show();
    // A help window that is already open may lie behind others, and show() alone would leave it
    // there.
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void addHelpMenu(QMainWindow* window, const QString& title, const QString& text)
{
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* help = menu->addAction(QStringLiteral("&Help"), window, [=] { showHelp(window, text); });
    help->setObjectName(QStringLiteral("actionHelp"));
    help->setShortcut(QKeySequence::HelpContents);
    QAction* about = menu->addAction(QStringLiteral("&About"), window, [=] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("About %1").arg(title),
                        QStringLiteral("%1\nA companion program of the Tagloom HTML editor.").arg(title),
                        QMessageBox::Ok, window);
        // Keeps a title that contains markup characters from being rendered as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    about->setObjectName(QStringLiteral("actionAbout"));
}
