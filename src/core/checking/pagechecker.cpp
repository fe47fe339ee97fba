// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagechecker.h"

#include "documents/documentfile.h"
#include "linkchecker.h"
#include "nestingdepth.h"
#include "textpositions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace {

// The longest stretch an indicator marks from the validator's point: the tag there, or the word.
constexpr qsizetype MaxMarkBytes = 200;

Problem::Kind kindOf(const HtmlValidator::Message& m)
{
    using Level = HtmlValidator::Message::Level;
    switch (m.level) {
    case Level::Error:
    case Level::Fatal:
        return Problem::Kind::Error;
    case Level::Warning:
        return Problem::Kind::Warning;
    case Level::Access:
        // A missing text alternative is the accessibility finding that matters on every page.
        return m.key.contains(QLatin1String("MISSING_ALT")) ? Problem::Kind::Warning : Problem::Kind::Hint;
    case Level::Info:
        break;
    }
    return Problem::Kind::Hint;
}

// How far the mark of a point reaches: to the end of the tag that starts there, else of the word.
qsizetype markEnd(const QByteArray& text, const TextPositions& positions, qsizetype from)
{
    const qsizetype limit = positions.lineEnd(from, MaxMarkBytes);
    qsizetype end = from;
    if (from < text.size() && text[from] == '<') {
        while (end < limit && text[end] != '>')
            ++end;
        if (end < limit)
            ++end;
    } else {
        while (end < limit && text[end] != ' ' && text[end] != '\t' && text[end] != '<')
            ++end;
    }
    return std::max(end, std::min(from + 1, limit));
}

void place(Problem& p, const TextPositions::Place& at, TextPositions& positions, const QByteArray& text)
{
    p.line = at.line;
    p.column = at.column;
    p.offset = at.offset;
    p.byteStart = at.byte;
    const qsizetype end = markEnd(text, positions, at.byte);
    const TextPositions::Place to = positions.forwardTo(at, end);
    p.byteLength = to.byte - at.byte;
    p.length = to.offset - at.offset;
}

// Some accessibility findings of the validator come with the place of the node after the
// element they name ("[1.1.1.1]: <img> missing 'alt' text." at the start of the next line). A finding
// that names an element and does not stand on such a tag moves back to the last start tag
// of that element before its place, looked for within 64 KB.
qsizetype namedTagBefore(const HtmlValidator::Message& m, const QByteArray& text, qsizetype at)
{
    static const QRegularExpression named(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)>"));
    const QRegularExpressionMatch match = named.match(m.text);
    if (m.level != HtmlValidator::Message::Level::Access || !match.hasMatch())
        return at;
    const QByteArray tag = "<" + match.captured(1).toLatin1().toLower();
    auto isTagAt = [&](qsizetype i) {
        if (i < 0 || i + tag.size() > text.size())
            return false;
        for (qsizetype k = 0; k < tag.size(); ++k)
            if (char(std::tolower(static_cast<unsigned char>(text[i + k]))) != tag[k])
                return false;
        const qsizetype after = i + tag.size();
        return after == text.size() || !std::isalnum(static_cast<unsigned char>(text[after]));
    };
    if (isTagAt(at))
        return at;
    for (qsizetype i = at - 1; i >= 0 && i >= at - 64 * 1024; --i)
        if (text[i] == '<' && isTagAt(i))
            return i;
    return at;
}

std::vector<Problem> validatorProblems(const std::vector<HtmlValidator::Message>& messages, bool declared,
                                       const QByteArray& text, TextPositions& positions)
{
    std::vector<const HtmlValidator::Message*> kept;
    for (const HtmlValidator::Message& m : messages) {
        // Our own hint says once which rules a page without a DOCTYPE is held to.
        if (!declared && m.key == QLatin1String("MISSING_DOCTYPE"))
            continue;
        // HTML allows unquoted values, and the program's own commands write them.
        if (m.key == QLatin1String("MISSING_QUOTEMARK_OPEN"))
            continue;
        // Position-less notes (the summary, what the content looks like) are no problems of a
        // place, unless the page could not be read at all.
        if (m.line <= 0 && kindOf(m) != Problem::Kind::Error)
            continue;
        kept.push_back(&m);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto* a, const auto* b) {
        return std::pair(a->line, a->column) < std::pair(b->line, b->column);
    });
    std::vector<Problem> out;
    out.reserve(kept.size());
    for (const HtmlValidator::Message* m : kept) {
        Problem p;
        p.kind = kindOf(*m);
        p.code = m->key;
        p.message = m->text;
        const TextPositions::Place reported = positions.fromLineColumn(std::max(m->line, 1), std::max(m->column, 1));
        const qsizetype tag = namedTagBefore(*m, text, reported.byte);
        place(p, tag == reported.byte ? reported : positions.fromByte(tag), positions, text);
        out.push_back(p);
    }
    return out;
}

