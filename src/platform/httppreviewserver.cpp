#include "httppreviewserver.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QTcpSocket>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    default: return "Error";
    }
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    default: return "OTHER";
    }
}

} // namespace

class HttpPreviewServer::Server : public QAbstractHttpServer {
public:
    explicit Server(HttpPreviewServer& owner) : m_owner(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        PreviewRequest r;
        r.method = methodName(request.method());
        r.host = request.value("Host");
        r.path = request.url().path(QUrl::FullyEncoded).toLatin1();
        m_owner.answer(r, socket, request.value("Connection").toLower() == "close");
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { socket->disconnectFromHost(); }

private:
    HttpPreviewServer& m_owner;
};

HttpPreviewServer::HttpPreviewServer() = default;

HttpPreviewServer::~HttpPreviewServer()
{
    for (const QByteArray& token : m_streams.keys())
        closeStreams(token);
}

quint16 HttpPreviewServer::listen(const Handler& handler, QString* error)
{
    if (m_port != 0)
        return m_port;
    m_handler = handler;
    m_server = std::make_unique<Server>(*this);
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
    if (m_port == 0) {
        m_server.reset();
        if (error)
            *error = QStringLiteral("no free port on 127.0.0.1");
    }
    return m_port;
}

void HttpPreviewServer::answer(const PreviewRequest& request, QTcpSocket* socket, bool closeAfter)
{
    const PreviewResponse r = m_handler ? m_handler(request) : PreviewResponse{};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    if (!r.contentType.isEmpty())
        head += "Content-Type: " + r.contentType + "\r\n";
    head += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n";
    if (r.status == 405)
        head += "Allow: GET, HEAD\r\n";
    if (!r.events.isEmpty() && r.status == 200) {
        // The stream stays open; each reload is one event on it.
        socket->write(head + "\r\nretry: 1000\n\n");
        if (request.method == "HEAD") {
            socket->disconnectFromHost();
            return;
        }
        QList<QPointer<QTcpSocket>>& streams = m_streams[r.events];
        streams.removeAll(nullptr);
        streams.append(socket);
        return;
    }
    head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (closeAfter)
        head += "Connection: close\r\n";
    socket->write(head + "\r\n");
    if (request.method != "HEAD")
        socket->write(r.body);
    if (closeAfter)
        socket->disconnectFromHost();
}

int HttpPreviewServer::listeners(const QByteArray& token) const
{
    int open = 0;
    for (const QPointer<QTcpSocket>& s : m_streams.value(token))
        if (s && s->state() == QAbstractSocket::ConnectedState)
            ++open;
    return open;
}

void HttpPreviewServer::sendReload(const QByteArray& token)
{
    for (const QPointer<QTcpSocket>& s : m_streams.value(token))
        if (s && s->state() == QAbstractSocket::ConnectedState) {
            s->write("event: reload\ndata: reload\n\n");
            s->flush();
        }
}

void HttpPreviewServer::closeStreams(const QByteArray& token)
{
    const QList<QPointer<QTcpSocket>> streams = m_streams.take(token);
    for (const QPointer<QTcpSocket>& s : streams)
        if (s)
            s->disconnectFromHost();
}
