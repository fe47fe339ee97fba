// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"

#include <memory>
#include <vector>

// Starts programs detached from the editor: the program path and its arguments go to the
// operating system as they are, never through a shell.
class PlatformProgramStarter : public ProgramStarter {
public:
    // How long a started program is watched for a failure right away.
    static constexpr int WatchMs = 2000;

    PlatformProgramStarter();
    ~PlatformProgramStarter() override;
    PlatformProgramStarter(const PlatformProgramStarter&) = delete;
    PlatformProgramStarter& operator=(const PlatformProgramStarter&) = delete;

    Result start(const QString& program, const QStringList& arguments) override;
    // The program in a session of its own, its output kept aside: when it ends within WatchMs
    // with a failure, onFailure gets its status and the first line it printed.
    Result startWatched(const QString& program, const QStringList& arguments, const EarlyFailure& onFailure) override;

private:
    struct Watch;
    std::vector<std::unique_ptr<Watch>> m_watches;
};
