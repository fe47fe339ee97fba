// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkcheck.h"

#include "pagelinks.h"
#include "sitefiles.h"
#include "sitetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>

namespace {

bool isPage(const QString& path)
{
    static const FilePatterns pages(QStringLiteral("*.htm;*.shtml;*.xhtml"));
    return pages.matches(QFileInfo(path).fileName());
}

// A link to another site or another kind of address: "http:", "mailto:", "javascript:", "//host".
bool isExternal(const QString& value)
{
    static const QRegularExpression scheme(QStringLiteral("\\A[A-Za-z][A-Za-z0-9+.-]*:"));
    return value.startsWith(QLatin1String("//")) || scheme.match(value).hasMatch();
}

struct Resolved {
    bool found = false;
    bool wrongCase = false;
    QString path;      // the file found, with its real letter case
    QString corrected; // the link's path as written, with the real letter case
};

class SiteResolver {
public:
    SiteResolver(const QString& root, const QHash<QString, QString>& openTexts) : m_root(root), m_open(openTexts) {}

    // Resolves the path part of a link against the page's folder (or the site root for "/..."),
    // name by name, so that letter case is compared exactly.
    Resolved resolve(const QString& pageFolder, const QString& written)
    {
        Resolved r;
        QStringList at = (written.startsWith(QLatin1Char('/')) ? m_root : pageFolder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList parts = written.split(QLatin1Char('/'));
        QStringList corrected;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString& name = parts[i];
            if (name.isEmpty() || name == QLatin1String(".")) {
                corrected << name;
                continue;
            }
            if (name == QLatin1String("..")) {
                if (!at.isEmpty())
                    at.removeLast();
                corrected << name;
                continue;
            }
            const QString dir = QLatin1Char('/') + at.join(QLatin1Char('/'));
            const Listing& list = listing(dir);
            QString real = name;
            if (!list.exact.contains(name)) {
                real = list.folded.value(name.toCaseFolded());
                if (real.isEmpty())
                    return r;
                r.wrongCase = true;
            }
            at << real;
            corrected << real;
        }
        r.path = QLatin1Char('/') + at.join(QLatin1Char('/'));
        r.found = QFileInfo::exists(r.path);
        r.corrected = corrected.join(QLatin1Char('/'));
        return r;
    }

    const PageLinks& links(const QString& page)
    {
        auto it = m_pages.find(page);
        if (it == m_pages.end()) {
            QString text;
            const auto open = m_open.constFind(page);
            if (open != m_open.constEnd()) {
                text = *open;
            } else {
                QFile file(page);
                if (file.open(QIODevice::ReadOnly)) {
                    const QByteArray bytes = file.readAll();
                    if (!SiteText::looksBinary(bytes))
                        text = SiteText::decode(bytes).text;
                }
            }
            it = m_pages.insert(page, readPageLinks(text));
        }
        return *it;
    }

private:
    struct Listing {
        QSet<QString> exact;
        QHash<QString, QString> folded;
    };
    const Listing& listing(const QString& dir)
    {
        auto it = m_listings.find(dir);
        if (it == m_listings.end()) {
            Listing l;
            for (const QString& n : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                l.exact.insert(n);
                l.folded.insert(n.toCaseFolded(), n);
            }
            it = m_listings.insert(dir, l);
        }
        return *it;
    }

    QString m_root;
    QHash<QString, QString> m_open;
    QHash<QString, Listing> m_listings;
    QHash<QString, PageLinks> m_pages;
};

bool isEntryPage(const QString& root, const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() == root && isPage(path)
        && (info.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0
            || info.completeBaseName().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0);
}

} // namespace

int LinkCheckResult::errors() const
{
    int n = 0;
    for (const LinkProblem& p : problems)
        n += p.isError();
    return n;
}

