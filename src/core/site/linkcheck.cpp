// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkcheck.h"

#include "sitefiles.h"
#include "sitetext.h"

#include "checking/caseexactfiles.h"
#include "checking/linktarget.h"
#include "checking/outputline.h"
#include "checking/pagelinks.h"
#include "checking/textpositions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Walks a site folder, resolves the links of its pages against the files on disk and reports
// broken links, links to other sites and files that no page links to. checkSiteLinks lists the
// files, gets each page's links and anchors through SitePages and collects LinkProblem records;
// runCheckLinks prints those that are errors and turns them into an exit code. The set of linked
// files fills during the page loop, so orphans can be told only after it.
bool isPage(const QString& path)
{
    static const FilePatterns pages(QStringLiteral("*.htm;*.shtml;*.xhtml"));
    return pages.matches(QFileInfo(path).fileName());
}

// A page's links with the line and column the editor shows them at, and its anchors.
struct SitePage {
    struct Link {
        QString value;
        int line = 1;
        int column = 1;
    };
    QList<Link> links;
    QSet<QString> anchors;
};

SitePage readSitePage(const QString& text)
{
    // link.start is a byte offset into this UTF-8 form, so the parser and the position counter
    // must be given the same bytes.
    const QByteArray utf8 = text.toUtf8();
    PageLinks read = readPageLinks(utf8);
    TextPositions positions(utf8);
    SitePage page;
    // Links come in text order, so the positions are found in one pass.
    for (const PageLink& link : read.links) {
        const TextPositions::Place at = positions.fromByte(link.start);
        page.links.push_back({link.value, at.line, at.column});
    }
    page.anchors = std::move(read.anchors);
    return page;
}

// Parses a page on first demand and keeps the result, so a page that many anchored links point to
// is read once.
class SitePages {
public:
    SitePages(const SiteText& reader, const QHash<QString, QString>& openTexts) : m_reader(reader), m_open(openTexts) {}

    const SitePage& page(const QString& path)
    {
        auto it = m_pages.find(path);
        if (it == m_pages.end()) {
            QString text;
            // The text of an open window wins over the file. The lookup compares path strings, so
            // the keys of openTexts must be spelled like the paths passed to page.
            const auto open = m_open.constFind(path);
            if (open != m_open.constEnd()) {
                text = *open;
            } else {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly)) {
                    const QByteArray bytes = file.readAll();
                    if (!SiteText::looksBinary(bytes))
                        text = m_reader.decode(bytes).text;
                }
            }
            // A file that cannot be opened or looks binary is stored as a page of empty text, and
            // is not tried again.
            it = m_pages.insert(path, readSitePage(text));
        }
        return *it;
    }

private:
    // Held by reference: the reader has to outlive this object.
    const SiteText& m_reader;
    QHash<QString, QString> m_open;
    QHash<QString, SitePage> m_pages;
};

bool isEntryPage(const QString& root, const QString& path)
{
    const QFileInfo info(path);
    // Only the root folder counts: Index.htm there is an entry page, sub/index.htm is not.
    // completeBaseName runs to the last dot, so index.en.htm does not qualify either.
    return info.absolutePath() == root && isPage(path)
        && (info.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0
            || info.completeBaseName().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0);
}

} // namespace

int LinkCheckResult::errors() const
{
    int n = 0;
    // Each isError result adds 0 or 1; problems that are not errors stay in the list uncounted.
    for (const LinkProblem& p : problems)
        n += p.isError();
    return n;
}

