#include "platform/ProcessLauncher.h"

#include "core/errors/AppError.h"

#include <QProcess>
#include <QStringList>

void ProcessLauncher::start(const QString &commandLine, LaunchWindow /*window*/)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found"));
    const QString program = arguments.takeFirst();
    if (!QProcess::startDetached(program, arguments))
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found"));
}
