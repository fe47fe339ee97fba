// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"
#include "previewconnection.h"

#include <QList>
#include <memory>

// The live preview's HTTP server, on 127.0.0.1 only: it reads the requests, the core's
// handler decides every answer, and each connection writes its answer out (previewconnection.h).
// It is bounded so that no local client can stall the editor or take the descriptors its
// saves and journal need: at most limits.connections open at once (past that a new one is
// closed at once), a request must be complete within limits.requestMs, and a connection that
// idles or stops taking its answer goes after limits.idleMs. Reload-event streams stay open.
class HttpPreviewServer : public PreviewServer {
public:
    explicit HttpPreviewServer(const PreviewServerLimits& limits = {});
    ~HttpPreviewServer() override;
    HttpPreviewServer(const HttpPreviewServer&) = delete;
    HttpPreviewServer& operator=(const HttpPreviewServer&) = delete;

    quint16 listen(const Handler& handler, QString* error) override;
    int listeners(const QByteArray& token) const override;
    void sendReload(const QByteArray& token) override;
    void closeStreams(const QByteArray& token) override;

    // The connections open now.
    int openConnections() const { return int(m_connections.size()); }

private:
    class Listener;
    friend class Listener;
    void accept(qintptr descriptor);

    PreviewServerLimits m_limits;
    Handler m_handler;
    std::unique_ptr<Listener> m_listener;
    quint16 m_port = 0;
    QList<PreviewConnection*> m_connections;
};
