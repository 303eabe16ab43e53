#pragma once

#include <QString>

enum class LaunchWindow { NormalFocus, MaximizedFocus };

// Starts another program from a command line, detached and not waited for.
// A start that cannot be made throws AppError.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    virtual void start(const QString &commandLine, LaunchWindow window) = 0;
};
