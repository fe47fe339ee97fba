// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <map>

// Records the programs started; fails with `error` when set.
struct FakeStarter : ProgramStarter {
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    QString error;
    qint64 nextPid = 4242;
    EarlyFailure lastWatch;  // what the started program's early failure reports to
    Result start(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        if (!error.isEmpty())
            return {false, 0, error};
        return {true, nextPid, {}};
    }
    Result startWatched(const QString& program, const QStringList& arguments, const EarlyFailure& onFailure) override
    {
        lastWatch = onFailure;
        return start(program, arguments);
    }
};

// The live preview's server without a network: requests go straight to the handler, and
// the test says how many pages listen on each token.
struct FakePreviewServer : PreviewServer {
    Handler handler;
    quint16 port = 8123;
    QHash<QByteArray, int> open;
    QList<QByteArray> reloads;
    QList<QByteArray> closed;
    quint16 listen(const Handler& h, QString*) override
    {
        handler = h;
        return port;
    }
    int listeners(const QByteArray& token) const override { return open.value(token); }
    void sendReload(const QByteArray& token) override { reloads << token; }
    void closeStreams(const QByteArray& token) override
    {
        closed << token;
        open.remove(token);
    }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port); }
    // The browser's side: the cookie it holds, and the page its last start address led to.
    QByteArray cookie;
    QByteArray page;
    // Opens a start address as the browser does: follows the redirect, keeps the cookie.
    PreviewResponse launch(const QString& url)
    {
        const PreviewResponse r = handler({"GET", host(), QUrl(url).path(QUrl::FullyEncoded).toLatin1(), cookie});
        const QByteArray set = r.header("Set-Cookie");
        if (!set.isEmpty())
            cookie = set.left(set.indexOf(';'));
        if (r.status == 303)
            page = r.header("Location");
        return r;
    }
    // A request with the browser's cookie; a file's bytes are read into body, as sent.
    PreviewResponse get(const QByteArray& path, const QByteArray& method = "GET", const QByteArray& range = {})
    {
        PreviewResponse r = handler({method, host(), path, cookie, range});
        if (r.file && r.file->seek(r.offset))
            r.body = r.file->read(r.length);
        return r;
    }
};

// A desktop of windows by caption and process; records what was activated and sent.
struct FakeWindows : WindowDriver {
    QStringList captions;
    QSet<qint64> processes;
    QStringList activated;  // "caption:..." or "pid:..."
    struct Sent {
        QString keys;  // describeKeys
        bool wait;
    };
    std::vector<Sent> sent;
    QStringList raised;        // the page titles asked for
    bool raiseWorks = false;   // whether the desktop lets a window be raised
    bool everyWindow = true;   // false: Xwayland
    bool seesEveryWindow() override { return everyWindow; }
    bool raisePageWindow(const QString& pageTitle) override
    {
        raised << pageTitle;
        return raiseWorks;
    }
    bool activateByCaption(const QString& caption) override
    {
        for (const QString& c : captions)
            if (c == caption || c.startsWith(caption)) {
                activated << QStringLiteral("caption:") + caption;
                return true;
            }
        return false;
    }
    bool activateByProcess(qint64 pid) override
    {
        if (!processes.contains(pid))
            return false;
        activated << QStringLiteral("pid:%1").arg(pid);
        return true;
    }
    bool sendKeys(const KeySequence& keys, bool wait) override
    {
        sent.push_back({describeKeys(keys), wait});
        return true;
    }
};