LinkCheckResult checkSiteLinks(const QString& folder, const QHash<QString, QString>& openTexts,
                               const std::atomic<bool>* cancelled)
{
    LinkCheckResult result;
    const QFileInfo rootInfo(folder);
    if (!rootInfo.isDir()) {
        result.error = QStringLiteral("%1 is not a folder.").arg(folder);
        return result;
    }
    const QString root = rootInfo.absoluteFilePath();
    const QStringList files = siteFiles(root, nullptr, cancelled);
    SiteResolver resolver(root, openTexts);
    QSet<QString> linked;
    QList<LinkProblem> orphans;
    for (const QString& page : files) {
        if (cancelled && cancelled->load())
            break;
        if (!isPage(page))
            continue;
        ++result.pages;
        const PageLinks& links = resolver.links(page);
        const QString pageFolder = QFileInfo(page).absolutePath();
        for (const PageLink& link : links.links) {
            if (link.value.isEmpty())
                continue;
            ++result.links;
            LinkProblem p{page, link.line, link.column, LinkProblem::Kind::External, link.value, {}};
            auto report = [&](LinkProblem::Kind kind, const QString& message) {
                p.kind = kind;
                p.message = message;
                result.problems.push_back(p);
            };
            if (isExternal(link.value)) {
                report(LinkProblem::Kind::External, link.value + QStringLiteral(" links to another site (not checked)"));
                continue;
            }
            QString path = link.value;
            QString anchor;
            if (const qsizetype hash = path.indexOf(QLatin1Char('#')); hash >= 0) {
                anchor = QUrl::fromPercentEncoding(path.mid(hash + 1).toUtf8());
                path.truncate(hash);
            }
            if (const qsizetype query = path.indexOf(QLatin1Char('?')); query >= 0)
                path.truncate(query);
            path = QUrl::fromPercentEncoding(path.toUtf8());
            QString target = page;
            if (!path.isEmpty()) {
                const Resolved r = resolver.resolve(pageFolder, path);
                if (!r.found) {
                    report(LinkProblem::Kind::NotFound, link.value + QStringLiteral(" not found"));
                    continue;
                }
                linked.insert(r.path);
                if (r.wrongCase) {
                    report(LinkProblem::Kind::WrongCase, link.value + QStringLiteral(" found only as ") + r.corrected);
                    continue;
                }
                target = r.path;
            }
            if (!anchor.isEmpty() && isPage(target) && QFileInfo(target).isFile()
                && !resolver.links(target).anchors.contains(anchor))
                report(LinkProblem::Kind::NoAnchor, link.value + QStringLiteral(" no anchor ") + anchor);
        }
    }
    for (const QString& file : files)
        if (!linked.contains(file) && !isEntryPage(root, file))
            orphans.push_back({file, 0, 0, LinkProblem::Kind::Orphan, QString(),
                               QDir(root).relativeFilePath(file) + QStringLiteral(" is linked from no page")});
    result.problems += orphans;
    return result;
}

QString linkErrorLine(const LinkProblem& p, const QString& shownPage)
{
    return QStringLiteral("%1:%2:%3: error: %4").arg(shownPage).arg(p.line).arg(p.column).arg(p.message);
}

int runCheckLinks(const QString& folder, FILE* out, FILE* err)
{
    const LinkCheckResult r = checkSiteLinks(folder);
    if (!r.error.isEmpty()) {
        std::fprintf(err, "tagloom: %s\n", r.error.toLocal8Bit().constData());
        return 2;
    }
    const QString root = QFileInfo(folder).absoluteFilePath();
    for (const LinkProblem& p : r.problems) {
        if (!p.isError())
            continue;
        // Pages are named as the folder was given, so the lines lead there from where it ran.
        const QString shown = QDir::cleanPath(folder + QLatin1Char('/') + QDir(root).relativeFilePath(p.page));
        std::fprintf(out, "%s\n", linkErrorLine(p, shown).toLocal8Bit().constData());
    }
    return r.errors() > 0 ? 1 : 0;
}
