#pragma once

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
    };

    CountryFinder() = default;
    explicit CountryFinder(const QList<Names> &countries);

    qsizetype size() const { return m_prepared.size(); }
    // Positions of the countries one of whose names contains `typed`, the
    // likeliest first: a name that is the typed text, then names that begin
    // with it, then names with a word that begins with it ("st" finds
    // "St Lucia"), then names with it only inside a word ("Estonia"). Among
    // equals a sovereign country comes first, then the one whose matching
    // name is shortest (the typed text is most of it), then by shown name.
    // Blanks around `typed` do not count; nothing typed finds all, in list order.
    QList<qsizetype> find(const QString &typed) const;

private:
    struct Prepared
    {
        QString shown;
        QStringList names; // the shown name first, then the others, each once
        bool sovereign = false;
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
