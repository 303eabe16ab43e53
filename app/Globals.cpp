#include "app/Globals.h"

#include "platform/AppFolderSource.h"
#include "platform/MessageBoxPresenter.h"

#include <QFile>
#include <QFileInfo>

Globals::Globals(const AppFolderSource &folder, MessageBoxPresenter &messages)
    : m_folder(folder), m_messages(messages)
{
}

QString Globals::AppFolder() const
{
    QString folder = m_folder.applicationFolder();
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
    // A name with a NUL would open a shorter name than the one asked for.
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    // Only regular files count: a folder is no file, and opening a pipe or a
    // device could block.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

QString Globals::errorText(int number, const QString &description, const QString &moduleName,
                           const QString &procedureName)
{
    return QStringLiteral("Error: ") + QString::number(number) + QStringLiteral("\r\n") + description
            + QStringLiteral("\r\nModule: ") + moduleName + QStringLiteral("\r\nProcedure: ")
            + procedureName;
}

void Globals::ReportError(int number, const QString &description, const QString &moduleName,
                          const QString &procedureName) const
{
    try {
        m_messages.show(errorText(number, description, moduleName, procedureName),
                        QStringLiteral("Error!"), MessageIcon::Exclamation);
    } catch (...) {
        // Reporting an error never raises another.
    }
}