// A path that is not a folder fills error and leaves the problems empty. cancelled may be null; it
// is read before each file, so a stop takes effect between pages, not within one.
LinkCheckResult checkSiteLinks(const QString& folder, const CharsetGuesser* guesser,
                               const QHash<QString, QString>& openTexts, const std::atomic<bool>* cancelled)
{
    LinkCheckResult result;
    const QFileInfo rootInfo(folder);
    if (!rootInfo.isDir()) {
        result.error = QStringLiteral("%1 is not a folder.").arg(folder);
        return result;
    }
    const QString root = rootInfo.absoluteFilePath();
    const QStringList files = siteFiles(root, nullptr, cancelled);
    const SiteText reader(guesser);
    SitePages pages(reader, openTexts);
    CaseExactFiles found;
    QSet<QString> linked;
    QList<LinkProblem> orphans;
    for (const QString& page : files) {
        if (cancelled && cancelled->load())
            break;
        if (!isPage(page))
            continue;
        ++result.pages;
        const SitePage& links = pages.page(page);
        const QString pageFolder = QFileInfo(page).absolutePath();
        // Unlike the page check, a BASE HREF is checked as a link and moves nothing: every
        // page's links are resolved from its own folder, so the files they name are no orphans.
        for (const SitePage::Link& link : links.links) {
            const LinkTarget t = readLinkTarget(link.value);
            if (t.kind == LinkTarget::Kind::Empty)
                continue;
            ++result.links;
            // Page, position and value are set once here; report adds the kind and message. Every
            // path reports at most once, so a link gives no more than one problem.
            LinkProblem p{page, link.line, link.column, LinkProblem::Kind::External, link.value, {}};
            auto report = [&](LinkProblem::Kind kind, const QString& message) {
                p.kind = kind;
                p.message = link.value + message;
                result.problems.push_back(p);
            };
            // Stays the page itself for a link that is only an anchor or has an empty path, so the
            // anchor is then looked up in the page's own text.
            QString target = page;
            // Within this switch, continue finishes the link, while break goes on to the anchor
            // check below with target set.
            switch (t.kind) {
            case LinkTarget::Kind::Empty:
                continue;
            case LinkTarget::Kind::Web:
            case LinkTarget::Kind::OtherScheme:
                report(LinkProblem::Kind::External, QStringLiteral(" links to another site (not checked)"));
                continue;
            case LinkTarget::Kind::WindowsPath:
                report(LinkProblem::Kind::NotFound, QStringLiteral(" is a path on a Windows drive, which no web server serves"));
                continue;
            case LinkTarget::Kind::Backslash:
                report(LinkProblem::Kind::NotFound, QStringLiteral(" separates folders with \"\\\", not \"/\""));
                continue;
            case LinkTarget::Kind::OwnAnchor:
                break;
            case LinkTarget::Kind::File: {
                if (t.path.isEmpty())
                    break;
                // "/img/a.gif" is looked up from the site root, "img/a.gif" from the folder of the
                // page that holds the link.
                const CaseExactFiles::Found r =
                    found.find(t.path.startsWith(QLatin1Char('/')) ? root : pageFolder, t.path);
                if (!r.exists && !r.otherCase) {
                    report(LinkProblem::Kind::NotFound, QStringLiteral(" not found"));
                    continue;
                }
                // Recorded before the case test, so a file reached under the wrong case is not
                // reported as an orphan too.
                linked.insert(r.path);
                if (r.otherCase) {
                    report(LinkProblem::Kind::WrongCase, QStringLiteral(" found only as ") + r.asWritten);
                    continue;
                }
                target = r.path;
                break;
            }
            }
            // Anchors are looked up only in targets that are page files; one on a folder or an
            // image is passed over without a report.
            if (!t.anchor.isEmpty() && isPage(target) && QFileInfo(target).isFile()
                && !pages.page(target).anchors.contains(t.anchor))
                report(LinkProblem::Kind::NoAnchor, QStringLiteral(" no anchor ") + t.anchor);
        }
    }
    // All listed files are tested, not just pages. A page that links to itself by file name counts
    // as linked, but an anchor-only link adds nothing to the set.
    for (const QString& file : files)
        if (!linked.contains(file) && !isEntryPage(root, file))
            orphans.push_back({file, 0, 0, LinkProblem::Kind::Orphan, QString(),
                               QDir(root).relativeFilePath(file) + QStringLiteral(" is linked from no page")});
    result.problems += orphans;
    return result;
}

QString linkErrorLine(const LinkProblem& p, const QString& shownPage)
{
    return QStringLiteral("%1:%2:%3: error: %4")
        .arg(oneLinePart(shownPage))
        .arg(p.line)
        .arg(p.column)
        .arg(oneLinePart(p.message));
}

// Returns 2 when the folder cannot be checked, 1 when at least one problem is an error and 0
// otherwise. Problem lines go to out, the folder message to err.
int runCheckLinks(const QString& folder, const CharsetGuesser* guesser, FILE* out, FILE* err)
{
    const LinkCheckResult r = checkSiteLinks(folder, guesser);
    if (!r.error.isEmpty()) {
        std::fprintf(err, "tagloom: %s\n", oneLinePart(r.error).toLocal8Bit().constData());
        return 2;
    }
    // Made absolute as in checkSiteLinks, so page paths can be cut back to it: for folder "site",
    // the page a/b.htm below it is shown as site/a/b.htm.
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
