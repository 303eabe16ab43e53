/*
 * Reads each country's region from the importer's region table. It also orders the region names
 * for display, putting the known regions in a fixed order ahead of any others.
 */
#include "core/data/RegionReader.h"

#include "core/data/DataError.h"
#include "core/data/Database.h"

#include <QSet>

#include <algorithm>

QString RegionReader::createStatement()
{
    using namespace RegionSchema;
    // Id is the INTEGER PRIMARY KEY, so each country has at most one region.
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 TEXT NOT NULL)").arg(Table, Id, Region);
}

const QStringList &RegionReader::knownNames()
{
    // Built once on the first call. Its order is the order in which names lists the known regions.
    static const QStringList names{QStringLiteral("Africa"),
                                   QStringLiteral("Antarctica"),
                                   QStringLiteral("Australia and Oceania"),
                                   QStringLiteral("Central America and the Caribbean"),
                                   QStringLiteral("Central Asia"),
                                   QStringLiteral("East and Southeast Asia"),
                                   QStringLiteral("Europe"),
                                   QStringLiteral("Middle East"),
                                   QStringLiteral("North America"),
                                   QStringLiteral("South America"),
                                   QStringLiteral("South Asia"),
                                   QStringLiteral("Oceans"),
                                   QStringLiteral("World")};
    return names;
}

QHash<qint32, QString> RegionReader::byId(Database &db)
{
    QHash<qint32, QString> regions;
    // A database without the table yields an empty map; any other database error is rethrown.
    try {
        using namespace RegionSchema;
        Recordset rs = db.openRecordset(QStringLiteral("select %1, %2 from %3").arg(Id, Region, Table));
        // Column positions are looked up once before the loop rather than for each row.
        const int id = rs.fieldIndex(Id);
        const int region = rs.fieldIndex(Region);
        for (; !rs.eof(); rs.moveNext()) {
            // Regions that are blank or only whitespace trim to empty, so those countries get no
            // entry.
            const QString name = rs.fieldValue(region).toString().trimmed();
            // The Id is read as a 64-bit integer and narrowed to qint32. A repeated Id keeps the
            // later row's region.
            if (!name.isEmpty())
                regions.insert(qint32(rs.fieldValue(id).toLongLong()), name);
        }
    } catch (const AppError &error) {
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
    return regions;
}

QHash<qint32, QString> RegionReader::byId(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    QHash<qint32, QString> regions = byId(db);
    db.close();
    return regions;
}

QStringList RegionReader::names(const QHash<qint32, QString> &regions)
{
    // Duplicates collapse here, so each region appears once however many countries share it.
    const QSet<QString> present(regions.cbegin(), regions.cend());
    QStringList names;
    // Known regions come first, in knownNames order, and only if some country has them. For
    // Europe, Africa and Arctic the result is Africa, Europe, Arctic.
    for (const QString &known : knownNames())
        if (present.contains(known))
            names << known;
    QStringList others;
    for (const QString &name : present)
        if (!knownNames().contains(name))
            others << name;
    // Unknown names sort by QString comparison, which goes by UTF-16 code unit, so upper-case
    // names come before lower-case ones.
    std::sort(others.begin(), others.end());
    return names + others;
}
