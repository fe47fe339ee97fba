#pragma once

#include "external/externalservices.h"

// Starts programs detached from the editor: the program path and its arguments go to the
// operating system as they are, never through a shell.
class PlatformProgramStarter : public ProgramStarter {
public:
    Result start(const QString& program, const QStringList& arguments) override;
};
