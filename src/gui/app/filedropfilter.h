// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// Takes file drags for the widgets it watches (the main window, its MDI area, the document
// windows' text): a drag that carries URLs is accepted when it holds a local file, opened
// after the drop, and refused quietly otherwise, so a URL's text is never typed into a page.
// Drags without URLs (text moved within or between documents) go on to the widget.
class FileDropFilter : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QStringList& paths)>;
    FileDropFilter(Opener open, QObject* parent);

    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Opener m_open;
};
