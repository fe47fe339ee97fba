// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview's request and path rules: only a plain file inside the served folder is
// ever named, whatever the path; only the exact loopback Host passes; tokens compare as
// bytes; the preview's insertion point lies inside the page. Fields: path, host, token a,
// token b, page (separated by U+0001).
#include "fuzzinput.h"

#include "external/previewrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A folder to serve with a file, a subfolder, a hidden file and links that lead inside, out
// and to a folder; a secret file beside it that no path may reach.
struct ServedFolder {
    QTemporaryDir dir;
    QString root;
    ServedFolder()
    {
        const QString d = dir.path();
        QDir().mkpath(d + "/site/sub");
        for (const char* name : {"site/index.htm", "site/sub/style.css", "site/.hidden", "secret.txt", "site/a b.png"}) {
            QFile f(d + '/' + name);
            (void)f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        QFile::link(d + "/secret.txt", d + "/site/out");
        QFile::link(d + "/site/index.htm", d + "/site/in");
        QFile::link(d, d + "/site/up");
        QFile::link(d + "/site/sub", d + "/site/subdir");
        root = QFileInfo(d + "/site").canonicalFilePath();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ServedFolder served;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> f = bytes.split('\x01');
    while (f.size() < 5)
        f << QByteArray();

    const QString file = resolveFolderFile(served.root, f[0]);
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        FUZZ_CHECK(info.isFile());
        FUZZ_CHECK(file.startsWith(served.root + '/'));
        FUZZ_CHECK(info.canonicalFilePath() == file);
        FUZZ_CHECK(!file.mid(served.root.size()).contains(QLatin1String("/.")));
    }

    const quint16 port = quint16(size * 257 + 1);
    FUZZ_CHECK(isLoopbackHost(f[1], port) == (f[1] == "127.0.0.1:" + QByteArray::number(port)));
    FUZZ_CHECK(sameToken(f[2], f[3]) == (!f[2].isEmpty() && f[2] == f[3]));

    const QString page = QString::fromUtf8(f[4]);
    const qsizetype at = previewInsertPosition(page);
    FUZZ_CHECK(at >= 0 && at <= page.size());
    FUZZ_CHECK(!contentTypeFor(QString::fromUtf8(f[0]), f[1]).isEmpty());
    return 0;
}
