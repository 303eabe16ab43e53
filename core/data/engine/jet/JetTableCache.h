#pragma once

#include "core/data/engine/jet/JetTable.h"
#include "core/errors/AppError.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Tables of Jet files, each kept as the image of a one-table SQLite database,
// so that the list load and every page build after the first run no helper.
// An entry is known by the file's path, size and modification time and by
// the table's name; a file that changes gets new entries.
class JetTableCache
{
public:
    using Loader = std::function<std::optional<JetTable>(const QString &path, const QString &table)>;
    // An image in SQLite's serialized form; null when the file has no such table.
    using Image = std::shared_ptr<const QByteArray>;

    explicit JetTableCache(Loader loader, int capacity = 8);

    // The table named table of the Jet file at path, loaded when no entry
    // holds it. The image's table carries the name as the caller spelled it.
    // A file that the reader found damaged is remembered as such until it
    // changes: its error comes back at once instead of a reader run each
    // time (a file that makes the reader loop would cost seconds at every
    // list load and page). Other errors pass through and are not kept.
    Image image(const QString &path, const QString &table);

private:
    struct Entry
    {
        QString key;
        Image image;
        std::optional<AppError> failure;
    };

    Loader m_loader;
    int m_capacity;
    QMutex m_mutex;
    QList<Entry> m_entries; // most recently used last
};

// The image of a one-table database that holds table under the name name,
// its columns declared with the type names that give their DAO codes back.
QByteArray jetTableImage(const JetTable &table, const QString &name);
