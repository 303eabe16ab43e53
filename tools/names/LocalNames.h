#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One country's name in one language.
struct LocalName
{
    qint32 id = 0;
    QString language; // ICU's language code: "de", "pt", "zh", "zh_Hant"
    QString name;
};

// The countries' names in every language that ICU names regions in, found
// by the entity's ISO 3166 code; the few places ICU does not name get names
// of our own in the interface's languages.
class LocalNames
{
public:
    // The languages ICU offers, in its order.
    static QStringList languages();
    // The ICU region that names the entity ("DE", "001" for the World, "EU");
    // empty when none fits it: a code shared with the entity's sovereign
    // (Akrotiri's "gb") would give it the sovereign's name.
    static QString regionOf(const QString &factbookCode, const QString &isoCode);
    // Every name of one entity, one per language that has one.
    static QList<LocalName> of(qint32 id, const QString &factbookCode, const QString &isoCode);
    // Adds the table of names to a database that the importer has just
    // written. Throws ImportError naming the file.
    static void write(const QString &databasePath, const QList<LocalName> &names);
};
