// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <algorithm>
#include <cmath>

// Lists and orders the pictures of a folder, keeps the place in that list, and works out the texts
// and zoom values shown with a picture. Opening or reloading reads the folder through
// picturesInFolder, which sorts with naturalCompare; the moves then only change the index. The
// index is -1 when the list is empty, and currentPath turns that into an empty path. The
// formatting and zoom functions keep no state.
QStringList viewableSuffixes()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList out;
    for (const char* s : {"gif", "jpg", "jpeg", "png", "bmp", "svg", "webp"})
        if (readable.contains(QByteArray(s)))
            out << QString::fromLatin1(s);
    return out;
}

// Walks both names with separate positions and stops at the first difference. Zero can mean names
// that are not identical: "A1" and "a01" compare as equal, so a caller that needs a fixed order
// has to break the tie itself.
int naturalCompare(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // Compare digit runs by value: skip leading zeros, then the longer run is larger.
            qsizetype si = i, sj = j;
            // A run made only of zeros becomes empty here, so "0" and "00" count as equal.
            while (si < a.size() && a[si] == QLatin1Char('0'))
                ++si;
            while (sj < b.size() && b[sj] == QLatin1Char('0'))
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // With leading zeros gone, more digits means a larger number: "img2" has one and
            // "img10" two, so "img2" comes first. Nothing is converted to an integer, so long runs
            // cannot overflow.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            // The runs are equal in value but may differ in length because of zeros, so each
            // position jumps to its own end.
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // One name is used up; the one with characters left is larger, so "img" comes before "img1".
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

// The endings passed in must be lower case, since only the file's own ending is lowered before the
// comparison.
QStringList picturesInFolder(const QString& folder, const QStringList& suffixes)
{
    QStringList out;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable | QDir::Hidden);
    for (const QFileInfo& f : entries)
        if (suffixes.contains(f.suffix().toLower()))
            out << f.fileName();
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int c = naturalCompare(a, b);
        return c != 0 ? c < 0 : a < b; // names equal but for case still get a fixed order
    });
    return out;
}

QString imgTag(const QString& src, const QSize& size)
{
    QString s = src;
    // The ampersand goes first; the other way round, the one in a new &quot; would be escaped
    // again.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QStringLiteral("<IMG SRC=\"%1\" WIDTH=%2 HEIGHT=%3>").arg(s).arg(size.width()).arg(size.height());
}

QString sizeText(const QSize& size, qint64 bytes)
{
    const QLocale en(QLocale::English);
    QString text = QStringLiteral("%1 x %2 pixels, %3 bytes").arg(size.width()).arg(size.height()).arg(en.toString(bytes));
    // The short form appears from 1024 bytes and counts in units of 1024: 12,345 bytes gives 12.1
    // kB.
    if (bytes >= 1024)
        text += QStringLiteral(" (%1)").arg(en.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat));
    return text;
}

// The tighter side decides: 1600 x 600 in an area of 800 x 600 gives 0.5. An empty picture or area
// gives 1.0, which also avoids dividing by zero.
double fitZoom(const QSize& picture, const QSize& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return 1.0;
    return std::min({1.0, double(area.width()) / picture.width(), double(area.height()) / picture.height()});
}

// The zoom need not be one of the steps: 0.8 goes up to 1 and down to 2/3. The margin of a
// thousandth keeps a rounding difference from returning the step already in use; beyond the ends
// the last or first step is returned.
double stepZoom(double zoom, int direction)
{
    static const double steps[] = {0.05, 0.1, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 1, 1.5, 2, 3, 4, 6, 8, 12, 16};
    if (direction > 0) {
        for (double s : steps)
            if (s > zoom * 1.001)
                return s;
        return steps[std::size(steps) - 1];
    }
    for (auto it = std::rbegin(steps); it != std::rend(steps); ++it)
        if (*it < zoom / 1.001)
            return *it;
    return steps[0];
}

void FolderBrowser::openFile(const QString& path)
{
    const QFileInfo info(path);
    m_folder = info.absolutePath();
    m_names = picturesInFolder(m_folder, m_suffixes);
    m_index = int(m_names.indexOf(info.fileName()));
    // Appended after sorting, so such a file stands last whatever its name, and the walk goes on
    // from there.
    if (m_index < 0) {
        m_names.append(info.fileName());
        m_index = int(m_names.size()) - 1;
    }
}

// The old list is replaced even when the result is false, so the browser then stands in the new
// folder with no picture.
bool FolderBrowser::openFolder(const QString& folder)
{
    m_folder = QDir(folder).absolutePath();
    m_names = picturesInFolder(m_folder, m_suffixes);
    m_index = m_names.isEmpty() ? -1 : 0;
    return m_index >= 0;
}

void FolderBrowser::reload()
{
    if (m_folder.isEmpty())
        return;
    // Taken before the list is replaced, as the index means nothing in the new list.
    const QString current = m_index >= 0 ? m_names[m_index] : QString();
    m_names = picturesInFolder(m_folder, m_suffixes);
    const int at = int(m_names.indexOf(current));
    // If the picture is gone, the same index stands on the one that followed it, held to the end
    // of the list: deleting the last of five gives min(4, 3) = 3.
    m_index = at >= 0 ? at : std::min(m_index, int(m_names.size()) - 1);
}

QString FolderBrowser::currentPath() const
{
    return m_index >= 0 ? QDir(m_folder).filePath(m_names[m_index]) : QString();
}

void FolderBrowser::step(int step)
{
    const int n = int(m_names.size());
    if (n == 0)
        return;
    // The remainder takes the sign of the left side in C++, so n is added before the second one:
    // from 0 back by 1 in a list of 5 gives -1, then 4.
    m_index = ((m_index + step) % n + n) % n;
}
