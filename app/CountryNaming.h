#pragma once

#include "core/data/readers/LocalNameReader.h"

#include <QCollator>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

struct CountryEntry;

// Which names the windows list the countries under: the database's own, or
// those in the reader's language where the data have them, sorted as that
// language sorts. View > Country Names in English switches back for the
// rest of the run.
class CountryNaming
{
public:
    explicit CountryNaming(const QLocale &locale = QLocale());

    // The stored languages that serve the reader, best first; none for English.
    const QStringList &languages() const { return m_languages; }
    // The names in the reader's language, as each load of the country list
    // reads them (readCountryList); none until they are given.
    void setNames(ReaderNames names) { m_names = std::move(names); }

    // The data have names in the reader's language.
    bool available() const { return !m_names.names.isEmpty(); }
    // Names in the reader's language are shown now.
    bool active() const { return available() && !m_inEnglish; }
    void setInEnglish(bool inEnglish) { m_inEnglish = inEnglish; }
    bool inEnglish() const { return m_inEnglish; }
    // The stored language shown ("de"), empty when none.
    QString language() const { return active() ? m_names.language : QString(); }

    // The name to list the country under; `own` is the database's name.
    QString shown(const QVariant &id, const QString &own) const;
    // Puts the entries under their shown names, in the reader's order.
    void apply(QList<CountryEntry> &entries) const;
    // The shown names of the countries by Id in text form: empty while the
    // database's own names are shown.
    const QHash<QString, QString> &shownNames() const;

private:
    QStringList m_languages;
    QCollator m_collator;
    ReaderNames m_names;
    bool m_inEnglish = false;
};
