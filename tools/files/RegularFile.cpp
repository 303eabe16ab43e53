/*
 * Reads and writes whole files over POSIX descriptors, throwing an ImportError that names the path
 * on any failure. read opens the path, checks the opened descriptor's type and size, then reads to
 * end of file into a buffer grown at most to one byte past the limit. write creates a new file,
 * writes in a loop, syncs and checks the close; copy chains the two.
 */
#include "tools/files/RegularFile.h"

#include "tools/files/ImportError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every path; close() itself is checked where it matters.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over, so the destructor does not close it again after the explicit,
    // checked close.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket");
    return QStringLiteral("it is not a regular file");
}

[[noreturn]] void failRead(const QString &path, const QString &why)
{
    throw ImportError(QStringLiteral("%1: cannot be read: %2").arg(path, why));
}

[[noreturn]] void failWrite(const QString &path, int error)
{
    throw ImportError(QStringLiteral("%1: cannot be written: %2").arg(path, RegularFile::lastErrorText(error)));
}

} // namespace

QString RegularFile::lastErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray RegularFile::read(const QString &path, qint64 limit)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        failRead(path, lastErrorText(errno));
    struct stat info = {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the path
    // names later.
    if (::fstat(fd.get(), &info) != 0)
        failRead(path, lastErrorText(errno));
    if (!S_ISREG(info.st_mode))
        failRead(path, kindOf(info.st_mode));
    if (info.st_size > limit)
        failRead(path, QStringLiteral("it is larger than %1 bytes").arg(limit));

    // The size is only a hint: the file may grow while it is read.
    QByteArray bytes;
    // One spare byte lets an unchanged file end on a zero-byte read without growing: a 60-byte
    // file gets 61 bytes, reads 60, then reads 0.
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit)
                failRead(path, QStringLiteral("it is larger than %1 bytes").arg(limit));
            // With limit 100 and a 60-byte file that keeps growing, the 61 filled bytes grow to
            // min(101, 122) = 101; filling those too fails, since 101 exceeds the limit.
            bytes.resize(std::min<qint64>(limit + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failRead(path, lastErrorText(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        failRead(path, QStringLiteral("it is larger than %1 bytes").arg(limit));
    bytes.truncate(filled);
    return bytes;
}

void RegularFile::write(const QString &path, const QByteArray &bytes)
{
    // O_CREAT with O_EXCL refuses any existing entry at the path, a symbolic link included, so
    // nothing already there is overwritten; 0644 is further narrowed by the umask.
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                         0644));
    if (fd.get() < 0)
        failWrite(path, errno);
    qsizetype written = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped and repeats
    // calls broken by a signal.
    while (written < bytes.size()) {
        const ssize_t put =
                ::write(fd.get(), bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failWrite(path, errno);
        }
        written += put;
    }
    // A full disk may only show when the data reach it.
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        failWrite(path, errno);
    if (::close(fd.release()) != 0)
        failWrite(path, errno);
}

void RegularFile::copy(const QString &source, const QString &target, qint64 limit)
{
    write(target, read(source, limit));
}
