#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

class clsFieldEl;
class Database;

// One country's place in the ranking of a numeric field.
struct RankedCountry
{
    QVariant id;  // the Id column's value, as a tree node's tag holds it
    QString name; // the name the country is listed under
    int rank = 0; // from 1; 0 for a country without a value (NA or Null)
    double value = 0;
    int type = 0;    // the value's data-type code and the value as stored,
    QVariant stored; // kept to be formatted when the value is shown
    // What the entity is where the database says ("dependency", "ocean", ...);
    // empty for a database that does not.
    QString kind;
};

// Every listed country ranked by one field: largest value first, equal
// values sharing a rank, countries without a value last and unranked; within
// equal values and among those without one, by name. Where the database
// names each entity's kind, only countries and dependencies (marked so) are
// ranked; the World, unions, oceans and other places follow the ranking
// unranked, by value and marked, before the entities without a value. A
// value too small for the column's decimals, stored as "<0.001", ranks below
// every larger value and above zero. Values are formatted
// only when shown, so that ranking many countries costs one query and a sort.
class FieldRanking
{
public:
    // One query over the whole table. Errors of the database, and a negative
    // precision (5), are thrown as AppError.
    // `shownNames` (by Id in text form) list countries under other names
    // than the database's own.
    FieldRanking(Database &db, const clsFieldEl &field, const QHash<QString, QString> &shownNames = {});
    // The same over the database at `databasePath`, opened for the query;
    // `alongside`, when given, reads what else it needs in the same opening.
    static FieldRanking read(const QString &databasePath, const clsFieldEl &field,
                             const std::function<void(Database &)> &alongside = {},
                             const QHash<QString, QString> &shownNames = {});

    const QList<RankedCountry> &countries() const { return m_countries; }
    QList<RankedCountry> &countries() { return m_countries; }
    // The value as the page shows it, unit included.
    QString text(const RankedCountry &country, const QLocale &locale = QLocale()) const;
    // The field's unit text.
    const QString &trailer() const { return m_trailer; }

    // The countries whose Id is in `ids`, in the same order, ranked among
    // themselves: rank numbers start again at 1, ties still share one.
    FieldRanking within(const QSet<qint32> &ids) const;
    // "Rank by Population", or "Rank by Population in Africa" for a region.
    static QString title(const QString &fieldName, const QString &region = {});

    // The column's data-type code as the page of `countryId` reads it.
    static int columnType(Database &db, const QString &column, qint32 countryId);

private:
    QList<RankedCountry> m_countries;
    qint16 m_precision = 0;
    QString m_trailer;
};
