// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkchecker.h"

#include "linktarget.h"
#include "pagelinks.h"
#include "textpositions.h"

namespace {

// Reads the page's links and anchors in one go, then sorts each link by what its value names and
// turns each finding into a problem with its place in the text. Some kinds are reported from the
// value alone, "#name" links are compared with the page's own anchors, and only relative file
// paths are looked up on disk. A checker serves one page, because a BASE tag empties its folder
// for good.
QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

LinkChecker::LinkChecker(QString pageFolder) : m_folder(std::move(pageFolder)) {}

std::vector<Problem> LinkChecker::check(const QByteArray& utf8, TextPositions& positions)
{
    // BASE is looked for in a pass of its own, so that links standing before it are covered too.
    // An empty folder stops only the lookup on disk; anchors and the form of the value are still
    // judged.
    const PageLinks page = readPageLinks(utf8);
    // A BASE HREF moves every relative link somewhere this page's folder does not tell.
    for (const PageLink& link : page.links)
        if (link.tag.compare("base", Qt::CaseInsensitive) == 0)
            m_folder.clear();
    std::vector<Problem> out;
    for (const PageLink& link : page.links)
        if (link.tag.compare("base", Qt::CaseInsensitive) != 0)
            checkLink(link, page.anchors, out, positions);
    return out;
}

void LinkChecker::checkLink(const PageLink& link, const QSet<QString>& anchors, std::vector<Problem>& out,
                            TextPositions& positions)
{
    const QString& v = link.value;
    const QString attribute = QString::fromLatin1(link.attribute);
    // Places the problem on the link's value. The end is sought from the start already found, and
    // the length is kept both in bytes and in text offsets, since a letter such as "é" is two
    // bytes in UTF-8 but one character in the text.
    auto report = [&](Problem::Kind kind, const QString& code, const QString& message) {
        Problem p;
        p.kind = kind;
        p.code = code;
        p.message = attribute + QLatin1Char(' ') + quoted(v) + QLatin1String(": ") + message;
        const TextPositions::Place from = positions.fromByte(link.start);
        p.line = from.line;
        p.column = from.column;
        p.offset = from.offset;
        p.byteStart = from.byte;
        const TextPositions::Place to = positions.forwardTo(from, link.start + link.length);
        p.byteLength = to.byte - from.byte;
        p.length = to.offset - from.offset;
        out.push_back(p);
    };

    const LinkTarget target = readLinkTarget(v);
    switch (target.kind) {
    case LinkTarget::Kind::Empty:
    case LinkTarget::Kind::OtherScheme:
        return;
    case LinkTarget::Kind::OwnAnchor: {
        const QString& name = target.anchor;
        // A bare "#" means the top of the page and needs no anchor.
        if (name.isEmpty() || anchors.contains(name))
            return;
        QString message = QStringLiteral("no anchor (NAME or ID) %1 in this page").arg(quoted(name));
        // The set has no fixed order: if several anchors differ only in case, any one of them may
        // be named.
        for (const QString& a : anchors)
            if (a.compare(name, Qt::CaseInsensitive) == 0) {
                message += QStringLiteral("; %1 differs in case").arg(quoted(a));
                break;
            }
        report(Problem::Kind::Warning, QStringLiteral("LINK_MISSING_ANCHOR"), message);
        return;
    }
    case LinkTarget::Kind::WindowsPath:
        report(Problem::Kind::Error, QStringLiteral("LINK_WINDOWS_PATH"),
               QStringLiteral("a path on a Windows drive, which no web server serves"));
        return;
    case LinkTarget::Kind::Web:
        report(Problem::Kind::Hint, QStringLiteral("LINK_EXTERNAL"), QStringLiteral("external link, not checked"));
        return;
    case LinkTarget::Kind::Backslash:
        report(Problem::Kind::Error, QStringLiteral("LINK_BACKSLASH"),
               QStringLiteral("links separate folders with \"/\", not \"\\\""));
        return;
    case LinkTarget::Kind::File:
        break;
    }
    // A path from the site's root needs to know where the root is; an unsaved page has no
    // folder. (Check Site Links knows the root and checks both, and anchors in other pages.)
    if (v.startsWith(QLatin1Char('/')) || m_folder.isEmpty() || target.path.isEmpty())
        return;
    // What gets here is relative and not empty. A value such as "?q" was left out above, since it
    // names no file of its own.
    const CaseExactFiles::Found found = m_files.find(m_folder, target.path);
    if (found.exists)
        return;
    // The suggestion keeps the link's relative form but is percent-decoded: "My%20Pic.gif" beside
    // a file "my pic.gif" is reported with "my pic.gif".
    if (found.otherCase)
        report(Problem::Kind::Error, QStringLiteral("LINK_FILE_CASE"),
               QStringLiteral("no such file; %1 exists with other case (web servers on Linux tell them apart)")
                   .arg(quoted(found.asWritten)));
    else
        report(Problem::Kind::Error, QStringLiteral("LINK_MISSING_FILE"), QStringLiteral("no such file"));
}
