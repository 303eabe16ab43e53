/*
 * Maps country Ids to region names from the importer's region table and orders those names for
 * display. The Factbook's regions come first in their fixed order, followed by any other names
 * sorted. The English names are marked for translation under the "RegionName" context, which lets
 * shownName translate a stored name and leave an unknown one as it is.
 */
#include "core/data/readers/RegionReader.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

QString RegionReader::createStatement()
{
    using namespace RegionSchema;
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 TEXT NOT NULL)").arg(Table, Id, Region);
}

namespace {

// The Factbook's regions in its own order; the data keep these English
// names, the interface shows them translated.
const char *const KnownRegions[] = {QT_TRANSLATE_NOOP("RegionName", "Africa"),
                                    QT_TRANSLATE_NOOP("RegionName", "Antarctica"),
                                    QT_TRANSLATE_NOOP("RegionName", "Australia and Oceania"),
                                    QT_TRANSLATE_NOOP("RegionName", "Central America and the Caribbean"),
                                    QT_TRANSLATE_NOOP("RegionName", "Central Asia"),
                                    QT_TRANSLATE_NOOP("RegionName", "East and Southeast Asia"),
                                    QT_TRANSLATE_NOOP("RegionName", "Europe"),
                                    QT_TRANSLATE_NOOP("RegionName", "Middle East"),
                                    QT_TRANSLATE_NOOP("RegionName", "North America"),
                                    QT_TRANSLATE_NOOP("RegionName", "South America"),
                                    QT_TRANSLATE_NOOP("RegionName", "South Asia"),
                                    QT_TRANSLATE_NOOP("RegionName", "Oceans"),
                                    QT_TRANSLATE_NOOP("RegionName", "World")};

} // namespace

const QStringList &RegionReader::knownNames()
{
    // Built on the first call from the marked names; the function-local static then keeps the same
    // list for the life of the process.
    static const QStringList names = [] {
        QStringList all;
        for (const char *name : KnownRegions)
            all << QString::fromLatin1(name);
        return all;
    }();
    return names;
}

QString RegionReader::shownName(const QString &region)
{
    // The comparison is exact, letter case included: "europe" is not a known region and is shown
    // as stored.
    for (const char *name : KnownRegions)
        if (region == QLatin1String(name))
            return QCoreApplication::translate("RegionName", name);
    return region;
}

QHash<qint32, QString> RegionReader::byId(Database &db)
{
    QHash<qint32, QString> regions;
    try {
        using namespace RegionSchema;
        Recordset rs = db.openRecordset(QStringLiteral("select %1, %2 from %3").arg(Id, Region, Table));
        const int id = rs.fieldIndex(Id);
        const int region = rs.fieldIndex(Region);
        for (; !rs.eof(); rs.moveNext()) {
            // Names are trimmed and blank ones are dropped, so a country without a region is left
            // out of the map rather than mapped to empty text.
            const QString name = rs.fieldValue(region).toString().trimmed();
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
    // The set removes duplicates, since many countries share one region.
    const QSet<QString> present(regions.cbegin(), regions.cend());
    QStringList names;
    for (const QString &known : knownNames())
        if (present.contains(known))
            names << known;
    QStringList others;
    // Names outside the known list are sorted with QString's operator<, which compares code units,
    // so letter case matters: "Zeta" comes before "alpha".
    for (const QString &name : present)
        if (!knownNames().contains(name))
            others << name;
    std::sort(others.begin(), others.end());
    return names + others;
}
