// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedropfilter.h"

#include "documents/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

FileDropFilter::FileDropFilter(Opener open, QObject* parent) : QObject(parent), m_open(std::move(open)) {}

void FileDropFilter::watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* data = drag->mimeData();
    if (!data || !data->hasUrls())
        return false;
    const QStringList files = droppedFilesToOpen(data->urls());
    if (files.isEmpty()) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        // Opened once the drop is over: its messages must not hold up the program the
        // files came from, which waits for the drop to end.
        QTimer::singleShot(0, this, [this, files] { m_open(files); });
    }
    return true;
}
