#include "core/files/SafeFile.h"

#include "core/errors/AppError.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace SafeFile {

namespace {

// The device's reason, or the system's when the device lost it (a failed
// flush at commit reports no text of its own).
QString reasonOf(const QSaveFile &file, int systemError)
{
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error"))
        return reason;
    if (systemError != 0)
        return QString::fromLocal8Bit(std::strerror(systemError));
    return QStringLiteral("Unknown error");
}

[[noreturn]] void fail(const QSaveFile &file, int number)
{
    throw AppError(number, reasonOf(file, errno));
}

int numberOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return ErrorNumber::PermissionDenied;
    case QFileDevice::OpenError:
        return ErrorNumber::PathFileAccess;
    default:
        return ErrorNumber::DeviceIO;
    }
}

} // namespace

void write(const QString &path, const QByteArray &bytes)
{
    errno = 0;
    QSaveFile file(path);
    // Never fall back to writing the file in place: a half-written file is
    // what this avoids.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that every write reaches the system here and its
    // failure is seen: a buffered file hands its last bytes over only at
    // the commit, which takes a failure then for a success and puts a cut
    // file in place of the whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file, numberOf(file.error()));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int number = numberOf(file.error());
        const QString reason = reasonOf(file, errno);
        file.cancelWriting();
        throw AppError(number, reason);
    }
    if (!file.commit())
        fail(file, numberOf(file.error()));
}

} // namespace SafeFile
