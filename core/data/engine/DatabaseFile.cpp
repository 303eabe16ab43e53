#include "core/data/engine/DatabaseFile.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/DatabaseFormat.h"
#include "core/files/FileTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// The last eight bytes of a journal that names a super-journal: the change
// then spans other database files, which the viewer has no business opening.
const QByteArray &superJournalMagic()
{
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return magic;
}

const char *const LogSuffix = "-wal";
const char *const SharedMemorySuffix = "-shm";
const char *const JournalSuffix = "-journal";

bool entryExists(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool isLink(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// What a name that is not a regular file belongs to, for the message.
QString kindOf(const QString &path, mode_t mode)
{
    struct stat link;
    const bool viaLink = ::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode);
    QString kind;
    if (S_ISDIR(mode))
        kind = QStringLiteral("a folder");
    else if (S_ISFIFO(mode))
        kind = QStringLiteral("a pipe (FIFO)");
    else if (S_ISSOCK(mode))
        kind = QStringLiteral("a socket");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QStringLiteral("a device");
    else
        kind = QStringLiteral("a special file");
    if (viaLink)
        kind = QStringLiteral("a link to %1 '%2'").arg(kind, QFile::symLinkTarget(path));
    return kind;
}

// Throws unless path names a regular file (through links) that can be stat'ed.
void requireRegularFile(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = errno;
        if (error == ELOOP)
            throw DataError::linkLoop(path);
        if (error == EACCES)
            throw DataError::cannotOpenFile(path);
        if (entryExists(path))
            throw DataError::brokenLink(path, QFile::symLinkTarget(path));
        throw DataError::fileNotFound(path);
    }
    if (!S_ISREG(status.st_mode))
        throw DataError::notAFile(path, kindOf(path, status.st_mode));
}

// Why a leftover beside the database cannot be copied, or the empty text.
QString leftoverProblem(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is %1, not a file").arg(kindOf(path, status.st_mode));
    return {};
}

// Copies the regular file from into the new file to, reading no more than
// the size it had when it was looked at. Returns the reason of a failure.
QString copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("cannot write the private copy %1: %2").arg(to, out.errorString());
    constexpr qint64 Chunk = 1 << 20;
    qint64 left = in.size();
    while (left > 0) {
        const QByteArray bytes = in.read(qMin(left, Chunk));
        if (bytes.isEmpty())
            break;
        if (out.write(bytes) != bytes.size())
            return QStringLiteral("cannot write the private copy %1: %2").arg(to, out.errorString());
        left -= bytes.size();
    }
    if (in.error() != QFileDevice::NoError)
        return in.errorString();
    return {};
}

bool namesSuperJournal(const QString &journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    return file.seek(file.size() - 8) && file.read(8) == superJournalMagic();
}

} // namespace

DatabaseFile::DatabaseFile(QByteArray engineName, int openFlags, std::unique_ptr<QTemporaryDir> privateFolder)
    : m_engineName(std::move(engineName)), m_openFlags(openFlags), m_privateFolder(std::move(privateFolder))
{
}

DatabaseFile::DatabaseFile(DatabaseFile &&) noexcept = default;
DatabaseFile &DatabaseFile::operator=(DatabaseFile &&) noexcept = default;
DatabaseFile::~DatabaseFile() = default;

DatabaseFile DatabaseFile::jet(QString absolutePath)
{
    DatabaseFile file(QByteArray(), 0, nullptr);
    file.m_jet = true;
    file.m_absolutePath = std::move(absolutePath);
    return file;
}

std::unique_ptr<QTemporaryDir> DatabaseFile::takePrivateFolder()
{
    return std::move(m_privateFolder);
}

DatabaseFile DatabaseFile::prepare(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        throw DataError::fileNotFound(path);
    requireRegularFile(path);
    if (const QString why = specialFileReason(path); !why.isEmpty())
        throw DataError::specialFile(path, why);
    // An absolute path also keeps a name such as "file:x" from being read as a URI.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();

    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError::cannotOpenFile(path);
    const QByteArray header = file.read(100);
    file.close();
    const DatabaseFormat format = databaseFormatOf(header);
    if (format == DatabaseFormat::Unknown)
        throw DataError::unrecognizedFormat(path);
    if (format == DatabaseFormat::Jet)
        return jet(absolutePath);

    const QString log = absolutePath + QLatin1String(LogSuffix);
    const QString journal = absolutePath + QLatin1String(JournalSuffix);
    const bool leftovers = entryExists(log) || entryExists(journal)
            || entryExists(absolutePath + QLatin1String(SharedMemorySuffix));
    const QByteArray local = QFile::encodeName(absolutePath);
    if (!leftovers) {
        const bool walMode = header.size() >= 20 && (header.at(18) == 2 || header.at(19) == 2);
        if (!walMode)
            return DatabaseFile(local, SQLITE_OPEN_READONLY, nullptr);
        // Immutable: no log or shared memory is looked for or made. That
        // takes the URI form, so the path is percent-encoded there and '?'
        // or '#' stay part of it.
        return DatabaseFile(QByteArrayLiteral("file://") + local.toPercentEncoding("/")
                                    + QByteArrayLiteral("?immutable=1"),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }

    // The shared-memory file is not copied: the engine rebuilds it from the log.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kartavia-XXXXXX"));
    if (!folder->isValid())
        throw DataError::noPrivateCopy(path, folder->errorString());
    const QString copy = folder->filePath(QStringLiteral("kartavia.mdb"));
    if (const QString problem = copyFile(absolutePath, copy); !problem.isEmpty())
        throw DataError::noPrivateCopy(path, problem);
    for (const QString &leftover : {log, journal}) {
        // A log or journal belongs to the file beside it only when it is a
        // file of its own there: a link may lead to another database's log,
        // whose changes would show here. Such a link is left unread.
        if (!entryExists(leftover) || isLink(leftover))
            continue;
        QString problem = leftoverProblem(leftover);
        if (problem.isEmpty() && leftover == journal && namesSuperJournal(leftover))
            problem = QStringLiteral("its unfinished change also involves other database files");
        if (problem.isEmpty())
            problem = copyFile(leftover, copy + leftover.mid(absolutePath.size()));
        if (!problem.isEmpty())
            throw DataError::unusableLeftover(path, leftover, problem);
    }
    return DatabaseFile(QFile::encodeName(copy), SQLITE_OPEN_READWRITE, std::move(folder));
}
