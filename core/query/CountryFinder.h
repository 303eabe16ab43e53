#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Finds countries by any part of their names, ignoring letter case and
// accents. The names are prepared once when the list is set, so that each
// search is a plain scan of prepared texts.
class CountryFinder
{
public:
    struct Names
    {
        QString shown;  // the name in the country tree
        QString other;  // a further name to match, such as the long name
    };

    CountryFinder() = default;
    // `regions`, where given, holds each country's part of the world.
    explicit CountryFinder(const QList<Names> &countries, const QStringList &regions = {});

    qsizetype size() const { return m_prepared.size(); }
    // Positions of the countries one of whose names contains `typed`: first,
    // in list order, those where it begins a word ("st" finds "St Lucia"),
    // then those where it is only inside one ("Estonia"). Blanks around
    // `typed` do not count; nothing typed finds all. A region's whole name
    // ("Africa", "all of South America") adds its countries, in list order,
    // after those whose names match.
    QList<qsizetype> find(const QString &typed) const;
    // Positions of the countries of the region whose whole name is `typed`
    // ("Africa", "all of Africa"), in list order; none for any other text.
    QList<qsizetype> inRegion(const QString &typed) const;
    // The country whose shown or other name is `typed` as a whole.
    std::optional<qsizetype> named(const QString &typed) const;

private:
    struct Prepared
    {
        QString shown;
        QString other;
        QString region;
    };
    QList<Prepared> m_prepared;
};

// Every country's long name, followed by its other names where the
// database keeps them ("; " between), keyed by its Id in text form (as
// QVariant::toString gives it), read in one query. Throws AppError.
QHash<QString, QString> readLongNames(const QString &databasePath);
