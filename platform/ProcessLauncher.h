#pragma once

#include "platform/ProgramLauncher.h"

// Starts a command line as its own process, detached and without a shell:
// the line is split into program and arguments by the usual quoting rules
// (double quotes group, blanks separate). The window style has no meaning
// for a process started this way here, so it is ignored.
class ProcessLauncher : public ProgramLauncher
{
public:
    void start(const QString &commandLine, LaunchWindow window) override;
};
