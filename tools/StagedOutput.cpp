/*
 * Builds a set of output entries in a temporary staging folder inside the output folder, and
 * commit() then swaps them in. Callers build each entry at stagedPath(name) and then call commit()
 * with the names. commit() first moves each existing target aside into the staging folder, then
 * moves the staged entry into its place, and on any failure undoes the steps already taken in
 * reverse order. The staging folder, together with the displaced old entries, is removed when the
 * object is destroyed.
 */
#include "tools/StagedOutput.h"

#include "tools/ImportError.h"
#include "tools/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

namespace {

bool exists(const QString &path)
{
    // The symlink check also catches a dangling link, which QFileInfo::exists reports as missing
    // because it follows links.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// rename(2) replaces nothing here: every target was moved aside first.
int move(const QString &from, const QString &to)
{
    // Returns 0 on success or the errno of the failure, so the caller can say why.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

} // namespace

StagedOutput::StagedOutput(const QString &outputFolder) : m_output(QDir(outputFolder).absolutePath())
{
    if (!QFileInfo(m_output).isDir()) {
        if (exists(m_output))
            throw ImportError(QStringLiteral("Output folder cannot be created: %1: a file of that name is in the way")
                                  .arg(m_output));
        // Cleared so that a failure which sets no errno is not reported with a stale one.
        errno = 0;
        if (!QDir().mkpath(m_output))
            throw ImportError(QStringLiteral("Output folder cannot be created: %1: %2")
                                  .arg(m_output, errno != 0 ? RegularFile::lastErrorText(errno)
                                                            : QStringLiteral("no permission or no space")));
    }
    // In the output folder itself, so that the final moves are renames on one file system.
    m_staging = std::make_unique<QTemporaryDir>(QDir(m_output).filePath(QStringLiteral(".kartavia-import-XXXXXX")));
    if (!m_staging->isValid())
        throw ImportError(QStringLiteral("%1: a staging folder cannot be created: %2")
                              .arg(m_output, m_staging->errorString()));
}

StagedOutput::~StagedOutput() = default;

QString StagedOutput::stagedPath(const QString &name) const
{
    return QDir(m_staging->path()).filePath(name);
}

void StagedOutput::commit(const QStringList &names)
{
    const QDir output(m_output);
    // The old entries are parked inside the staging folder, so they go away with it.
    const QString aside = stagedPath(QStringLiteral(".previous"));
    if (!QDir().mkpath(aside))
        throw ImportError(QStringLiteral("%1: cannot be created in the staging folder").arg(aside));

    // Records, for each name, what was done, so that rollBack undoes exactly those moves.
    struct Step
    {
        QString name;
        bool movedAside = false;
        bool placed = false;
    };
    QList<Step> done;
    // Undoes in reverse order: a placed entry goes back to staging, then the old entry returns to
    // the output folder; failures while undoing are ignored.
    const auto rollBack = [&] {
        for (auto step = done.crbegin(); step != done.crend(); ++step) {
            if (step->placed)
                move(output.filePath(step->name), stagedPath(step->name));
            if (step->movedAside)
                move(QDir(aside).filePath(step->name), output.filePath(step->name));
        }
    };

    for (const QString &name : names) {
        Step step{name};
        const QString target = output.filePath(name);
        // A target that does not exist has nothing to move aside.
        if (exists(target)) {
            if (const int error = move(target, QDir(aside).filePath(name))) {
                rollBack();
                throw ImportError(QStringLiteral("%1: cannot be replaced: %2")
                                      .arg(target, RegularFile::lastErrorText(error)));
            }
            step.movedAside = true;
        }
        // Recorded before the staged entry is moved in, so that a failed move still restores the
        // old entry that was set aside.
        done << step;
        // A name that was not staged leaves its old entry only aside, which removes it from the
        // output folder.
        if (exists(stagedPath(name))) {
            if (const int error = move(stagedPath(name), target)) {
                rollBack();
                throw ImportError(QStringLiteral("%1: cannot be moved into place: %2")
                                      .arg(target, RegularFile::lastErrorText(error)));
            }
            done.last().placed = true;
        }
    }
    // The old set goes with the staging folder.
}
