#pragma once

#include "folderbrowser.h"
#include "imagefiles.h"

#include <QMainWindow>

class ImageView;
class QAction;
class QLabel;
class QScrollArea;
class QStackedWidget;

// Main window: one picture of a folder at a time, its size, and the commands to walk on.
class PicscopeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PicscopeWindow(QWidget* parent = nullptr);

    // Opening a file by name reports an unreadable one in a message box; walking through a
    // folder shows the reason in place of the picture instead, so the walk goes on.
    bool openFile(const QString& path);
    bool openFolder(const QString& folder);
    void step(int by);
    void setFit(bool fit);
    void copyImgTag();
    const FolderBrowser& browser() const { return m_browser; }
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

    FolderBrowser m_browser;
    LoadedImage m_current;
    ImageView* m_view;
    QScrollArea* m_scroll;
    QLabel* m_message;
    QStackedWidget* m_stack;
    QLabel* m_info;
    QAction* m_fit;
    QList<QAction*> m_needPicture;
};
