#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

// Decides how the engine opens a database file so that nothing is ever
// written beside it. A file with no leftovers is opened read-only in place.
// A file in write-ahead-log mode, or one beside which a stopped writer left
// a log, shared-memory or journal file, would make the engine write there
// even on a read-only connection; such a file is copied, with its log or
// journal, into a private folder outside, where the engine may finish the
// writer's work and show the committed data.
class DatabaseFile
{
public:
    // Throws AppError saying, in words a user can act on, what is wrong
    // with the file at path.
    static DatabaseFile prepare(const QString &path);

    DatabaseFile(DatabaseFile &&) noexcept;
    DatabaseFile &operator=(DatabaseFile &&) noexcept;
    ~DatabaseFile();

    // A Jet file, read by its own reader at absolutePath(); the engine name
    // and flags are then unused.
    bool isJet() const { return m_jet; }
    const QString &absolutePath() const { return m_absolutePath; }
    // The name and open flags to hand the engine.
    const QByteArray &engineName() const { return m_engineName; }
    int openFlags() const { return m_openFlags; }
    // The private folder of a copy, to keep until the engine is done with it.
    std::unique_ptr<QTemporaryDir> takePrivateFolder();

private:
    DatabaseFile(QByteArray engineName, int openFlags, std::unique_ptr<QTemporaryDir> privateFolder);
    static DatabaseFile jet(QString absolutePath);

    QByteArray m_engineName;
    int m_openFlags;
    std::unique_ptr<QTemporaryDir> m_privateFolder;
    bool m_jet = false;
    QString m_absolutePath;
};
