// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folderbrowser.h"
#include "imagefiles.h"

#include <QMainWindow>

class ImageView;
class QAction;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;

// Main window: one picture of a folder at a time, its size, and the commands to walk on.
class PicscopeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PicscopeWindow(QWidget* parent = nullptr);

    // Opening a file by name reports an unreadable one in a message box (and still lists its
    // folder, so the other pictures are a key away); walking through a folder shows the reason
    // in place of the picture instead, so the walk goes on.
    bool openFile(const QString& path);
    bool openFolder(const QString& folder);
    void step(int by);
    void setFit(bool fit);
    void copyImgTag();
    const FolderBrowser& browser() const { return m_browser; }
    const LoadedImage& current() const { return m_current; }
    int shownFrame() const { return m_frame; }
    bool animating() const;
    ImageView* view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseFile();
    void chooseFolder();
    void showCurrent();
    void zoomStep(int direction);
    void applyFit();
    void refresh();
    void nextFrame();

    FolderBrowser m_browser;
    LoadedImage m_current;
    ImageView* m_view;
    QScrollArea* m_scroll;
    QLabel* m_message;
    QStackedWidget* m_stack;
    QLabel* m_info;
    QAction* m_fit;
    QList<QAction*> m_needPicture;
    QTimer* m_animation;
    int m_frame = 0;
    int m_playsLeft = 0; // whole runs through an animation still to come; -1 for ever
};
