#include "core/query/CountryFinder.h"

#include "core/data/CountryColumns.h"
#include "core/data/CountrySchema.h"
#include "core/data/Database.h"
#include "core/data/PlainText.h"
#include "core/data/Recordset.h"
#include "core/query/SearchText.h"

#include <QLocale>

#include <algorithm>

namespace {

// When several languages share a name ("Германия" is Russian and
// Bulgarian), the one named beside the country is the reader's, or else the
// most widely read.
QList<LocalNameEntry> inReadingOrder(QList<LocalNameEntry> names)
{
    static const QStringList common{"en", "fr", "es", "de", "pt", "ru", "zh",
                                    "ar", "ja", "it", "nl", "pl", "tr", "ko"};
    const QString reader = QLocale::languageToCode(QLocale().language());
    const auto rank = [&reader](const QString &language) {
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (base == reader)
            return qsizetype(-1);
        const qsizetype at = common.indexOf(base);
        return at < 0 ? common.size() : at;
    };
    std::stable_sort(names.begin(), names.end(), [&rank](const LocalNameEntry &a, const LocalNameEntry &b) {
        return rank(a.language) < rank(b.language);
    });
    return names;
}

} // namespace

CountryFinder::CountryFinder(const QList<Names> &countries)
{
    m_prepared.reserve(countries.size());
    for (const Names &names : countries) {
        Prepared prepared{searchText(names.shown), searchText(names.other), {}, inReadingOrder(names.local)};
        QStringList local;
        local.reserve(names.local.size());
        for (const LocalNameEntry &entry : std::as_const(prepared.localNames))
            local.append(searchText(entry.name));
        // One text per country: one scan finds a name in any language.
        prepared.local = local.join(QLatin1Char('\n'));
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
        if (!names.shown.contains(wanted) && !names.other.contains(wanted) && !names.local.contains(wanted))
            continue;
        if (wanted.isEmpty() || startsAWord(names.shown, wanted) || startsAWord(names.other, wanted)
            || startsAWord(names.local, wanted))
            found.append(i);
        else
            inside.append(i);
    }
    return found + inside;
}

std::optional<CountryFinder::LocalMatch> CountryFinder::localMatch(qsizetype position, const QString &typed) const
{
    const QString wanted = searchText(typed.trimmed());
    if (wanted.isEmpty() || position < 0 || position >= m_prepared.size())
        return std::nullopt;
    const Prepared &names = m_prepared.at(position);
    if (names.shown.contains(wanted) || names.other.contains(wanted))
        return std::nullopt;
    // A name that the text begins a word of comes before one it is only inside.
    std::optional<LocalMatch> inside;
    for (const LocalNameEntry &entry : names.localNames) {
        const QString prepared = searchText(entry.name);
        if (startsAWord(prepared, wanted))
            return LocalMatch{entry.language, entry.name};
        if (!inside && prepared.contains(wanted))
            inside = LocalMatch{entry.language, entry.name};
    }
    return inside;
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
