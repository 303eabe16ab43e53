#pragma once

#include "core/data/readers/LocalNameReader.h"

#include <QHash>
#include <QList>
#include <QSet>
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
        QString shown; // the name in the country tree
        QString other; // further names to match, "; " between (the long name, "USA", ...)
        bool sovereign = false;
        QList<LocalNameEntry> local = {}; // the names in other languages
    };

    // A name in another language that the typed text matched.
    struct LocalMatch
    {
        QString language;
        QString name;
    };

    CountryFinder() = default;
    // `regions`, where given, holds each country's part of the world.
    explicit CountryFinder(const QList<Names> &countries, const QStringList &regions = {});

    qsizetype size() const { return m_prepared.size(); }
    // Positions of the countries one of whose names contains `typed`, the
    // likeliest first: a name that is the typed text, then names that begin
    // with it, then names with a word that begins with it ("st" finds
    // "St Lucia"), then names with it only inside a word ("Estonia"). Among
    // equals a sovereign country comes first, then the one whose matching
    // name is shortest (the typed text is most of it), then by shown name.
    // Blanks around `typed` do not count; nothing typed finds all, in list order.
    // The name in another language through which the country at `position`
    // matches `typed`, when none of its own names does.
    std::optional<LocalMatch> localMatch(qsizetype position, const QString &typed) const;
    // A region's whole name ("Africa", "all of South America") adds its
    // countries, in list order, after those whose names match.
    QList<qsizetype> find(const QString &typed) const;
    // Positions of the countries of the region whose whole name is `typed`
    // ("Africa", "all of Africa"), in list order; none for any other text.
    QList<qsizetype> inRegion(const QString &typed) const;
    // The country one of whose names is `typed` as a whole.
    std::optional<qsizetype> named(const QString &typed) const;

private:
    struct Prepared
    {
        QString shown;
        QStringList names; // the shown name first, then the others, each once
        bool sovereign = false;
        qsizetype ownNames = 0; // how many of `names` are the country's own, before those in other languages
        QList<LocalNameEntry> localNames;
        QString region;
        QString regionShown; // in the reader's language
    };
    // How well one country's names match `wanted`; the lower, the better.
    struct Match
    {
        int kind = 0; // 0 a whole name, 1 a name's start, 2 a word's start, 3 inside a word
        qsizetype length = 0;
        bool operator<(const Match &other) const
        {
            return kind != other.kind ? kind < other.kind : length < other.length;
        }
    };
    static std::optional<Match> matchOf(const Prepared &country, const QString &wanted);

    QList<Prepared> m_prepared;
};

// Every country's long name, followed by its other names where the
// database keeps them ("; " between), keyed by its Id in text form (as
// QVariant::toString gives it), read in one query. Throws AppError.
QHash<QString, QString> readLongNames(const QString &databasePath);

// The Ids (in the same text form) of the sovereign countries; none for a
// database that does not say what each entity is. Throws AppError.
QSet<QString> readSovereignIds(const QString &databasePath);
