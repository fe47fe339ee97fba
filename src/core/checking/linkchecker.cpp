// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkchecker.h"

#include "pageattributes.h"
#include "textpositions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

bool isLinkAttribute(const QByteArray& name)
{
    for (const char* n : {"href", "src", "background", "action"})
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isAnchorAttribute(const QByteArray& name)
{
    return name.compare("name", Qt::CaseInsensitive) == 0 || name.compare("id", Qt::CaseInsensitive) == 0;
}

QString decodedValue(const QByteArray& raw)
{
    QString v = QString::fromUtf8(raw).trimmed();
    v.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return v;
}

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

LinkChecker::LinkChecker(QString pageFolder) : m_folder(std::move(pageFolder)) {}

std::vector<Problem> LinkChecker::check(const QByteArray& utf8, TextPositions& positions)
{
    std::vector<Link> links;
    QSet<QString> anchors;
    bool hasBase = false;
    PageAttributes::scan(utf8, [&](const PageAttributes::Attribute& a) {
        if (!a.hasValue)
            return;
        if (isAnchorAttribute(a.name)) {
            anchors.insert(decodedValue(a.value));
        } else if (isLinkAttribute(a.name)) {
            if (a.tag.compare("base", Qt::CaseInsensitive) == 0)
                hasBase = true;
            else
                links.push_back({a.name, decodedValue(a.value), a.valueStart, a.value.size()});
        }
    });
    // A BASE HREF moves every relative link somewhere this page's folder does not tell.
    if (hasBase)
        m_folder.clear();
    std::vector<Problem> out;
    for (const Link& link : links)
        checkLink(link, anchors, out, positions);
    return out;
}

void LinkChecker::checkLink(const Link& link, const QSet<QString>& anchors, std::vector<Problem>& out,
                            TextPositions& positions)
{
    const QString& v = link.value;
    if (v.isEmpty())
        return;
    const QString attribute = QString::fromLatin1(link.attribute);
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

    if (v.startsWith(QLatin1Char('#'))) {
        const QString name = QUrl::fromPercentEncoding(v.mid(1).toUtf8());
        if (name.isEmpty() || anchors.contains(name))
            return;
        QString message = QStringLiteral("no anchor (NAME or ID) %1 in this page").arg(quoted(name));
        for (const QString& a : anchors)
            if (a.compare(name, Qt::CaseInsensitive) == 0) {
                message += QStringLiteral("; %1 differs in case").arg(quoted(a));
                break;
            }
        report(Problem::Kind::Warning, QStringLiteral("LINK_MISSING_ANCHOR"), message);
        return;
    }
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = scheme.match(v);
    if (m.hasMatch()) {
        const QString s = m.captured(1).toLower();
        if (s.size() == 1) {
            report(Problem::Kind::Error, QStringLiteral("LINK_WINDOWS_PATH"),
                   QStringLiteral("a path on a Windows drive, which no web server serves"));
        } else if (s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("ftp")) {
            report(Problem::Kind::Hint, QStringLiteral("LINK_EXTERNAL"), QStringLiteral("external link, not checked"));
        }
        return; // mailto:, javascript:, data: and the like name no file
    }
    if (v.startsWith(QLatin1String("//"))) {
        report(Problem::Kind::Hint, QStringLiteral("LINK_EXTERNAL"), QStringLiteral("external link, not checked"));
        return;
    }
    if (v.contains(QLatin1Char('\\'))) {
        report(Problem::Kind::Error, QStringLiteral("LINK_BACKSLASH"),
               QStringLiteral("links separate folders with \"/\", not \"\\\""));
        return;
    }
    // A path from the site's root needs to know where the root is; an unsaved page has no folder.
    if (v.startsWith(QLatin1Char('/')) || m_folder.isEmpty())
        return;
    QString path = v;
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        path.truncate(cut);
    path = QUrl::fromPercentEncoding(path.toUtf8());
    if (path.isEmpty())
        return;
    const FileLookup found = lookUp(path);
    if (found.exists)
        return;
    if (!found.otherCase.isEmpty())
        report(Problem::Kind::Error, QStringLiteral("LINK_FILE_CASE"),
               QStringLiteral("no such file; %1 exists with other case (web servers on Linux tell them apart)")
                   .arg(quoted(found.otherCase)));
    else
        report(Problem::Kind::Error, QStringLiteral("LINK_MISSING_FILE"), QStringLiteral("no such file"));
}

LinkChecker::FileLookup LinkChecker::lookUp(const QString& relativePath)
{
    if (const auto it = m_lookups.constFind(relativePath); it != m_lookups.constEnd())
        return *it;
    FileLookup result;
    if (QFileInfo::exists(QDir(m_folder).filePath(relativePath))) {
        result.exists = true;
    } else {
        // Walk the path a part at a time; where a part is missing, look for one that differs
        // only in case, so the message can name the file that is there.
        const QStringList parts = relativePath.split(QLatin1Char('/'));
        QString folder = m_folder;
        QStringList real;
        bool caseOnly = true;
        for (const QString& part : parts) {
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
                real << part;
                if (part == QLatin1String(".."))
                    folder = QFileInfo(folder).path();
                continue;
            }
            const QString exact = QDir(folder).filePath(part);
            if (QFileInfo::exists(exact)) {
                real << part;
                folder = exact;
                continue;
            }
            const QStringList& entries = entriesOf(folder);
            const auto other = std::find_if(entries.begin(), entries.end(), [&part](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (other == entries.end()) {
                caseOnly = false;
                break;
            }
            real << *other;
            folder = QDir(folder).filePath(*other);
        }
        if (caseOnly)
            result.otherCase = real.join(QLatin1Char('/'));
    }
    m_lookups.insert(relativePath, result);
    return result;
}

const QStringList& LinkChecker::entriesOf(const QString& folder)
{
    auto it = m_entries.find(folder);
    if (it == m_entries.end())
        it = m_entries.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                              QDir::NoDotAndDotDot));
    return *it;
}
