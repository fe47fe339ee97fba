// SPDX-License-Identifier: GPL-3.0-or-later
#include "linktarget.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Sorts a link's value by a fixed row of tests in which the first match decides, and fills in only
// the parts that kind needs. Whatever passes them all is taken for a file path, without looking at
// the disk.
QString percentDecoded(const QString& s)
{
    return QUrl::fromPercentEncoding(s.toUtf8());
}

} // namespace

LinkTarget readLinkTarget(const QString& v)
{
    LinkTarget t;
    if (v.isEmpty())
        return t;
    const qsizetype hash = v.indexOf(QLatin1Char('#'));
    // Split before decoding, so an encoded "#" stays part of the name: "a%23b.html#c" gives the
    // path "a#b.html" and the anchor "c".
    if (hash >= 0)
        t.anchor = percentDecoded(v.mid(hash + 1));
    if (hash == 0) {
        t.kind = LinkTarget::Kind::OwnAnchor;
        return t;
    }
    static const QRegularExpression scheme(QStringLiteral("\\A([A-Za-z][A-Za-z0-9+.-]*):"));
    if (const QRegularExpressionMatch m = scheme.match(v); m.hasMatch()) {
        const QString s = m.captured(1).toLower();
        // A single letter is a drive, not a scheme. This comes before the backslash test, so
        // "C:\a.gif" is reported as a drive path.
        if (s.size() == 1)
            t.kind = LinkTarget::Kind::WindowsPath;
        else if (s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("ftp"))
            t.kind = LinkTarget::Kind::Web;
        else
            t.kind = LinkTarget::Kind::OtherScheme;
        return t;
    }
    if (v.startsWith(QLatin1String("//"))) {
        t.kind = LinkTarget::Kind::Web;
        return t;
    }
    if (v.contains(QLatin1Char('\\'))) {
        t.kind = LinkTarget::Kind::Backslash;
        return t;
    }
    t.kind = LinkTarget::Kind::File;
    QString path = v;
    static const QRegularExpression queryOrAnchor(QStringLiteral("[?#]"));
    if (const qsizetype cut = path.indexOf(queryOrAnchor); cut >= 0)
        path.truncate(cut);
    t.path = percentDecoded(path);
    return t;
}
