#pragma once

#include "core/errors/AppError.h"
#include "platform/ProgramLauncher.h"

#include <QList>

// Records the command lines it is asked to start; starts nothing.
class FakeProgramLauncher : public ProgramLauncher
{
public:
    struct Started
    {
        QString commandLine;
        LaunchWindow window;
    };

    void start(const QString &commandLine, LaunchWindow window) override
    {
        started.append({commandLine, window});
        if (fail)
            throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found"));
    }

    bool fail = false;
    QList<Started> started;
};
