#include "core/files/FileTest.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

// The kernel's own file systems: what they hold is made up by the system
// when read, whatever size they claim.
bool isSystemFileSystem(const QByteArray &path)
{
    struct statfs info;
    if (::statfs(path.constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x9fa0:     // proc
    case 0x62656572: // sysfs
    case 0x64626720: // debugfs
    case 0x74726163: // tracefs
    case 0x73636673: // securityfs
    case 0x27e0eb:   // cgroup
    case 0x63677270: // cgroup2
    case 0x1cd1:     // devpts
    case 0x62656570: // configfs
    case 0xcafe4a11: // bpf
        return true;
    default:
        return false;
    }
}

} // namespace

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

QString specialFileReason(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat status;
    if (path.isEmpty() || ::stat(local.constData(), &status) != 0)
        return {};
    struct stat link;
    const bool viaLink = ::lstat(local.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString leads = viaLink ? QStringLiteral("is a link to '%1', ").arg(QFile::symLinkTarget(path))
                                  : QStringLiteral("is ");
    if (S_ISFIFO(status.st_mode))
        return leads + QStringLiteral("a pipe (FIFO), not a file");
    if (S_ISSOCK(status.st_mode))
        return leads + QStringLiteral("a socket, not a file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return leads + QStringLiteral("a device, not a file");
    if (S_ISDIR(status.st_mode))
        return leads + QStringLiteral("a folder, not a file");
    if (!S_ISREG(status.st_mode))
        return leads + QStringLiteral("a special file");
    const bool inSystemFolder = target.startsWith(QLatin1String("/proc/"))
            || target.startsWith(QLatin1String("/sys/")) || target.startsWith(QLatin1String("/dev/"));
    if (inSystemFolder || isSystemFileSystem(local))
        return leads + QStringLiteral("a file of the running system, not a data file");
    return {};
}
