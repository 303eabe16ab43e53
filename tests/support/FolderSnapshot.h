/*
 * Records each entry of a folder, keyed by name, as a line holding its modification time,
 * metadata-change time and size, plus a SHA-256 of the bytes for readable regular files. Two
 * snapshots compare equal only when every entry's line matches. ageFiles can be called before
 * taking a snapshot, so that a later write changes the times visibly.
 */
#pragma once

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

// Every entry of a folder with its bytes' hash and its times, to show that
// a run left the folder exactly as it was.
class FolderSnapshot
{
public:
    explicit FolderSnapshot(const QString &folder)
    {
        const QDir dir(folder);
        const auto entries = dir.entryInfoList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : entries) {
            // Times are kept in UTC with milliseconds, so changes within the same second can still
            // show where the file system records them.
            QString line = QStringLiteral("%1 %2 %3")
                                   .arg(info.lastModified().toUTC().toString(Qt::ISODateWithMs),
                                        info.metadataChangeTime().toUTC().toString(Qt::ISODateWithMs))
                                   .arg(info.size());
            // Folders and symbolic links get no hash, and a file that cannot be opened keeps its
            // line without one.
            if (info.isFile() && !info.isSymLink()) {
                QFile file(info.filePath());
                if (file.open(QIODevice::ReadOnly))
                    line += QLatin1Char(' ')
                            + QString::fromLatin1(
                                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
            }
            m_entries.insert(info.fileName(), line);
        }
    }

    QStringList names() const { return m_entries.keys(); }
    bool operator==(const FolderSnapshot &other) const { return m_entries == other.m_entries; }
    // The entries that differ, for a failure message.
    QString differenceTo(const FolderSnapshot &other) const
    {
        QStringList lines;
        // Names from both sides are checked; a name missing on one side reads as an empty line
        // there, so it counts as different.
        for (const QString &name : m_entries.keys() + other.m_entries.keys()) {
            if (m_entries.value(name) != other.m_entries.value(name) && !lines.contains(name))
                lines.append(name);
        }
        return lines.join(QLatin1String(", "));
    }

    // Gives every file in folder the same old times, so that a write shows.
    static bool ageFiles(const QString &folder)
    {
        // Three days before now, so any write made afterwards gives a newer modification time.
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(old, QFileDevice::FileModificationTime)
                || !file.setFileTime(old, QFileDevice::FileAccessTime))
                return false;
        }
        return true;
    }

private:
    QMap<QString, QString> m_entries;
};