// Browsers drop a NUL or show a replacement character for it; the validator passes it silently.
void reportNulCharacters(const QByteArray& text, TextPositions& positions, std::vector<Problem>& out)
{
    const qsizetype first = text.indexOf('\0');
    if (first < 0)
        return;
    const qsizetype count = text.count('\0');
    Problem p;
    p.kind = Problem::Kind::Warning;
    p.code = QStringLiteral("NUL_CHARACTER");
    p.message = count == 1 ? QStringLiteral("a NUL character (byte 0), which browsers drop or show as a box")
                           : QStringLiteral("%1 NUL characters (byte 0), which browsers drop or show as a box; "
                                            "this is the first")
                                 .arg(count);
    const TextPositions::Place at = positions.fromByte(first);
    p.line = at.line;
    p.column = at.column;
    p.offset = at.offset;
    p.byteStart = at.byte;
    p.byteLength = 1;
    p.length = 1;
    out.push_back(p);
}

} // namespace

namespace PageChecker {

bool declaresDoctype(const QByteArray& utf8)
{
    // Comments may stand before it; 64 KB is far more than any real page puts there.
    const QByteArray head = utf8.left(64 * 1024).toLower();
    return head.contains("<!doctype");
}

CheckResult check(const CheckInput& input, HtmlValidator* validator)
{
    CheckResult result;
    TextPositions positions(input.utf8);
    const bool declared = declaresDoctype(input.utf8);
    std::vector<Problem> problems;
    bool truncated = false;
    const qsizetype tooDeep = validator ? NestingDepth::firstTooDeep(input.utf8, MaxNesting) : -1;
    if (tooDeep >= 0) {
        Problem p;
        p.kind = Problem::Kind::Error;
        p.code = QStringLiteral("NESTED_TOO_DEEP");
        p.message = QStringLiteral("more than %1 elements are open here (end tags missing?): the HTML of this page "
                                   "is not checked, only its links")
                        .arg(MaxNesting);
        place(p, positions.fromByte(tooDeep), positions, input.utf8);
        problems.push_back(p);
    } else if (validator) {
        const HtmlValidator::Run run = validator->validate(
            input.utf8, declared ? HtmlValidator::Rules::Declared : HtmlValidator::Rules::Html401Transitional);
        if (!run.ok) {
            result.ok = false;
            result.failure = QStringLiteral("could not check: ") + run.failure;
        } else {
            problems = validatorProblems(run.messages, declared, input.utf8, positions);
            truncated = run.truncated;
            if (!declared) {
                Problem p;
                p.kind = Problem::Kind::Hint;
                p.code = QStringLiteral("NO_DOCTYPE");
                p.message = QStringLiteral("no <!DOCTYPE>: checked as HTML 4.01 Transitional");
                place(p, positions.fromByte(0), positions, input.utf8);
                problems.insert(problems.begin(), p);
            }
        }
    }
    const QString folder = input.pagePath.isEmpty() ? QString() : DocumentFile::folderOf(input.pagePath);
    std::vector<Problem> links = LinkChecker(folder).check(input.utf8, positions);
    problems.insert(problems.end(), links.begin(), links.end());
    reportNulCharacters(input.utf8, positions, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.byteStart < b.byteStart; });
    if (problems.size() > size_t(MaxProblems) || truncated) {
        const size_t more = problems.size() - std::min(problems.size(), size_t(MaxProblems));
        problems.resize(std::min(problems.size(), size_t(MaxProblems)));
        Problem last = problems.empty() ? Problem() : problems.back();
        last.kind = Problem::Kind::Hint;
        last.code = QStringLiteral("MORE_PROBLEMS");
        last.message = truncated ? QStringLiteral("more problems not listed")
                                 : QStringLiteral("%1 more problems not listed").arg(more);
        problems.push_back(last);
    }
    result.problems = std::move(problems);
    return result;
}

} // namespace PageChecker
