#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

class Database;

// A country's name in one language, as the importer stores them.
struct LocalNameEntry
{
    QString language; // "de", "zh_Hant"
    QString name;
};

// The stored languages that serve `locale`, best first: "zh_Hant" then "zh"
// for Chinese in Taiwan, "pt" for Portuguese in Brazil. None for English
// and the C locale, whose names are the database's own.
QStringList readerLanguages(const QLocale &locale);

// Every country's name in the first of `languages` that the database has
// names in, keyed by the Id in text form (as QVariant::toString gives it),
// and that language; nothing for a database without names in other
// languages. Throws AppError for any other failure.
struct ReaderNames
{
    QString language;
    QHash<QString, QString> names;
};
ReaderNames readReaderNames(const QString &databasePath, const QStringList &languages);
// The same from a database already open.
ReaderNames readReaderNames(Database &db, const QStringList &languages);

// Every stored name of every country, keyed by the Id in text form.
QHash<QString, QList<LocalNameEntry>> readAllLocalNames(const QString &databasePath);
