#include "tools/output/StagedOutput.h"

#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString DataLink = QStringLiteral(".kartavia-data");
const QString GenerationPrefix = QStringLiteral(".kartavia-generation-");
// Links are made under this name and then renamed into place.
const QString NewLink = QStringLiteral(".kartavia-link.new");
// Staging folders of earlier versions of the importer.
const QString OldStagingPrefix = QStringLiteral(".kartavia-import-");

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

bool entryExists(const QString &path)
{
    struct stat status;
    return ::lstat(local(path).constData(), &status) == 0;
}

bool isRealFolder(const QString &path)
{
    struct stat status;
    return ::lstat(local(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The text of the link at path, empty when it is no link.
QString linkText(const QString &path)
{
    char buffer[4096];
    const ssize_t size = ::readlink(local(path).constData(), buffer, sizeof buffer);
    return size > 0 && size < ssize_t(sizeof buffer) ? QFile::decodeName(QByteArray(buffer, size)) : QString();
}

QString entryLinkText(const QString &name)
{
    return DataLink + QLatin1Char('/') + name;
}

[[noreturn]] void failed(const QString &path, const QString &what, int error)
{
    throw ImportError(QStringLiteral("%1: %2: %3").arg(path, what, RegularFile::lastErrorText(error)));
}

void removeEntry(const QString &path)
{
    if (isRealFolder(path))
        QDir(path).removeRecursively(); // links inside are removed, not followed
    else
        ::unlink(local(path).constData());
}

// Copies what path shows (through links) to target, giving files that can
// be shared a second name instead of a copy.
void copyTree(const QString &path, const QString &target)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        if (::mkdir(local(target).constData(), 0777) != 0)
            failed(target, QStringLiteral("cannot be created"), errno);
        const QDir folder(path);
        for (const QString &name :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            copyTree(folder.filePath(name), QDir(target).filePath(name));
        return;
    }
    const QString source = info.isSymLink() ? info.canonicalFilePath() : path;
    if (::link(local(source).constData(), local(target).constData()) == 0)
        return;
    RegularFile::copy(path, target);
}

// Makes the directory entries at folder last through a crash of the machine.
void syncFolder(const QString &folder)
{
    const int fd = ::open(local(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

StagedOutput::StagedOutput(const QString &outputFolder) : m_output(QDir(outputFolder).absolutePath())
{
    if (!QFileInfo(m_output).isDir()) {
        if (entryExists(m_output))
            throw ImportError(
                    QStringLiteral("Output folder cannot be created: %1: a file of that name is in the way")
                            .arg(m_output));
        errno = 0;
        if (!QDir().mkpath(m_output))
            throw ImportError(QStringLiteral("Output folder cannot be created: %1: %2")
                                      .arg(m_output,
                                           errno != 0 ? RegularFile::lastErrorText(errno)
                                                      : QStringLiteral("no permission or no space")));
    }
    // One import at a time: the next one cleans up what it finds, which
    // must not be another's work in progress.
    m_lock = ::open(local(m_output).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        failed(m_output, QStringLiteral("cannot be opened"), errno);
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(m_lock);
        m_lock = -1;
        if (error == EWOULDBLOCK)
            throw ImportError(QStringLiteral("%1: another import into this folder is running").arg(m_output));
        failed(m_output, QStringLiteral("cannot be locked"), error);
    }
    removeLeftovers();

    // In the output folder itself, so that the swap is a rename on one file system.
    m_staging =
            std::make_unique<QTemporaryDir>(QDir(m_output).filePath(GenerationPrefix + QStringLiteral("XXXXXX")));
    if (!m_staging->isValid())
        throw ImportError(QStringLiteral("%1: a staging folder cannot be created: %2")
                                  .arg(m_output, m_staging->errorString()));
    // Readable as the files in it are: a temporary folder is private at first.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(local(m_staging->path()).constData(), 0777 & ~mask);
}

StagedOutput::~StagedOutput()
{
    m_staging.reset();
    if (m_lock >= 0)
        ::close(m_lock); // releases the lock
}

QString StagedOutput::dataLinkName()
{
    return DataLink;
}

QString StagedOutput::stagedPath(const QString &name) const
{
    return QDir(m_staging->path()).filePath(name);
}

QString StagedOutput::currentGeneration() const
{
    const QString link = QDir(m_output).filePath(DataLink);
    if (!entryExists(link))
        return {};
    const QString text = linkText(link);
    if (text.isEmpty())
        throw ImportError(
                QStringLiteral("%1: is in the way: it is not the link that the importer makes").arg(link));
    if (!text.startsWith(GenerationPrefix) || text.contains(QLatin1Char('/'))
        || !isRealFolder(QDir(m_output).filePath(text)))
        return {};
    return text;
}

void StagedOutput::removeLeftovers() const
{
    const QDir output(m_output);
    const QString current = currentGeneration();
    const QStringList leftovers =
            output.entryList({GenerationPrefix + QLatin1Char('*'), OldStagingPrefix + QLatin1Char('*'), NewLink},
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers) {
        if (name != current)
            removeEntry(output.filePath(name));
    }
}

QString StagedOutput::newGeneration() const
{
    QTemporaryDir generation(QDir(m_output).filePath(GenerationPrefix + QStringLiteral("XXXXXX")));
    if (!generation.isValid())
        throw ImportError(QStringLiteral("%1: a generation folder cannot be created: %2")
                                  .arg(m_output, generation.errorString()));
    generation.setAutoRemove(false);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(local(generation.path()).constData(), 0777 & ~mask);
    return QFileInfo(generation.path()).fileName();
}

// One rename makes the data link name generation: the moment the whole set changes.
void StagedOutput::pointDataLinkAt(const QString &generation) const
{
    const QDir output(m_output);
    const QString made = output.filePath(NewLink);
    ::unlink(local(made).constData());
    if (::symlink(local(generation).constData(), local(made).constData()) != 0)
        failed(made, QStringLiteral("cannot be created"), errno);
    if (std::rename(local(made).constData(), local(output.filePath(DataLink)).constData()) != 0) {
        const int error = errno;
        ::unlink(local(made).constData());
        failed(output.filePath(DataLink), QStringLiteral("cannot be replaced"), error);
    }
}

// Turns the entry name into a link into the data link, showing the same as
// before: its old form is first copied into the current generation.
void StagedOutput::linkEntry(const QString &name, const QString &generation) const
{
    const QDir output(m_output);
    const QString entry = output.filePath(name);
    const QString made = output.filePath(NewLink);
    if (entryExists(entry) && !generation.isEmpty()) {
        // Made under another name and renamed: a copy cut short by a kill
        // must not be taken for a whole one by the next import.
        const QString copy = QDir(output.filePath(generation)).filePath(name);
        if (!entryExists(copy)) {
            const QString partial = copy + QStringLiteral(".partial");
            removeEntry(partial);
            copyTree(entry, partial);
            if (std::rename(local(partial).constData(), local(copy).constData()) != 0)
                failed(copy, QStringLiteral("cannot be made"), errno);
        }
    }
    ::unlink(local(made).constData());
    if (::symlink(local(entryLinkText(name)).constData(), local(made).constData()) != 0)
        failed(made, QStringLiteral("cannot be created"), errno);
    if (!isRealFolder(entry)) {
        if (std::rename(local(made).constData(), local(entry).constData()) != 0) {
            const int error = errno;
            ::unlink(local(made).constData());
            failed(entry, QStringLiteral("cannot be replaced"), error);
        }
        return;
    }
    // A link cannot be renamed over a folder; the two change places in one step.
    if (::renameat2(AT_FDCWD, local(made).constData(), AT_FDCWD, local(entry).constData(), RENAME_EXCHANGE)
        != 0) {
        const int error = errno;
        ::unlink(local(made).constData());
        failed(entry, QStringLiteral("cannot be replaced"), error);
    }
    // The old folder, now under the link's temporary name, goes (what a kill
    // leaves of it, the next import removes).
    removeEntry(made);
}

void StagedOutput::commit(const QStringList &names)
{
    const QDir output(m_output);
    const QString staged = QFileInfo(m_staging->path()).fileName();
    // Every entry that the old or the new set has becomes a link first. A
    // link whose target the current generation lacks shows nothing, as
    // nothing was there before.
    QString current = currentGeneration();
    for (const QString &name : names) {
        const QString entry = output.filePath(name);
        if (linkText(entry) == entryLinkText(name))
            continue;
        const bool old = entryExists(entry);
        if (!old && !entryExists(stagedPath(name)))
            continue;
        if (old && current.isEmpty()) {
            current = newGeneration();
            pointDataLinkAt(current);
        }
        linkEntry(name, old ? current : QString());
    }
    syncFolder(m_staging->path());

    pointDataLinkAt(staged);
    m_staging->setAutoRemove(false);
    syncFolder(m_output);

    // Links to what the new set lacks lead nowhere now; the old generation goes.
    for (const QString &name : names) {
        if (!entryExists(stagedPath(name)) && linkText(output.filePath(name)) == entryLinkText(name))
            ::unlink(local(output.filePath(name)).constData());
    }
    removeLeftovers();
}
