// SPDX-License-Identifier: GPL-3.0-or-later
#include "caseexactfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Walks the path one name at a time from the folder, checking each against the cached listing of
// the directory reached so far. `at` holds the real location, `written` the link's own form of it.
// A name that differs only in case is replaced by the one on disk and the walk goes on, so a later
// missing name still ends it with nothing found. Listings are not read again during the object's
// life.
CaseExactFiles::Found CaseExactFiles::find(const QString& folder, const QString& path)
{
    Found r;
    QStringList at = QDir(folder).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList written;
    bool wrongCase = false;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            if (name == QLatin1String("..") && !at.isEmpty())
                at.removeLast();
            // Kept in `written` although `at` has already resolved it: from /site/docs,
            // "../Img/a.gif" with a folder "img" gives /site/img/a.gif and "../img/a.gif".
            written << name;
            continue;
        }
        const QString dir = QLatin1Char('/') + at.join(QLatin1Char('/'));
        const Listing& list = listing(dir);
        QString real = name;
        // A folder that can be entered but not listed still holds the names it holds.
        if (!list.exact.contains(name) && !(list.exact.isEmpty() && QFileInfo::exists(dir + QLatin1Char('/') + name))) {
            real = list.folded.value(name.toCaseFolded());
            if (real.isEmpty())
                return r;
            wrongCase = true;
        }
        at << real;
        written << real;
    }
    r.path = QLatin1Char('/') + at.join(QLatin1Char('/'));
    // A path made only of "." and ".." never met a listing, so the result is tested on disk too.
    if (!QFileInfo::exists(r.path))
        return r;
    r.exists = !wrongCase;
    r.otherCase = wrongCase;
    if (wrongCase)
        r.asWritten = written.join(QLatin1Char('/'));
    return r;
}

const CaseExactFiles::Listing& CaseExactFiles::listing(const QString& folder)
{
    auto it = m_listings.find(folder);
    if (it == m_listings.end()) {
        Listing l;
        for (const QString& n : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            l.exact.insert(n);
            // Of two names differing only in case, the one inserted last is kept here; `exact`
            // holds both.
            l.folded.insert(n.toCaseFolded(), n);
        }
        it = m_listings.insert(folder, l);
    }
    // The reference lies inside the hash and holds only until the next insertion.
    return *it;
}
