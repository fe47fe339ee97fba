// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewconnection.h"

#include "external/httprequesthead.h"

#include <QTcpSocket>

#include <unistd.h>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

// The header lines every answer carries: nothing is cached, sniffed into another type, or
// handed on as a referrer (the page's address is the secret).
QByteArray commonHeaders(const PreviewResponse& r)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    if (!r.contentType.isEmpty())
        head += "Content-Type: " + r.contentType + "\r\n";
    head += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n";
    if (r.status == 405)
        head += "Allow: GET, HEAD\r\n";
    for (const auto& [name, value] : r.headers)
        head += name + ": " + value + "\r\n";
    return head;
}

} // namespace

PreviewConnection::PreviewConnection(qintptr descriptor, const PreviewServerLimits& limits,
                                     const PreviewServer::Handler& handler, QObject* parent)
    : QObject(parent), m_limits(limits), m_handler(handler), m_socket(new QTcpSocket(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PreviewConnection::timeout);
    connect(m_socket, &QTcpSocket::readyRead, this, &PreviewConnection::readMore);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PreviewConnection::pump);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_finished) {
            m_finished = true;
            m_timer.stop();
            emit finished(this);
        }
    });
    if (!m_socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        m_finished = true;
        QTimer::singleShot(0, this, [this] { emit finished(this); });
        return;
    }
    // From the connection on, the first request must come within the request bound.
    m_state = State::Reading;
    m_timer.start(m_limits.requestMs);
}

PreviewConnection::~PreviewConnection() = default;

bool PreviewConnection::isConnected() const
{
    return !m_finished && m_socket->state() == QAbstractSocket::ConnectedState;
}

void PreviewConnection::close()
{
    m_state = State::Closing;
    m_file.reset();
    // What is queued still goes out, unless the client stops taking it.
    m_timer.start(m_limits.idleMs);
    m_socket->disconnectFromHost();
}

void PreviewConnection::timeout()
{
    // A request too slow, an idle kept-alive connection, or an answer the client does not take.
    m_state = State::Closing;
    m_socket->abort();
}

void PreviewConnection::sendEvent(const QByteArray& event)
{
    if (m_state == State::Events && isConnected()) {
        m_socket->write(event);
        m_socket->flush();
    }
}

void PreviewConnection::readMore()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_state == State::Events || m_state == State::Closing)
        return;  // an event stream only listens
    if (m_state == State::Waiting && !bytes.isEmpty()) {
        m_state = State::Reading;
        m_timer.start(m_limits.requestMs);  // the next request's own bound starts now
    }
    m_in += bytes;
    if (m_state == State::Reading)
        answerNext();
    else if (m_in.size() > RequestHead::MaxSize)
        close();  // a client piling requests behind an answer it does not take
}

void PreviewConnection::answerNext()
{
    if (m_in.isEmpty())
        return;
    const RequestHead head = parseRequestHead(m_in);
    switch (head.state) {
    case RequestHead::State::Incomplete: return;
    case RequestHead::State::TooLarge: refuse(431); return;
    case RequestHead::State::Malformed: refuse(400); return;
    case RequestHead::State::Complete: break;
    }
    m_in.remove(0, head.size);
    m_timer.stop();
    const PreviewResponse response = m_handler ? m_handler(head.request) : PreviewResponse{};
    respond(response, head.request.method, head.keepAlive);
}

void PreviewConnection::refuse(int status)
{
    PreviewResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = reason(status) + '\n';
    m_in.clear();
    respond(r, "GET", false);
}

void PreviewConnection::respond(const PreviewResponse& r, const QByteArray& method, bool keepAlive)
{
    QByteArray head = commonHeaders(r);
    if (!r.events.isEmpty() && r.status == 200) {
        // The stream stays open; each reload is one event on it.
        m_socket->write(head + "\r\nretry: 1000\n\n");
        if (method == "HEAD") {
            close();
            return;
        }
        m_state = State::Events;
        m_events = r.events;
        m_timer.stop();
        return;
    }
    m_keepAlive = keepAlive;
    head += "Content-Length: " + QByteArray::number(r.contentLength()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    m_socket->write(head + "\r\n");
    m_state = State::Writing;
    m_sent = 0;
    m_remaining = method == "HEAD" ? 0 : r.contentLength();
    m_file = m_remaining > 0 ? r.file : nullptr;
    m_body = m_remaining > 0 && !r.file ? r.body : QByteArray();
    if (m_file && !m_file->seek(r.offset)) {
        close();
        return;
    }
    // A client that stops taking the answer is let go after the idle bound.
    m_timer.start(m_limits.idleMs);
    pump();
}

void PreviewConnection::pump()
{
    if (m_state != State::Writing)
        return;
    m_timer.start(m_limits.idleMs);  // progress
    while (m_remaining > 0 && m_socket->bytesToWrite() < m_limits.pieceBytes) {
        const qint64 want = qMin(m_remaining, m_limits.pieceBytes);
        QByteArray piece;
        if (m_file) {
            piece = m_file->read(want);
            if (piece.isEmpty()) {  // the file shrank meanwhile: the length said cannot be kept
                m_socket->abort();
                return;
            }
        } else {
            piece = m_body.mid(m_sent, want);
        }
        m_sent += piece.size();
        m_remaining -= piece.size();
        m_socket->write(piece);
    }
    if (m_remaining > 0 || m_socket->bytesToWrite() > 0)
        return;
    // Answered in full.
    m_file.reset();
    m_body.clear();
    if (!m_keepAlive) {
        close();
        return;
    }
    m_state = State::Waiting;
    m_timer.start(m_limits.idleMs);
    if (!m_in.isEmpty()) {
        m_state = State::Reading;
        m_timer.start(m_limits.requestMs);
        answerNext();
    }
}
