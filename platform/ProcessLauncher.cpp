/*
 * Turns a command line into a detached process: the line is split into program and arguments, and
 * a line with no words or a program that cannot be started both throw a file-not-found AppError.
 */
#include "platform/ProcessLauncher.h"

#include "core/errors/AppError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

void ProcessLauncher::start(const QString &commandLine, LaunchWindow /*window*/)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        throw AppError(ErrorNumber::FileNotFound,
                       QCoreApplication::translate("ProcessLauncher", "File not found"));
    const QString program = arguments.takeFirst();
    if (!QProcess::startDetached(program, arguments))
        throw AppError(ErrorNumber::FileNotFound,
                       QCoreApplication::translate("ProcessLauncher", "File not found"));
}
