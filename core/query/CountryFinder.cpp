#include "core/query/CountryFinder.h"

#include "core/data/CountryColumns.h"
#include "core/data/CountrySchema.h"
#include "core/data/Database.h"
#include "core/data/PlainText.h"
#include "core/data/Recordset.h"
#include "core/query/SearchText.h"

#include <QSet>

CountryFinder::CountryFinder(const QList<Names> &countries, const QStringList &regions)
{
    m_prepared.reserve(countries.size());
    for (qsizetype i = 0; i < countries.size(); ++i) {
        const Names &names = countries.at(i);
        Prepared prepared{searchText(names.shown), searchText(names.other), searchText(regions.value(i))};
        // A long name that only repeats the shown one need not be scanned twice.
        if (prepared.other == prepared.shown)
            prepared.other.clear();
        m_prepared.append(std::move(prepared));
    }
}

namespace {

// Whether wanted begins a word of text ("st" in "st lucia", not in "estonia").
bool startsAWord(const QString &text, const QString &wanted)
{
    for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1)) {
        if (at == 0 || !text.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

QList<qsizetype> CountryFinder::find(const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    QList<qsizetype> found;
    QList<qsizetype> inside; // the typed text only inside a word: after the others
    for (qsizetype i = 0; i < m_prepared.size(); ++i) {
        const Prepared &names = m_prepared.at(i);
        if (!names.shown.contains(wanted) && !names.other.contains(wanted))
            continue;
        if (wanted.isEmpty() || startsAWord(names.shown, wanted) || startsAWord(names.other, wanted))
            found.append(i);
        else
            inside.append(i);
    }
    found += inside;
    const QSet<qsizetype> byName(found.cbegin(), found.cend());
    for (qsizetype i : inRegion(typed))
        if (!byName.contains(i))
            found.append(i);
    return found;
}

QList<qsizetype> CountryFinder::inRegion(const QString &typed) const
{
    // "all of" before a region's name reads the same.
    QString region = searchText(typed.trimmed());
    const QString allOf = QStringLiteral("all of ");
    if (region.startsWith(allOf))
        region = region.mid(allOf.size()).trimmed();
    QList<qsizetype> members;
    if (region.isEmpty())
        return members;
    for (qsizetype i = 0; i < m_prepared.size(); ++i)
        if (m_prepared.at(i).region == region)
            members.append(i);
    return members;
}

std::optional<qsizetype> CountryFinder::named(const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    if (wanted.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < m_prepared.size(); ++i) {
        const Prepared &names = m_prepared.at(i);
        if (names.shown == wanted)
            return i;
        // The other names are kept as one text, "; " between them.
        const QStringList others = names.other.split(QStringLiteral("; "));
        if (others.contains(wanted))
            return i;
    }
    return std::nullopt;
}

QHash<QString, QString> readLongNames(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    // The importer also stores every further name ("USA", "Burma", "St Lucia").
    const bool otherNames = countryTableHasColumn(db, CountrySchema::OtherNames);
    Recordset rs = db.openRecordset(
            otherNames ? QStringLiteral("select %1, %2, %3 from %4")
                                 .arg(CountrySchema::Id, CountrySchema::LongName, CountrySchema::OtherNames,
                                      CountrySchema::Table)
                       : QStringLiteral("select %1, %2 from %3")
                                 .arg(CountrySchema::Id, CountrySchema::LongName, CountrySchema::Table));
    QHash<QString, QString> names;
    while (!rs.eof()) {
        QString name = columnText(rs, CountrySchema::LongName);
        if (otherNames) {
            const QString more = columnText(rs, CountrySchema::OtherNames);
            if (!more.isEmpty())
                name += QStringLiteral("; ") + more;
        }
        names.insert(rs.fieldValue(CountrySchema::Id).toString(), name);
        rs.moveNext();
    }
    return names;
}
