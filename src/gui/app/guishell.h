// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/shell.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class FormViewRegistry;
class HelpWindow;
class MainWindow;
class PainterPrintingSurface;
class QWidget;

// The Shell on Qt Widgets: message boxes, common dialogs, the clipboard, the MDI windows
// and the views of the forms.
class GuiShell : public Shell {
public:
    explicit GuiShell(FormViewRegistry& views);
    ~GuiShell() override;

    // Also installs the application-wide F1 key, which runs Online Help.
    void setMainWindow(MainWindow* main);
    MainWindow* mainWindow() const { return m_main; }
    // The help window, while it is open.
    HelpWindow* helpWindow() const;
    // The view currently shown for a form model, if any.
    QWidget* viewOf(const FormModel& form) const { return m_views.value(&form); }
    // How quitApplication ends the program (tests replace it).
    std::function<void()> quitHandler;

    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> inputBoxWithHistory(const QString& prompt, const QString& title,
                                               const QStringList& history) override;
    void beep() override;
    void setBusyPointer(bool busy) override;
    void processPendingEvents() override;
    QString clipboardText() override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    DocumentWindow* createDocumentWindow() override;
    EditBuffer* activeChildTextBox() override;
    EditBuffer* focusedTextControl() override;
    void arrangeWindows(WindowArrangement arrangement) override;
    void quitApplication() override;
    void showHelp(const QString& topic) override;
    int screenWidthTwips() const override;
    int screenHeightTwips() const override;
    int runCommonDialog(CommonDialog& dialog, CommonDialog::Action action) override;
    double twipsPerPixelX() const override;
    int mainWindowHeightTwips() const override;
    void showForm(FormModel& form, FormShow how) override;
    PrintingSurface* printer() override;
    // The printer the print commands use (tests point it at a PDF file).
    PainterPrintingSurface& painterPrinter();

private:
    QWidget* dialogParent() const;

    FormViewRegistry& m_views_registry;
    MainWindow* m_main = nullptr;
    QPointer<HelpWindow> m_help;
    QHash<const FormModel*, QPointer<QWidget>> m_views;
    bool m_busy = false;
    std::unique_ptr<PainterPrintingSurface> m_printer;
};

// Runs a common dialog with Qt's dialogs (commondialogrunner.cpp); the printer dialog sets
// up the given printer.
int runQtCommonDialog(CommonDialog& dialog, CommonDialog::Action action, QWidget* parent,
                      PainterPrintingSurface* printer = nullptr);
// A "description|pattern|..." filter as the file dialog's name filters.
QStringList qtNameFilters(const QString& filter);
