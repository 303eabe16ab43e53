#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Helpers shared by the fuzz targets.
namespace FuzzSupport {

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A folder of the target's own for the files it writes, removed at exit.
inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Replaces the file name in the folder by bytes; returns its path.
inline QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace FuzzSupport
