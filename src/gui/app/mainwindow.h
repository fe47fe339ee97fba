// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>

class FileDropFilter;
class FormViewRegistry;
class Masterform;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class Document;
class Session;
class ToolbarStrip;
class TooltipStrip;

// The main window (`MDIForm1`): the menu bar built from the core's menu table, the toolbar
// strip, the tooltip strip, the MDI area of the document windows and the status strip.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, int screenWidthTwips);
    ~MainWindow() override;

    Session& session() { return m_session; }
    QMdiArea* mdiArea() const { return m_mdi; }
    ToolbarStrip* toolbar() const { return m_toolbar; }
    TooltipStrip* tooltipStrip() const { return m_tooltipStrip; }
    QLabel* statusbar() const { return m_statusbar; }
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    QMenu* contextMenu() const { return m_menus.value("mnupopup"); }

    // A new document window in the MDI area, after its load steps.
    Masterform* createDocumentWindow();
    // Adds another kind of MDI child (the frames designer).
    QMdiSubWindow* addChildWindow(QWidget* content);
    // The active MDI child's content, or null.
    QWidget* activeChild() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void addSecondShortcuts();
    void connectTooltip();
    void applyControlState(const QString& name);
    void applyActionState(const QString& name);
    bool effectivelyEnabled(const QString& name) const;
    void fillWindowList();
    void onSubWindowActivated(QMdiSubWindow* window);
    // The caption of the active page in the title (none while the page closing is the active one).
    void updateTitle(const Document* closing = nullptr);
    void onImageClicked(int index);
    QRect documentLoadGeometry() const;
    void followAreaSize();

    Session& m_session;
    QMdiArea* m_mdi;
    ToolbarStrip* m_toolbar;
    TooltipStrip* m_tooltipStrip;
    QWidget* m_statusStrip;
    QLabel* m_statusbar;
    QHash<QString, QAction*> m_actions;   // entries, and the menu actions of titles and submenus
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QString> m_parents;
    QHash<QString, QStringList> m_children;
    QList<QAction*> m_windowListActions;
    FileDropFilter* m_fileDrops;
};
