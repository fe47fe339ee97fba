// SPDX-License-Identifier: GPL-3.0-or-later
#include "httprequesthead.h"

#include <QByteArrayView>

namespace {

bool isTokenChar(char c)
{
    // Neither the blank nor the colon is in the set, so a header name with a blank before its
    // colon is refused by isToken.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!isTokenChar(c))
            return false;
    return true;
}

// Visible bytes only (no blank, no control): the request target.
bool isTarget(QByteArrayView s)
{
    for (char c : s) {
        // Plain char may be signed; without the cast, bytes from 128 up could be negative and be
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127)
            return false;
    }
    return !s.isEmpty();
}

// Compares whole items of a comma-separated list, ignoring case and surrounding blanks:
// "Keep-Alive, Upgrade" holds "keep-alive", but "closed" does not hold "close".
bool hasToken(QByteArrayView list, QByteArrayView token)
{
    for (const QByteArray& item : list.toByteArray().split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Starts from a fresh head, so nothing parsed before the error reaches the caller.
RequestHead malformed(qsizetype size)
{
    RequestHead h;
    h.state = RequestHead::State::Malformed;
    h.size = size;
    return h;
}

} // namespace

RequestHead parseRequestHead(const QByteArray& buffer)
{
    RequestHead head;
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Without a blank line the head is refused once 16384 bytes have arrived, as it could no
    // longer fit. A shorter buffer stays Incomplete, and the caller can try again with more bytes.
    if ((end < 0 && buffer.size() >= RequestHead::MaxSize) || end + 4 > RequestHead::MaxSize) {
        head.state = RequestHead::State::TooLarge;
        return head;
    }
    if (end < 0)
        return head;
    const qsizetype size = end + 4;
    // The views gathered in clean point into these arrays, so lines must live as long as they are
    // used.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Each line ends in CR LF; a bare LF or CR inside a line is not HTTP.
    QList<QByteArrayView> clean;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line(lines[i]);
        // The last line has no CR to check, because the cut at end already removed its line break.
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r'))
                return malformed(size);
            line.chop(1);
        }
        if (line.contains('\r') || line.contains('\0'))
            return malformed(size);
        clean << line;
    }

    // METHOD SP target SP HTTP/1.x
    const QByteArrayView requestLine = clean.value(0);
    const qsizetype sp1 = requestLine.indexOf(' ');
    const qsizetype sp2 = sp1 < 0 ? -1 : requestLine.indexOf(' ', sp1 + 1);
    // Exactly two blanks are allowed and the method may not be empty. In "GET /a?b HTTP/1.1" they
    // are at 3 and 8, which makes the target "/a?b".
    if (sp1 <= 0 || sp2 < 0 || requestLine.indexOf(' ', sp2 + 1) >= 0)
        return malformed(size);
    const QByteArrayView method = requestLine.first(sp1);
    const QByteArrayView target = requestLine.sliced(sp1 + 1, sp2 - sp1 - 1);
    const QByteArrayView version = requestLine.sliced(sp2 + 1);
    if (!isToken(method) || !isTarget(target) || !target.startsWith('/'))
        return malformed(size);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return malformed(size);
    head.keepAlive = version == "HTTP/1.1";

    PreviewRequest& r = head.request;
    r.method = method.toByteArray();
    // Cuts at whichever of "?" and "#" comes first: "/a.htm?x#y" gives "/a.htm". Percent escapes
    // are left as they are.
    qsizetype pathEnd = target.size();
    for (char stop : {'?', '#'})
        if (const qsizetype at = target.indexOf(stop); at >= 0 && at < pathEnd)
            pathEnd = at;
    r.path = target.first(pathEnd).toByteArray();

    bool sawHost = false;
    for (qsizetype i = 1; i < clean.size(); ++i) {
        const QByteArrayView line = clean[i];
        const qsizetype colon = line.indexOf(':');
        // No folded lines, no blank before the colon (request smuggling lives there).
        if (colon <= 0 || !isToken(line.first(colon)))
            return malformed(size);
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed().toByteArray();
        if (name == "host") {
            // Two Host lines would leave it open which one counts, so the request is refused.
            if (sawHost)
                return malformed(size);
            sawHost = true;
            r.host = value;
        } else if (name == "cookie") {
            // Several Cookie lines are joined into one value, whereas a repeated Range line
            // replaces the earlier one.
            r.cookie = r.cookie.isEmpty() ? value : r.cookie + "; " + value;
        } else if (name == "range") {
            r.range = value;
        } else if (name == "connection") {
            if (hasToken(value, "close"))
                head.keepAlive = false;
            else if (hasToken(value, "keep-alive"))
                head.keepAlive = true;
        } else if (name == "content-length") {
            if (value != "0")
                head.hasBody = true;
        } else if (name == "transfer-encoding") {
            head.hasBody = true;
        }
    }
    // Has to come after the loop, as a Connection line could otherwise turn keepAlive back on. The
    // unread body would be taken for the next request.
    if (head.hasBody)
        head.keepAlive = false;
    head.state = RequestHead::State::Complete;
    head.size = size;
    return head;
}
