/*
 * Implements the shared helpers: the program's folder and database path, built from the platform's
 * folder, and the error box, whose four lines errorText lays out.
 */
#include "app/Globals.h"

#include "core/errors/AppError.h"
#include "core/files/FileTest.h"
#include "platform/AppFolderSource.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/Platform.h"
#include "toolkit/ShownText.h"

#include <QCoreApplication>

Globals::Globals(const Platform &platform) : m_platform(platform) {}

QString Globals::AppFolder() const
{
    QString folder = m_platform.folder.applicationFolder();
    // The trailing separator lets DatabasePath append a bare file name: "/opt/app" becomes
    // "/opt/app/kartavia.mdb".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString Globals::DatabasePath() const
{
    return AppFolder() + QStringLiteral("kartavia.mdb");
}

bool Globals::FileExists(const QString &path)
{
    return fileExists(path);
}

QString Globals::errorText(int number, const QString &description, const QString &moduleName,
                           const QString &procedureName)
{
    // Lines are joined with CR LF: number 5, module frmMain and procedure ReadPage give "Error:
    // 5", the description, "Module: frmMain" and "Procedure: ReadPage".
    return QCoreApplication::translate("Globals", "Error: %1").arg(number) + QStringLiteral("\r\n") + description
            + QStringLiteral("\r\n") + QCoreApplication::translate("Globals", "Module: %1").arg(moduleName)
            + QStringLiteral("\r\n") + QCoreApplication::translate("Globals", "Procedure: %1").arg(procedureName);
}

void Globals::ReportError(int number, const QString &description, const QString &moduleName,
                          const QString &procedureName) const
{
    try {
        // A description can quote a whole line of a data file.
        m_platform.messages.show(errorText(number, ShownText::bounded(description),
                                           ShownText::bounded(moduleName), ShownText::bounded(procedureName)),
                                 QCoreApplication::translate("Globals", "Error!"), MessageIcon::Exclamation);
    } catch (...) {
        // Reporting an error never raises another.
    }
}

void Globals::ReportError(const AppError &error, const QString &moduleName, const QString &procedureName) const
{
    // Only the error's number and description are passed on.
    ReportError(error.number(), error.description(), moduleName, procedureName);
}
