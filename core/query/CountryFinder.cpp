/*
 * Prepares every country's names once and answers typed searches against them. The constructor
 * turns each name into search text: the shown name first, then the other names, then the names in
 * other languages, each kept once. It also records how many of those names are the country's own
 * and the country's region texts. find ranks each country by its best matching name, then appends
 * region members that no name matched; named, inRegion and localMatch reuse the same prepared
 * texts. readLongNames and readSovereignIds each open the database and read the country table
 * once, keyed by Id text.
 */
#include "core/query/CountryFinder.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/data/readers/CountryColumns.h"
#include "core/data/readers/RegionReader.h"
#include "core/query/SearchText.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

CountryFinder::CountryFinder(const QList<Names> &countries, const QStringList &regions)
{
    m_prepared.reserve(countries.size());
    for (const Names &names : countries) {
        Prepared prepared;
        prepared.shown = searchText(names.shown);
        prepared.sovereign = names.sovereign;
        prepared.names.append(prepared.shown);
        // Pieces are split on "; ", the separator readLongNames writes; empty pieces are dropped.
        for (const QString &name : names.other.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            // A long name that only repeats the shown one need not be scanned twice.
            const QString text = searchText(name.trimmed());
            if (!text.isEmpty() && !prepared.names.contains(text))
                prepared.names.append(text);
        }
        // named and localMatch look only at this prefix of names, so the names in other languages
        // must be appended after it is counted.
        prepared.ownNames = prepared.names.size();
        prepared.localNames = names.local;
        for (const LocalNameEntry &entry : names.local) {
            const QString text = searchText(entry.name);
            if (!text.isEmpty() && !prepared.names.contains(text))
                prepared.names.append(text);
        }
        // The region is taken by the country's position; QStringList::value gives empty text past
        // the end, so a short or absent regions list leaves the region empty, and inRegion never
        // matches empty text.
        prepared.region = searchText(regions.value(m_prepared.size()));
        prepared.regionShown = searchText(RegionReader::shownName(regions.value(m_prepared.size())));
        m_prepared.append(std::move(prepared));
    }
}

namespace {

// Whether wanted begins a word of text ("st" in "st lucia", not in "estonia").
bool startsAWord(const QString &text, const QString &wanted)
{
    // Every occurrence is tried, from one past the previous start. For "st" in "estonia" the only
    // hit is at 1 after 'e', so the answer is false.
    for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1)) {
        if (at == 0 || !text.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

std::optional<CountryFinder::Match> CountryFinder::matchOf(const Prepared &country, const QString &wanted)
{
    std::optional<Match> best;
    for (const QString &name : country.names) {
        if (!name.contains(wanted))
            continue;
        // For wanted "st": "st" gives 0, "st lucia" gives 1, "saint st" gives 2, "estonia" gives
        // 3.
        const int kind = name == wanted ? 0 : name.startsWith(wanted) ? 1 : startsAWord(name, wanted) ? 2 : 3;
        const Match match{kind, name.size()};
        // Match orders by kind, then by length, so a country keeps its closest kind and, within
        // that kind, its shortest matching name.
        if (!best || match < *best)
            best = match;
    }
    return best;
}

QList<qsizetype> CountryFinder::find(const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    QList<qsizetype> found;
    // Empty text skips matching and the region lookup altogether.
    if (wanted.isEmpty()) {
        for (qsizetype i = 0; i < m_prepared.size(); ++i)
            found.append(i);
        return found;
    }
    struct Candidate
    {
        Match match;
        qsizetype position;
    };
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < m_prepared.size(); ++i)
        if (const std::optional<Match> match = matchOf(m_prepared.at(i), wanted))
            candidates.append({*match, i});
    // Stable sort, so candidates equal on every key keep list order.
    std::stable_sort(candidates.begin(), candidates.end(), [this](const Candidate &a, const Candidate &b) {
        const Prepared &one = m_prepared.at(a.position);
        const Prepared &other = m_prepared.at(b.position);
        if (a.match.kind != b.match.kind)
            return a.match.kind < b.match.kind;
        // Returning the first one's flag puts the sovereign country ahead.
        if (one.sovereign != other.sovereign)
            return one.sovereign;
        if (a.match.length != b.match.length)
            return a.match.length < b.match.length;
        return one.shown < other.shown;
    });
    found.reserve(candidates.size());
    for (const Candidate &candidate : std::as_const(candidates))
        found.append(candidate.position);
    // Region members already found by name are not listed twice; the others follow in list order.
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
    // The prefix is compared after searchText, the same form the region texts were prepared in.
    if (region.startsWith(allOf))
        region = region.mid(allOf.size()).trimmed();
    QList<qsizetype> members;
    if (region.isEmpty())
        return members;
    for (qsizetype i = 0; i < m_prepared.size(); ++i)
        if (m_prepared.at(i).region == region || m_prepared.at(i).regionShown == region)
            members.append(i);
    return members;
}

std::optional<qsizetype> CountryFinder::named(const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    if (wanted.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < m_prepared.size(); ++i)
        if (m_prepared.at(i).names.mid(0, m_prepared.at(i).ownNames).contains(wanted))
            return i;
    return std::nullopt;
}

std::optional<CountryFinder::LocalMatch> CountryFinder::localMatch(qsizetype position, const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    if (wanted.isEmpty() || position < 0 || position >= m_prepared.size())
        return std::nullopt;
    const Prepared &country = m_prepared.at(position);
    // When any own name contains the text, that name already explains the match, so no
    // other-language name is offered.
    for (qsizetype i = 0; i < country.ownNames; ++i) {
        if (country.names.at(i).contains(wanted))
            return std::nullopt;
    }
    // The reader's language first, then the most widely read.
    static const QStringList common{"en", "fr", "es", "de", "pt", "ru", "zh", "ar", "ja", "it"};
    const QString reader = QLocale::languageToCode(QLocale().language());
    std::optional<LocalMatch> best;
    qsizetype bestRank = 0;
    for (const LocalNameEntry &entry : country.localNames) {
        if (!searchText(entry.name).contains(wanted))
            continue;
        const QString base = entry.language.section(QLatin1Char('_'), 0, 0);
        // The reader's language ranks -1, a common language ranks by its index (0 to 9), and any
        // other ranks 10. For example, with reader "de", entry "de_AT" (-1) beats "fr" (1). The
        // strict comparison keeps the first entry among equal ranks.
        const qsizetype rank =
                base == reader ? -1 : (common.contains(base) ? common.indexOf(base) : common.size());
        if (!best || rank < bestRank) {
            best = LocalMatch{entry.language, entry.name};
            bestRank = rank;
        }
    }
    return best;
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
            // Joined with "; " so that the constructor's split reads them back as separate names.
            if (!more.isEmpty())
                name += QStringLiteral("; ") + more;
        }
        names.insert(rs.fieldValue(CountrySchema::Id).toString(), name);
        rs.moveNext();
    }
    return names;
}

QSet<QString> readSovereignIds(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    QSet<QString> ids;
    // Without the entity-kind column, no country is marked sovereign.
    if (!countryTableHasColumn(db, CountrySchema::EntityKind))
        return ids;
    Recordset rs =
            db.openRecordset(QStringLiteral("select %1, %2 from %3")
                                     .arg(CountrySchema::Id, CountrySchema::EntityKind, CountrySchema::Table));
    while (!rs.eof()) {
        if (columnText(rs, CountrySchema::EntityKind) == EntityKindName::Sovereign)
            ids.insert(rs.fieldValue(CountrySchema::Id).toString());
        rs.moveNext();
    }
    return ids;
}
