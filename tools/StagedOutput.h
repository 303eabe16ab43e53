#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Builds a set of output entries (files or folders) in a staging folder
// inside the output folder and moves them into place together, so that the
// output folder holds either the whole old set or the whole new one.
// Without commit() the staging folder is removed and the output left as it was.
class StagedOutput
{
public:
    // Creates the output folder when needed; throws ImportError saying why it cannot.
    explicit StagedOutput(const QString &outputFolder);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    // Where to build the entry called name.
    QString stagedPath(const QString &name) const;
    // Replaces each entry of names in the output folder by its staged form;
    // an entry that was not staged is removed. On a failure the entries
    // already moved are put back and ImportError says what failed and why.
    void commit(const QStringList &names);

private:
    QString m_output;
    std::unique_ptr<QTemporaryDir> m_staging;
};
