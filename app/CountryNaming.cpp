/*
 * Maps country Ids to names in the reader's language while the data have them and English is not
 * chosen. It sorts entries by those names with the locale's case-insensitive collator.
 */
#include "app/CountryNaming.h"

#include "core/data/readers/CountryListReader.h"

#include <algorithm>

CountryNaming::CountryNaming(const QLocale &locale) : m_languages(readerLanguages(locale)), m_collator(locale)
{
    // "Österreich" among the O's, "Ägypten" among the A's.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

QString CountryNaming::shown(const QVariant &id, const QString &own) const
{
    if (!active())
        return own;
    // Ids are looked up as text; a country without a reader name keeps its own.
    return m_names.names.value(id.toString(), own);
}

void CountryNaming::apply(QList<CountryEntry> &entries) const
{
    if (!active())
        return;
    for (CountryEntry &entry : entries)
        entry.name = shown(entry.id, entry.name);
    // A stable sort keeps the read order of names that compare equal.
    std::stable_sort(entries.begin(), entries.end(), [this](const CountryEntry &a, const CountryEntry &b) {
        return m_collator.compare(a.name, b.name) < 0;
    });
}

const QHash<QString, QString> &CountryNaming::shownNames() const
{
    // A static empty hash lets a reference be returned while inactive.
    static const QHash<QString, QString> none;
    return active() ? m_names.names : none;
}
