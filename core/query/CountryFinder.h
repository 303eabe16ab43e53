#pragma once

#include "core/data/LocalNameReader.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Finds countries by any part of their names, ignoring letter case and
// accents. The names are prepared once when the list is set, so that each
// search is a plain scan of prepared texts.
class CountryFinder
{
public:
    struct Names
    {
        QString shown;               // the name in the country tree
        QString other;               // a further name to match, such as the long name
        QList<LocalNameEntry> local = {}; // the names in other languages
    };

    // A name in another language that the typed text matched.
    struct LocalMatch
    {
        QString language;
        QString name;
    };

    CountryFinder() = default;
    explicit CountryFinder(const QList<Names> &countries);

    qsizetype size() const { return m_prepared.size(); }
    // Positions of the countries one of whose names contains `typed`: first,
    // in list order, those where it begins a word ("st" finds "St Lucia"),
    // then those where it is only inside one ("Estonia"). Blanks around
    // `typed` do not count; nothing typed finds all.
    QList<qsizetype> find(const QString &typed) const;
    // The name in another language through which the country at `position`
    // matches `typed`, when neither of its own names does.
    std::optional<LocalMatch> localMatch(qsizetype position, const QString &typed) const;

private:
    struct Prepared
    {
        QString shown;
        QString other;
        QString local; // every name in other languages, prepared, one a line
        QList<LocalNameEntry> localNames;
    };
    QList<Prepared> m_prepared;
};

// Every country's long name, followed by its other names where the
// database keeps them ("; " between), keyed by its Id in text form (as
// QVariant::toString gives it), read in one query. Throws AppError.
QHash<QString, QString> readLongNames(const QString &databasePath);
