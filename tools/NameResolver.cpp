/*
 * Chooses the short and long name under which an entity is listed, through a chain of fallbacks.
 * The chain tries the conventional forms first, then the name the summary gives for the code, then
 * the forms in other languages, and finally the code in upper case. Names are
 * whitespace-simplified, and a "none" is never used as the long name.
 */
#include "tools/NameResolver.h"

#include "tools/EntityReader.h"

#include <QStringList>

namespace {

// Collapses runs of whitespace so that the names compare and show cleanly.
QString text(const QJsonObject &entity, const QStringList &path)
{
    return EntityReader::textAt(entity, path).simplified();
}

// Entities without conventional forms name themselves in other ways
// ("Dutch short form", "English short form", "Union name").
QString anyForm(const QJsonObject &entity, const QString &form)
{
    const QJsonObject countryName = entity.value(QStringLiteral("Government"))
                                        .toObject()
                                        .value(QStringLiteral("Country name"))
                                        .toObject();
    // An English form, then a local form, is preferred; an entry reading "none" in any case is
    // skipped.
    for (const QString &preferred : {QStringLiteral("English ") + form, QStringLiteral("local ") + form}) {
        const QString name = text(countryName, {preferred});
        if (!name.isEmpty() && name.compare(u"none", Qt::CaseInsensitive) != 0)
            return name;
    }
    // Failing those, any entry whose key ends with the form is taken, through its "text" field.
    for (auto it = countryName.begin(); it != countryName.end(); ++it) {
        if (it.key().endsWith(form)) {
            const QString name = it.value().toObject().value(QStringLiteral("text")).toString().simplified();
            if (!name.isEmpty() && name.compare(u"none", Qt::CaseInsensitive) != 0)
                return name;
        }
    }
    return {};
}

} // namespace

NameResolver::NameResolver(QHash<QString, QString> summaryNames) : m_summaryNames(std::move(summaryNames)) {}

CountryNames NameResolver::resolve(const QString &code, const QJsonObject &entity) const
{
    CountryNames names;
    names.shortName = text(entity, {"Government", "Country name", "conventional short form"});
    names.longName = text(entity, {"Government", "Country name", "conventional long form"});
    if (names.longName.isEmpty())
        names.longName = text(entity, {"Government", "Union name", "conventional long form"});

    // The summary's name for the code; when the short form is missing, it comes before the other
    // language forms.
    const QString summaryName = m_summaryNames.value(code).simplified();
    const QString otherShortForm = anyForm(entity, QStringLiteral("short form"));
    if (names.shortName.isEmpty())
        names.shortName = !summaryName.isEmpty() ? summaryName : otherShortForm;
    if (names.longName.isEmpty())
        names.longName = anyForm(entity, QStringLiteral("long form"));
    if (names.longName.isEmpty()) {
        // A "none" short name must not stand in for the long one as well.
        const bool noShortName = names.shortName.compare(u"none", Qt::CaseInsensitive) == 0;
        // Example: with a short name "none" and a summary name "Foo", the long name becomes "Foo";
        // without a summary name, the other short form is used.
        names.longName = !noShortName ? names.shortName : !summaryName.isEmpty() ? summaryName : otherShortForm;
    }
    // Never leave an entity out of the list for want of a name.
    if (names.shortName.isEmpty())
        names.shortName = !names.longName.isEmpty() ? names.longName : code.toUpper();
    // The upper-cased code is the last resort; for example, "xx" with no names at all gives "XX"
    // for both.
    if (names.longName.isEmpty())
        names.longName = names.shortName.compare(u"none", Qt::CaseInsensitive) != 0 ? names.shortName
                                                                                    : code.toUpper();
    return names;
}
