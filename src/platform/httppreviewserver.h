#pragma once

#include "interfaces/externalservices.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

class QTcpSocket;

// The live preview's HTTP server: Qt's QtHttpServer parses the requests, the core's handler
// decides every answer, and this class writes it out and keeps the reload-event streams.
// It listens on 127.0.0.1 only.
class HttpPreviewServer : public PreviewServer {
public:
    HttpPreviewServer();
    ~HttpPreviewServer() override;
    HttpPreviewServer(const HttpPreviewServer&) = delete;
    HttpPreviewServer& operator=(const HttpPreviewServer&) = delete;

    quint16 listen(const Handler& handler, QString* error) override;
    int listeners(const QByteArray& token) const override;
    void sendReload(const QByteArray& token) override;
    void closeStreams(const QByteArray& token) override;

private:
    class Server;
    friend class Server;
    void answer(const PreviewRequest& request, QTcpSocket* socket, bool closeAfter);

    std::unique_ptr<Server> m_server;
    Handler m_handler;
    quint16 m_port = 0;
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> m_streams;
};
