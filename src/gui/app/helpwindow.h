// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;

// The program's help: the pages shipped in the resources (one per menu, the toolbar and
// the contents), a list of them and a browser that follows their links.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    struct Page {
        const char* topic; // "" is the contents
        const char* title;
        const char* menu; // the menu the page describes, or ""
    };
    static const QList<Page>& pages();
    // The resource path of a topic's page (the contents for an unknown topic).
    static QString pagePath(const QString& topic);

    void showTopic(const QString& topic);
    QTextBrowser* browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncList();

    QListWidget* m_topics;
    QTextBrowser* m_browser;
};
