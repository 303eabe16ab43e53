/*
 * Adds the region and year tables to a database in one TableSession. Each table is created by its
 * reader's own statement and filled through a prepared insert, regions as id and name and years as
 * id, column, year and value, and both are committed together at the end.
 */
#include "tools/output/FactTablesWriter.h"

#include "core/data/engine/SqliteStatement.h"
#include "core/data/readers/RegionReader.h"
#include "core/data/readers/YearReader.h"
#include "tools/output/TableSession.h"

#include <sqlite3.h>

void FactTablesWriter::write(const QString &databasePath, const QHash<qint32, QString> &regions,
                             const QList<StoredYear> &years)
{
    TableSession session(databasePath, QStringLiteral("regions and years"));
    session.exec(RegionReader::createStatement());
    {
        const Sqlite::Statement insert =
                session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(RegionSchema::Table));
        // Rows go in the hash's iteration order, which QHash leaves unspecified.
        for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
            Sqlite::bind(insert.get(), 1, qint64(it.key()));
            Sqlite::bind(insert.get(), 2, it.value());
            session.step(insert.get());
        }
    }
    session.exec(YearReader::createStatement());
    {
        const Sqlite::Statement insert =
                session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(YearSchema::Table));
        for (const StoredYear &year : years) {
            Sqlite::bind(insert.get(), 1, qint64(year.id));
            Sqlite::bind(insert.get(), 2, year.column);
            Sqlite::bind(insert.get(), 3, qint64(year.year));
            Sqlite::bind(insert.get(), 4, year.value);
            session.step(insert.get());
        }
    }
    session.commit();
}
