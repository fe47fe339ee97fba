// SPDX-License-Identifier: GPL-3.0-or-later
#include "httppreviewserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include <unistd.h>

// Takes each connection as the kernel hands it over, before Qt makes a socket of it, so one
// over the bound costs nothing but its close.
class HttpPreviewServer::Listener : public QTcpServer {
public:
    explicit Listener(HttpPreviewServer& owner) : m_owner(owner)
    {
        // Out of descriptors (the whole editor, not this server) Qt stops accepting: try again
        // a little later instead of serving no more.
        connect(this, &QTcpServer::acceptError, this, [this] {
            QTimer::singleShot(1000, this, [this] { resumeAccepting(); });
        });
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_owner.accept(descriptor); }

private:
    HttpPreviewServer& m_owner;
};

HttpPreviewServer::HttpPreviewServer(const PreviewServerLimits& limits) : m_limits(limits) {}

HttpPreviewServer::~HttpPreviewServer()
{
    // The connections go with the listener, their parent; nothing reports back meanwhile.
    for (PreviewConnection* c : m_connections)
        QObject::disconnect(c, nullptr, nullptr, nullptr);
    m_connections.clear();
}

quint16 HttpPreviewServer::listen(const Handler& handler, QString* error)
{
    if (m_port != 0)
        return m_port;
    m_handler = handler;
    m_listener = std::make_unique<Listener>(*this);
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        if (error)
            *error = QStringLiteral("no free port on 127.0.0.1 (%1)").arg(m_listener->errorString());
        m_listener.reset();
        return 0;
    }
    m_port = m_listener->serverPort();
    return m_port;
}

void HttpPreviewServer::accept(qintptr descriptor)
{
    if (m_connections.size() >= m_limits.connections) {
        ::close(int(descriptor));
        return;
    }
    auto* connection = new PreviewConnection(descriptor, m_limits, m_handler, m_listener.get());
    m_connections.append(connection);
    QObject::connect(connection, &PreviewConnection::finished, connection, [this](PreviewConnection* c) {
        m_connections.removeOne(c);
        c->deleteLater();
    });
}

int HttpPreviewServer::listeners(const QByteArray& token) const
{
    int open = 0;
    for (const PreviewConnection* c : m_connections)
        if (c->eventsToken() == token && c->isConnected())
            ++open;
    return open;
}

void HttpPreviewServer::sendReload(const QByteArray& token)
{
    for (PreviewConnection* c : m_connections)
        if (c->eventsToken() == token)
            c->sendEvent("event: reload\ndata: reload\n\n");
}

void HttpPreviewServer::closeStreams(const QByteArray& token)
{
    const QList<PreviewConnection*> all = m_connections;
    for (PreviewConnection* c : all)
        if (c->eventsToken() == token)
            c->close();
}
