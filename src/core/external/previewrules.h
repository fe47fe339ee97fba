// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

// Rules of the browser preview that need no network: where a page takes what the preview
// adds to it, and which request for the live preview may read which file.

// Where the BASE tag (or the reload script) goes: right after the HEAD start tag (a whole
// tag name, so "<header>" is not it); without one after the DOCTYPE and the HTML start tag
// that follow each other at the top; never in front of a DOCTYPE.
qsizetype previewInsertPosition(const QString& page);

// The live page's script: it listens on eventsPath for a "reload" event and reloads the
// page, keeping its scroll position. ASCII only, so every encoding of the page holds it.
QString reloadScript(const QString& eventsPath);

// The MIME type a file is served as, from its name; HTML and plain text get charset when
// one is given.
QByteArray contentTypeFor(const QString& fileName, const QByteArray& charset = {});

// A request of the live preview as the server received it.
struct PreviewRequest {
    QByteArray method;  // "GET", "HEAD", ...
    QByteArray host;    // the Host header
    QByteArray path;    // the request target's path, still percent-encoded, without query
    QByteArray cookie{};  // the Cookie header ("" without one)
    QByteArray range{};   // the Range header ("" without one)
};

// The answer to a request, decided in the core; the server only writes it out.
struct PreviewResponse {
    int status = 404;
    QByteArray contentType;
    QByteArray body;       // for HEAD the server sends its length, not the bytes
    QByteArray events;     // not empty: the reload-event stream of this token, kept open
    // Further header lines (Location, Set-Cookie, Content-Range...), written as given.
    QList<std::pair<QByteArray, QByteArray>> headers;
    // A file's bytes instead of body: `length` bytes from `offset` of this open file, which
    // the server sends in pieces as the connection drains.
    std::shared_ptr<QFile> file;
    qint64 offset = 0;
    qint64 length = 0;

    QByteArray header(const QByteArray& name) const;
    qint64 contentLength() const { return file ? length : body.size(); }
};

// A file of the document's folder that a path below the token may name: the folder's own
// file, resolved with every link, that stays inside the folder. "" when it leaves the
// folder, names a folder or something that is not a plain file, or a hidden name.
QString resolveFolderFile(const QString& folder, const QByteArray& encodedRelativePath);

// Whether host is exactly "127.0.0.1:<port>": a name that resolves elsewhere (DNS rebinding)
// never reaches the preview.
bool isLoopbackHost(const QByteArray& host, quint16 port);

// Compares two tokens in time independent of where they differ.
bool sameToken(const QByteArray& a, const QByteArray& b);

// The part of a file of `size` bytes that a Range header asks for. Only one range of bytes is
// answered; a header that is not one ("items=", several ranges, malformed) is ignored, as
// HTTP allows, and the whole file goes.
struct ByteRange {
    enum class Kind { Whole, Partial, Unsatisfiable };
    Kind kind = Kind::Whole;
    qint64 start = 0;
    qint64 length = 0;
};
ByteRange byteRangeOf(const QByteArray& rangeHeader, qint64 size);

// Whether a Cookie header ("a=1; b=2") holds the cookie name=value (the value compared in
// constant time).
bool carriesCookie(const QByteArray& cookieHeader, const QByteArray& name, const QByteArray& value);
