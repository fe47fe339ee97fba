#pragma once

#include <QByteArray>
#include <QString>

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
};

// The answer to a request, decided in the core; the server only writes it out.
struct PreviewResponse {
    int status = 404;
    QByteArray contentType;
    QByteArray body;       // for HEAD the server sends its length, not the bytes
    QByteArray events;     // not empty: the reload-event stream of this token, kept open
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
