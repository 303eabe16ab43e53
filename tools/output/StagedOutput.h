#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Builds a set of output entries (files or folders) in a new generation
// folder inside the output folder and swaps it in with one rename, so that
// a reader of the output folder sees either the whole old set or the whole
// new one, even when the import is killed at any instant.
//
// Each entry of the output folder is a link into the link ".kartavia-data",
// which names the current generation folder (".kartavia-generation-*"):
//   kartavia.mdb -> .kartavia-data/kartavia.mdb
//   .kartavia-data -> .kartavia-generation-Ab12Cd
// Only ".kartavia-data" changes from one import to the next. Entries that
// an older importer left as plain files are first copied into the current
// generation and then replaced, one by one, by links to those copies, which
// the reader cannot tell from the files. Without commit() the new
// generation is removed and the output left as it was. Whatever a killed
// import left behind (generations no link names, staging folders, half-made
// links) is removed by the next one.
class StagedOutput
{
public:
    // Creates the output folder when needed and takes the folder's lock;
    // throws ImportError saying why it cannot.
    explicit StagedOutput(const QString &outputFolder);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    // Where to build the entry called name.
    QString stagedPath(const QString &name) const;
    // Makes the staged entries of names the output folder's set; an entry
    // of names that was not staged is no longer there afterwards. On a
    // failure ImportError says what failed and why, and the output folder
    // still shows the old set.
    void commit(const QStringList &names);

    // The link that names the current generation.
    static QString dataLinkName();

private:
    void removeLeftovers() const;
    QString currentGeneration() const;
    QString newGeneration() const;
    void pointDataLinkAt(const QString &generation) const;
    void linkEntry(const QString &name, const QString &generation) const;

    QString m_output;
    int m_lock = -1;
    std::unique_ptr<QTemporaryDir> m_staging;
};
