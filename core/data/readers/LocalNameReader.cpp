/*
 * Reads the importer's table of country names in other languages. It works out which stored
 * languages a locale can use, then loads either the names of the best one present or every stored
 * name. Both readers go through eachRow, which looks up the three columns once and treats a
 * missing table as empty, so a database without local names gives empty results while other errors
 * still throw.
 */
#include "core/data/readers/LocalNameReader.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/data/engine/SqliteStatement.h"
#include "core/errors/AppError.h"

namespace {

// Runs `read` over the rows of `sql`; a database without the table of names
// simply has none.
template <typename Read>
void eachRow(Database &db, const QString &sql, Read read)
{
    try {
        Recordset rs = db.openRecordset(sql);
        // Looked up once, before any row; if one of them is missing, the AppError that results is
        // passed on, since it is not a missing table.
        const int id = rs.fieldIndex(LocalNameSchema::Id);
        const int language = rs.fieldIndex(LocalNameSchema::Language);
        const int name = rs.fieldIndex(LocalNameSchema::Name);
        while (!rs.eof()) {
            read(rs.fieldValue(id).toString(), columnText(rs, language), columnText(rs, name));
            rs.moveNext();
        }
    } catch (const AppError &error) {
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
}

QString selectAll()
{
    return QStringLiteral("select %1, %2, %3 from %4")
            .arg(Sqlite::quotedIdentifier(LocalNameSchema::Id),
                 Sqlite::quotedIdentifier(LocalNameSchema::Language),
                 Sqlite::quotedIdentifier(LocalNameSchema::Name),
                 Sqlite::quotedIdentifier(LocalNameSchema::Table));
}

} // namespace

QStringList readerLanguages(const QLocale &locale)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return {};
    const QString language = QLocale::languageToCode(locale.language());
    QStringList languages;
    // The code with its script comes first because readReaderNames takes the first language in the
    // list that has rows, so it wins over the bare language code.
    if (locale.script() != QLocale::AnyScript)
        languages << language + QLatin1Char('_') + QLocale::scriptToCode(locale.script());
    languages << language;
    return languages;
}

ReaderNames readReaderNames(const QString &databasePath, const QStringList &languages)
{
    if (languages.isEmpty())
        return {};
    Database db = Database::open(databasePath);
    return readReaderNames(db, languages);
}

ReaderNames readReaderNames(Database &db, const QStringList &languages)
{
    ReaderNames found;
    if (languages.isEmpty())
        return found;
    // One query for every candidate; the language codes come from the
    // locale, letters and "_" only, quoted all the same.
    QStringList quoted;
    // Taken by value, so the quotes are doubled in a copy and the caller's list is left unchanged.
    for (QString language : languages)
        quoted << QLatin1Char('\'') + language.replace(QLatin1Char('\''), QLatin1String("''"))
                        + QLatin1Char('\'');
    QHash<QString, QHash<QString, QString>> byLanguage;
    eachRow(db,
            selectAll()
                    + QStringLiteral(" where %1 in (%2)")
                              .arg(Sqlite::quotedIdentifier(LocalNameSchema::Language), quoted.join(u',')),
            [&byLanguage](const QString &id, const QString &language, const QString &name) {
                byLanguage[language].insert(id, name);
            });
    // byLanguage holds every requested language that has rows, in no set order; walking the
    // caller's list picks the best one. For ["zh_Hant", "zh"] with only zh rows, zh is chosen, and
    // take moves its map out without copying.
    for (const QString &language : languages) {
        if (byLanguage.contains(language)) {
            found.language = language;
            found.names = byLanguage.take(language);
            break;
        }
    }
    return found;
}

QHash<QString, QList<LocalNameEntry>> readAllLocalNames(const QString &databasePath)
{
    QHash<QString, QList<LocalNameEntry>> all;
    Database db = Database::open(databasePath);
    eachRow(db, selectAll(), [&all](const QString &id, const QString &language, const QString &name) {
        // Each Id collects one entry per stored row, in the order the rows come back.
        all[id].append({language, name});
    });
    return all;
}
