// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

class QTcpSocket;

// The bounds the live preview's server holds every client to.
struct PreviewServerLimits {
    int connections = 64;        // open at once; past it a new one is closed at once
    int requestMs = 5000;        // from a request's first byte to its blank line
    int idleMs = 60000;          // a kept-alive connection with no request, or an answer not taken
    qint64 pieceBytes = 256 * 1024;  // what is read and queued at a time as the socket drains
};

// One client connection of the live preview's server: it reads request heads, asks the
// handler for each answer and writes it out. Bodies go in pieces of limits.pieceBytes as the
// socket drains, so memory stays bounded whatever the client's speed; a reload-event stream
// stays open until closed.
class PreviewConnection : public QObject {
    Q_OBJECT
public:
    PreviewConnection(qintptr descriptor, const PreviewServerLimits& limits, const PreviewServer::Handler& handler,
                      QObject* parent);
    ~PreviewConnection() override;

    bool isConnected() const;
    // The token of the reload-event stream this connection carries ("" for none).
    QByteArray eventsToken() const { return m_events; }
    void sendEvent(const QByteArray& event);
    void close();

signals:
    // The connection ended: the server forgets it.
    void finished(PreviewConnection* connection);

private:
    enum class State { Waiting, Reading, Writing, Events, Closing };
    void readMore();
    void answerNext();
    void respond(const PreviewResponse& response, const QByteArray& method, bool keepAlive);
    void refuse(int status);
    void pump();
    void timeout();

    PreviewServerLimits m_limits;
    const PreviewServer::Handler& m_handler;
    QTcpSocket* m_socket;
    QTimer m_timer;
    State m_state = State::Waiting;
    QByteArray m_in;
    QByteArray m_events;
    // The body being written: from the file, or else from m_body.
    std::shared_ptr<QFile> m_file;
    QByteArray m_body;
    qint64 m_sent = 0;
    qint64 m_remaining = 0;
    bool m_keepAlive = false;
    bool m_finished = false;
};
