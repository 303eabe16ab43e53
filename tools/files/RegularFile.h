#pragma once

#include <QByteArray>
#include <QString>

// Reads and writes whole files for the importer. Reading accepts only
// regular files up to a size limit, so that a FIFO, a device or a link to
// /dev/zero is refused at once instead of blocking or filling memory.
// Every write is checked. Failures throw ImportError saying why.
class RegularFile
{
public:
    static constexpr qint64 DefaultLimit = 64 * 1024 * 1024;

    static QByteArray read(const QString &path, qint64 limit = DefaultLimit);
    // Creates path (which must not exist yet) holding bytes.
    static void write(const QString &path, const QByteArray &bytes);
    static void copy(const QString &source, const QString &target, qint64 limit = DefaultLimit);
    // The system's words for an errno value.
    static QString lastErrorText(int error);
};
