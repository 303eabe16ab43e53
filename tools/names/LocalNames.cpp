/*
 * Builds the table of each entity's names in many languages and writes it into a database.
 * regionOf maps the Factbook code and ISO code to an ICU region, letting the ownRegions table
 * override the ISO code. of then asks ICU, through displayCountry, for that region's name in every
 * language that languages() lists. Only when no region fits does it fall back on the fixed
 * ownNames table, in the seven languages of OwnLanguages. write stores the collected LocalName
 * rows in one table inside a TableSession and commits them.
 */
#include "tools/names/LocalNames.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/SqliteStatement.h"
#include "tools/output/TableSession.h"

#include <QHash>

#include <sqlite3.h>
#include <unicode/uloc.h>

namespace {

// Entities whose ISO code is not their own (Akrotiri flies the flag of the
// United Kingdom) and those without one: an empty region leaves them to the
// table below. The World and the European Union have regions of their own.
const QHash<QString, QString> &ownRegions()
{
    // Keyed by lower-case Factbook code, as regionOf looks it up. An entry here wins over the ISO
    // code even when one is given, and an empty value sends of() to ownNames() instead of ICU.
    static const QHash<QString, QString> table{
            {"xx", "001"}, {"ee", "EU"}, {"ip", "CP"}, {"kv", "XK"}, {"sx", "GS"},
            {"um", "UM"},  {"at", ""},   {"cr", ""},   {"wq", ""},   {"bq", ""},
            {"ax", ""},    {"dx", ""},   {"jn", ""},   {"gz", ""},   {"we", ""},
    };
    return table;
}

// The interface's languages, in this order, for the places ICU has no name for.
constexpr const char *OwnLanguages[] = {"de", "fr", "es", "pt", "ru", "zh", "ar"};

// Each list holds one name per entry of OwnLanguages, in the same order, since of() pairs the i-th
// name with the i-th language. It is reached only when regionOf gives an empty region: for the
// codes mapped to an empty region above, or when the ISO code is not two characters long.
const QHash<QString, QStringList> &ownNames()
{
    static const QHash<QString, QStringList> table{
            {"xq",
             {"Arktischer Ozean", "Océan Arctique", "Océano Ártico", "Oceano Ártico", "Северный Ледовитый океан",
              "北冰洋", "المحيط المتجمد الشمالي"}},
            {"zh",
             {"Atlantischer Ozean", "Océan Atlantique", "Océano Atlántico", "Oceano Atlântico",
              "Атлантический океан", "大西洋", "المحيط الأطلسي"}},
            {"xo",
             {"Indischer Ozean", "Océan Indien", "Océano Índico", "Oceano Índico", "Индийский океан", "印度洋",
              "المحيط الهندي"}},
            {"zn",
             {"Pazifischer Ozean", "Océan Pacifique", "Océano Pacífico", "Oceano Pacífico", "Тихий океан",
              "太平洋", "المحيط الهادئ"}},
            {"oo",
             {"Südlicher Ozean", "Océan Austral", "Océano Austral", "Oceano Antártico", "Южный океан", "南冰洋",
              "المحيط الجنوبي"}},
            {"ax", {"Akrotiri", "Akrotiri", "Acrotiri", "Akrotiri", "Акротири", "亚克罗提利", "أكروتيري"}},
            {"dx", {"Dekelia", "Dhekelia", "Dhekelia", "Dhekelia", "Декелия", "德凯利亚", "ديكيليا"}},
            {"at",
             {"Ashmore- und Cartierinseln", "Îles Ashmore-et-Cartier", "Islas Ashmore y Cartier",
              "Ilhas Ashmore e Cartier", "Острова Ашмор и Картье", "阿什莫尔和卡捷岛", "جزر أشمور وكارتييه"}},
            {"cr",
             {"Korallenmeerinseln", "Îles de la mer de Corail", "Islas del Mar del Coral",
              "Ilhas do Mar de Coral", "Острова Кораллового моря", "珊瑚海群岛", "جزر بحر المرجان"}},
            {"pf",
             {"Paracel-Inseln", "Îles Paracels", "Islas Paracel", "Ilhas Paracel", "Парасельские острова",
              "西沙群岛", "جزر باراسيل"}},
            {"pg",
             {"Spratly-Inseln", "Îles Spratleys", "Islas Spratly", "Ilhas Spratly", "Острова Спратли", "南沙群岛",
              "جزر سبراتلي"}},
            {"wq", {"Wake", "Île de Wake", "Isla Wake", "Ilha Wake", "Уэйк", "威克岛", "جزيرة ويك"}},
            {"bq",
             {"Navassa", "Île de la Navase", "Isla de Navaza", "Ilha de Navassa", "Навасса", "纳弗沙岛",
              "جزيرة نافاسا"}},
            {"jn", {"Jan Mayen", "Jan Mayen", "Jan Mayen", "Jan Mayen", "Ян-Майен", "扬马延岛", "يان ماين"}},
            {"gz",
             {"Gazastreifen", "Bande de Gaza", "Franja de Gaza", "Faixa de Gaza", "Сектор Газа", "加沙地带",
              "قطاع غزة"}},
            {"we",
             {"Westjordanland", "Cisjordanie", "Cisjordania", "Cisjordânia", "Западный берег реки Иордан",
              "约旦河西岸", "الضفة الغربية"}},
    };
    return table;
}

// ICU's name of `region` in `language`; empty when it has none of its own
// (it then answers with the code itself).
QString displayCountry(const QByteArray &region, const QByteArray &language)
{
    // The undetermined language with the region alone, so ICU looks up just the country part:
    // region "DE" gives "und_DE", and "001" gives "und_001".
    const QByteArray locale = "und_" + region;
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
            uloc_getDisplayCountry(locale.constData(), language.constData(), buffer, std::size(buffer), &status);
    // A fallback answer, an error, an empty result and one that fills the whole buffer (and so may
    // be cut short) all count as no name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0
        || length >= int32_t(std::size(buffer)))
        return {};
    const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
    // ICU answers an unknown region with its code, so a name equal to the code is dropped.
    return name == QLatin1String(region) ? QString() : name;
}

} // namespace

