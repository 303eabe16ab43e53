#include "core/FileTest.h"

#include <QFile>
#include <QFileInfo>

bool fileExists(const QString &path)
{
    // A name with a NUL would open a shorter name than the one asked for.
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    // A folder is no file, and opening a pipe or a device could block.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

bool insideFolder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}
