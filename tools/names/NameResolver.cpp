#include "tools/names/NameResolver.h"

#include "tools/factbook/EntityReader.h"
#include "tools/factbook/HtmlText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString text(const QJsonObject &entity, const QStringList &path)
{
    return HtmlText::toPlain(EntityReader::textAt(entity, path)).simplified();
}

// Entities without conventional forms name themselves in other ways
// ("Dutch short form", "English short form", "Union name").
QString anyForm(const QJsonObject &entity, const QString &form)
{
    const QJsonObject countryName = entity.value(QStringLiteral("Government"))
                                            .toObject()
                                            .value(QStringLiteral("Country name"))
                                            .toObject();
    for (const QString &preferred : {QStringLiteral("English ") + form, QStringLiteral("local ") + form}) {
        const QString name = text(countryName, {preferred});
        if (!name.isEmpty() && name.compare(u"none", Qt::CaseInsensitive) != 0)
            return name;
    }
    for (auto it = countryName.begin(); it != countryName.end(); ++it) {
        if (it.key().endsWith(form)) {
            const QString name = HtmlText::toPlain(it.value().toObject().value(QStringLiteral("text")).toString())
                                         .simplified();
            if (!name.isEmpty() && name.compare(u"none", Qt::CaseInsensitive) != 0)
                return name;
        }
    }
    return {};
}

// Without the package's own list (the newer layout has none): "Svalbard
// (sometimes referred to as ...)" without its note, "Gaza, Gaza Strip" as
// its first name, and an abbreviation or fragment as the long form.
QString withoutList(const QString &shortForm, const QString &longForm)
{
    static const QRegularExpression note(QStringLiteral("\\s*\\(\\S+(\\s+\\S+){3,}\\)"));
    QString name = shortForm;
    name.remove(note);
    if (name.contains(u';'))
        name = name.section(u';', 0, 0);
    name = name.trimmed();
    if (name != shortForm.trimmed())
        return name;
    // "DRC", "The Dominican"; "United States" is a name of its own.
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Z]{2,6}$"));
    const bool fragment = abbreviation.match(name).hasMatch() || name.startsWith(QStringLiteral("The "));
    if (fragment && !longForm.isEmpty() && longForm.compare(u"none", Qt::CaseInsensitive) != 0)
        return longForm;
    return name;
}

// An ocean names itself only in its description ("The Pacific Ocean is the
// largest ..."): the first ocean it names.
QString oceanName(const QJsonObject &entity)
{
    static const QRegularExpression ocean(QStringLiteral("\\b([A-Z][a-z]+ Ocean)\\b"));
    return ocean.match(text(entity, {"Introduction", "Background"})).captured(1);
}

} // namespace

bool NameResolver::needsListName(const QString &shortForm, const QString &longForm)
{
    if (shortForm.isEmpty() || shortForm.compare(u"none", Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Z]{2,6}$"));
    if (abbreviation.match(shortForm).hasMatch())
        return true;
    if (shortForm.contains(u';'))
        return true;
    // "Svalbard (sometimes referred to as ...)": a note, not a second name.
    static const QRegularExpression note(QStringLiteral("\\(\\S+(\\s+\\S+){3,}\\)"));
    if (note.match(shortForm).hasMatch())
        return true;
    // "The Dominican": the first words of the long form, not a name.
    QString core = shortForm;
    if (core.startsWith(QStringLiteral("The "), Qt::CaseInsensitive))
        core = core.mid(4);
    return core.size() < longForm.size() && longForm.startsWith(core + u' ', Qt::CaseInsensitive);
}

NameResolver::NameResolver(QHash<QString, QString> summaryNames) : m_summaryNames(std::move(summaryNames)) {}

CountryNames NameResolver::resolve(const QString &code, const QJsonObject &entity) const
{
    CountryNames names;
    names.shortName = text(entity, {"Government", "Country name", "conventional short form"});
    names.longName = text(entity, {"Government", "Country name", "conventional long form"});
    if (names.longName.isEmpty())
        names.longName = text(entity, {"Government", "Union name", "conventional long form"});

    const QString summaryName = m_summaryNames.value(code).simplified();
    const QString otherShortForm = anyForm(entity, QStringLiteral("short form"));
    // No conventional long form: the short name is the long one too.
    const bool noLongForm = names.longName.compare(u"none", Qt::CaseInsensitive) == 0;
    if (noLongForm)
        names.longName.clear();
    if (needsListName(names.shortName, names.longName)) {
        if (!summaryName.isEmpty())
            names.shortName = summaryName;
        else if (names.shortName.isEmpty() || names.shortName.compare(u"none", Qt::CaseInsensitive) == 0)
            names.shortName = otherShortForm;
        else
            names.shortName = withoutList(names.shortName, names.longName);
    }
    if (noLongForm)
        names.longName = names.shortName;
    if (names.longName.isEmpty())
        names.longName = anyForm(entity, QStringLiteral("long form"));
    if (names.longName.isEmpty()) {
        // A "none" short name must not stand in for the long one as well.
        const bool noShortName = names.shortName.compare(u"none", Qt::CaseInsensitive) == 0;
        names.longName = !noShortName ? names.shortName : !summaryName.isEmpty() ? summaryName : otherShortForm;
    }
    if (summaryName.isEmpty() && names.shortName.isEmpty() && names.longName.isEmpty()) {
        // The newer layout gives the oceans and the World no names of their own.
        const QString ocean = oceanName(entity);
        if (!ocean.isEmpty())
            names.shortName = names.longName = ocean;
        else if (code == u"xx")
            names.shortName = names.longName = QStringLiteral("World");
    }
    // Never leave an entity out of the list for want of a name.
    if (names.shortName.isEmpty())
        names.shortName = !names.longName.isEmpty() ? names.longName : code.toUpper();
    if (names.longName.isEmpty())
        names.longName =
                names.shortName.compare(u"none", Qt::CaseInsensitive) != 0 ? names.shortName : code.toUpper();
    return names;
}
