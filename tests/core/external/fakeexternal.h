#pragma once

#include "external/externalservices.h"

#include <QSet>
#include <QStringList>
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
    Result start(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        if (!error.isEmpty())
            return {false, 0, error};
        return {true, nextPid, {}};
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