QStringList LocalNames::languages()
{
    // Computed once, on the first call, and reused after that; the available locales are walked in
    // ICU's order.
    static const QStringList all = [] {
        QStringList found;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            const char *locale = uloc_getAvailable(i);
            char country[16];
            UErrorCode status = U_ZERO_ERROR;
            // Languages and their scripts ("zh_Hant"), not their regional variants.
            if (uloc_getCountry(locale, country, sizeof country, &status) == 0 && U_SUCCESS(status))
                found << QString::fromLatin1(locale);
        }
        return found;
    }();
    return all;
}

QString LocalNames::regionOf(const QString &factbookCode, const QString &isoCode)
{
    // The Factbook code is lower-cased before the lookup, so "XX" and "xx" find the same entry,
    // and an entry decides the region even when its value is empty.
    const auto own = ownRegions().constFind(factbookCode.toLower());
    if (own != ownRegions().constEnd())
        return own.value();
    // Otherwise the region is the ISO code, upper-cased, when it is exactly two characters: "de"
    // gives "DE", while an empty or longer code gives no region.
    return isoCode.size() == 2 ? isoCode.toUpper() : QString();
}

QList<LocalName> LocalNames::of(qint32 id, const QString &factbookCode, const QString &isoCode)
{
    QList<LocalName> names;
    const QString region = regionOf(factbookCode, isoCode);
    if (!region.isEmpty()) {
        const QByteArray regionCode = region.toLatin1();
        // One ICU call per language, so an entity with a region gets a row for each language where
        // ICU has a name of its own and none for the rest.
        for (const QString &language : languages()) {
            const QString name = displayCountry(regionCode, language.toLatin1());
            if (!name.isEmpty())
                names.append({id, language, name});
        }
        // Once a region is found, ownNames is not consulted, even if ICU named the region in no
        // language.
        return names;
    }
    const auto own = ownNames().constFind(factbookCode.toLower());
    // No region and no names of our own give an empty list, and the entity gets no rows.
    if (own == ownNames().constEnd())
        return names;
    for (qsizetype i = 0; i < own->size(); ++i)
        names.append({id, QLatin1String(OwnLanguages[i]), own->at(i)});
    return names;
}

void LocalNames::write(const QString &databasePath, const QList<LocalName> &names)
{
    TableSession session(databasePath, QStringLiteral("names"));
    const QString table = Sqlite::quotedIdentifier(LocalNameSchema::Table);
    // Kept in order of language: the viewer reads one language's names at
    // start-up, a few pages instead of the whole table.
    session.exec(QStringLiteral("CREATE TABLE %1 (%2 LONG NOT NULL, %3 TEXT NOT NULL, %4 TEXT NOT NULL, "
                                "PRIMARY KEY (%3, %2)) WITHOUT ROWID")
                         .arg(table, Sqlite::quotedIdentifier(LocalNameSchema::Id),
                              Sqlite::quotedIdentifier(LocalNameSchema::Language),
                              Sqlite::quotedIdentifier(LocalNameSchema::Name)));
    // One prepared insert is reused for every row, and all three parameters are bound again before
    // each step.
    const Sqlite::Statement insert =
            session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table));
    for (const LocalName &name : names) {
        Sqlite::bind(insert.get(), 1, qint64(name.id));
        Sqlite::bind(insert.get(), 2, name.language);
        Sqlite::bind(insert.get(), 3, name.name);
        session.step(insert.get());
    }
    session.commit();
}
