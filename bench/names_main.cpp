/*
 * Measures the Find box and the importer's naming step on the kartavia.mdb in the folder given as
 * the first argument. main reads the country list, long names and local names once, and builds two
 * name lists from them: one with the database's own names only, one with the names in every
 * language. keystrokes times each prefix of each word against a finder over either list. The
 * naming step reads Ids and flag names through SQLite, names every entity into a fresh copy file,
 * and is set against reading the country list. row prints each figure beside its baseline with
 * their ratio.
 */
#include "Timing.h"
#include "core/data/readers/CountryListReader.h"
#include "core/data/readers/LocalNameReader.h"
#include "core/query/CountryFinder.h"
#include "tools/names/LocalNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sqlite3.h>

namespace {

// The milliseconds of each keystroke typing `words` letter by letter, the
// median of `runs` runs of each.
std::vector<double> keystrokes(const CountryFinder &finder, const QStringList &words, int runs)
{
    // Each prefix gives its own sample, so a word yields as many samples as it has letters:
    // "united" gives six, from "u" to "united".
    std::vector<double> samples;
    for (const QString &word : words) {
        for (qsizetype length = 1; length <= word.size(); ++length) {
            const QString typed = word.left(length);
            samples.push_back(medianMs(runs, [&] {
                // The volatile store makes the compiler keep the call and its result, so the timed
                // work is not optimised away.
                volatile qsizetype found = finder.find(typed).size();
                (void)found;
            }));
        }
    }
    return samples;
}

void row(const char *figure, double value, double baseline, const char *goal)
{
    // The ratio prints as 0 when the baseline is not positive, which avoids a division by zero.
    std::printf("%-44s %10.2f ms %10.2f ms %7.2fx  %s\n", figure, value, baseline,
                baseline > 0 ? value / baseline : 0.0, goal);
}

} // namespace

// Find over the names in every stored language, per keystroke, against the
// same search over the database's own names; and the importer's step that
// names every entity in every language, against reading the country list.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder with kartavia.mdb>\n", argv[0]);
        return 2;
    }
    const QString database = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("kartavia.mdb"));
    const CountryListRead list = readCountryList(database);
    const QHash<QString, QString> longNames = readLongNames(database);
    const QHash<QString, QList<LocalNameEntry>> local = readAllLocalNames(database);
    QList<CountryFinder::Names> own;
    QList<CountryFinder::Names> every;
    qsizetype names = 0;
    for (const CountryEntry &entry : list.entries) {
        const QString id = entry.id.toString();
        // Only three members are given here, so the rest keep their defaults and this finder sees
        // no names in other languages.
        own.append({entry.name, longNames.value(id), {}});
        every.append({entry.name, longNames.value(id), false, local.value(id)});
        // This counts only the names in other languages, for the header line printed below.
        names += local.value(id).size();
    }
    // The first Find of a run reads and prepares every name.
    const double firstOpen = medianMs(3, [&] {
        // Unlike `every`, this lambda reads the local names inside the timed body, so the figure
        // includes the database read as well as the preparation.
        const QHash<QString, QList<LocalNameEntry>> read = readAllLocalNames(database);
        QList<CountryFinder::Names> prepared;
        for (const CountryEntry &entry : list.entries)
            prepared.append(
                    {entry.name, longNames.value(entry.id.toString()), false, read.value(entry.id.toString())});
        const CountryFinder finder(prepared);
    });
    const double firstOpenOwn = medianMs(3, [&] {
        const QHash<QString, QString> read = readLongNames(database);
        QList<CountryFinder::Names> prepared;
        for (const CountryEntry &entry : list.entries)
            prepared.append({entry.name, read.value(entry.id.toString()), {}});
        const CountryFinder finder(prepared);
    });
    const CountryFinder ownFinder(own);
    const CountryFinder everyFinder(every);
    const QStringList words{"deutschland", "allemagne", "германия", "ドイツ", "cote d ivoire", "united", "x"};
    const std::vector<double> all = keystrokes(everyFinder, words, 9);
    const std::vector<double> plain = keystrokes(ownFinder, words, 9);
    std::printf("(%lld countries, %lld names in other languages)\n", static_cast<long long>(list.entries.size()),
                static_cast<long long>(names));
    row("Find per keystroke, every language, median", percentile(all, 0.5), percentile(plain, 0.5),
        "baseline: own names only");
    // A percentile of 1.0 is the slowest single keystroke sample.
    row("Find per keystroke, every language, slowest", percentile(all, 1.0), percentile(plain, 1.0),
        "goal < 5 ms");

    row("Find's first opening: every name read, prepared", firstOpen, firstOpenOwn, "baseline: own names only");

    // The importer's naming step: every entity, every language, written.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("names.mdb"));
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(copy).constData(), &db);
    sqlite3_close(db);
    // Each entity's Factbook code comes back from its Id, its ISO code from its flag's name.
    QList<std::pair<int, QString>> isoCodes;
    sqlite3 *source = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(source, "select Id, picname from tbl_Country", -1, &statement, nullptr);
    // If the prepare fails, statement stays null and the loop is skipped, leaving isoCodes empty.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const QString picname =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
        // baseName drops the folder and every extension, so a picname of "flags/de.gif" yields
        // "de".
        isoCodes.append({sqlite3_column_int(statement, 0), QFileInfo(picname).baseName()});
    }
    sqlite3_finalize(statement);
    sqlite3_close(source);
    const double naming = medianMs(3, [&] {
        QList<LocalName> named;
        for (const auto &[id, iso] : isoCodes) {
            // The code is two letters derived from the Id: Id 1 gives "aa", Id 26 gives "az", and
            // Id 27 gives "ba".
            const QString code = QString(QChar(u'a' + (id - 1) / 26)) + QChar(u'a' + (id - 1) % 26);
            named += LocalNames::of(id, code, iso);
        }
        // Removing the file and reopening it empties it, so each timed run writes into a fresh
        // database rather than on top of the previous run's rows.
        QFile::remove(copy);
        sqlite3 *fresh = nullptr;
        sqlite3_open(QFile::encodeName(copy).constData(), &fresh);
        sqlite3_close(fresh);
        LocalNames::write(copy, named);
    });
    // The baseline is a full read of the country list from the same database.
    const double listing = medianMs(3, [&] { readCountryList(database); });
    row("import: naming every entity in every language", naming, listing,
        "goal < 1,000 ms; baseline: reading the list");
    return 0;
}
