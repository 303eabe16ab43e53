/*
 * Matches typed text against country names by substring, after both sides pass through searchText.
 * The constructor prepares every shown and long name once. find then scans those prepared pairs
 * and returns positions in the order of the list given to the constructor. readLongNames
 * separately maps each Id, as text, to its long name.
 */
#include "core/CountryFinder.h"

#include "core/CountrySchema.h"
#include "core/Database.h"
#include "core/PlainText.h"
#include "core/Recordset.h"
#include "core/SearchText.h"

CountryFinder::CountryFinder(const QList<Names> &countries)
{
    m_prepared.reserve(countries.size());
    for (const Names &names : countries) {
        Prepared prepared{searchText(names.shown), searchText(names.other)};
        // A long name that only repeats the shown one need not be scanned twice.
        if (prepared.other == prepared.shown)
            prepared.other.clear();
        m_prepared.append(std::move(prepared));
    }
}

QList<qsizetype> CountryFinder::find(const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    QList<qsizetype> found;
    for (qsizetype i = 0; i < m_prepared.size(); ++i) {
        const Prepared &names = m_prepared.at(i);
        // A match on either name adds the index once, and indexes come out ascending.
        if (names.shown.contains(wanted) || names.other.contains(wanted))
            found.append(i);
    }
    return found;
}

QHash<QString, QString> readLongNames(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    Recordset rs = db.openRecordset(QStringLiteral("select %1, %2 from %3")
                                            .arg(CountrySchema::Id, CountrySchema::LongName, CountrySchema::Table));
    QHash<QString, QString> names;
    while (!rs.eof()) {
        // A repeated Id keeps the last row's name.
        names.insert(rs.fieldValue(CountrySchema::Id).toString(), columnText(rs, CountrySchema::LongName));
        rs.moveNext();
    }
    return names;
}
