#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

class clsFieldEl;
class Database;

// One country's place in the ranking of a numeric field.
struct RankedCountry
{
    QVariant id;    // the Id column's value, as a tree node's tag holds it
    QString name;   // the name the country is listed under
    int rank = 0;   // from 1; 0 for a country without a value (NA or Null)
    double value = 0;
    QString text;   // the value as the page shows it, unit included
};

// Ranks every listed country by one field: largest value first, equal values
// sharing a rank, countries without a value last and unranked, in list order.
class FieldRanking
{
public:
    // Numbers of every kind rank; text, dates, yes/no and binary data do not.
    static bool isRankableType(int daoType);

    // The column's data-type code as the page of `countryId` reads it.
    static int columnType(Database &db, const QString &column, qint32 countryId);

    // One query over the whole table. Errors of the database, and a negative
    // precision (5), are thrown as AppError.
    static QList<RankedCountry> rank(Database &db, const clsFieldEl &field, const QLocale &locale = QLocale());

    // A column name as the engine's quoted identifier.
    static QString quotedColumn(const QString &column);
};
