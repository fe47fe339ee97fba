// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The picture formats the viewer shows, as file name endings, limited to those this Qt
// has a reader for (SVG and WebP come from plugins).
QStringList viewableSuffixes();

// The pictures of a folder (file names only) with one of the endings, in any case, sorted
// the way people count: "img2" before "img10", upper and lower case together.
QStringList picturesInFolder(const QString& folder, const QStringList& suffixes);

// Case-insensitive order in which digit runs compare by value ("a2" < "a10").
int naturalCompare(const QString& a, const QString& b);

// <IMG SRC="name" WIDTH=w HEIGHT=h>, the form the editor's own image tags take.
QString imgTag(const QString& src, const QSize& size);
// "640 x 480 pixels, 12,345 bytes (12.1 kB)"
QString sizeText(const QSize& size, qint64 bytes);

// The zoom that shows the whole picture in the area, never above actual size.
double fitZoom(const QSize& picture, const QSize& area);
// The next zoom step up (direction > 0) or down from zoom.
double stepZoom(double zoom, int direction);

// Walks through the pictures of one folder.
class FolderBrowser {
public:
    explicit FolderBrowser(QStringList suffixes = viewableSuffixes()) : m_suffixes(std::move(suffixes)) {}
    // Lists the folder of the file and stands on the file (listed even if its ending is not
    // one of ours, so a picture opened by name can always be shown).
    void openFile(const QString& path);
    // Lists the folder and stands on its first picture; false when it has none.
    bool openFolder(const QString& folder);
    // Lists the folder again, staying on the same picture if it is still there.
    void reload();

    QString folder() const { return m_folder; }
    const QStringList& names() const { return m_names; }
    int index() const { return m_index; }
    int count() const { return int(m_names.size()); }
    QString currentPath() const;
    // Moves by step, going round from the last picture to the first and back.
    void step(int step);
    void first() { m_index = m_names.isEmpty() ? -1 : 0; }
    void last() { m_index = int(m_names.size()) - 1; }

private:
    QStringList m_suffixes;
    QString m_folder;
    QStringList m_names;
    int m_index = -1;
};
