/*
 * Collects every further name an entity may be looked up by, apart from the name it is listed
 * under. of walks the Country name and Union name groups of the Government section, adding each
 * form's text and, for abbreviations and former names, each separate part. It then adds the fixed
 * common names for the code and the "St" and "St." spellings of any name containing "Saint".
 * addName cleans each candidate and drops empty ones, "none", the listed name and case-insensitive
 * duplicates, so the first spelling met is the one kept.
 */
#include "tools/names/OtherNames.h"

#include "tools/factbook/EntityReader.h"
#include "tools/factbook/HtmlText.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Names in common English use that no field of the Factbook gives.
const QHash<QString, QStringList> &commonNames()
{
    static const QHash<QString, QStringList> table{
            {"nl", {"Holland"}},     {"uk", {"Britain", "Great Britain", "England"}},
            {"us", {"America"}},     {"ez", {"Czech Republic"}},
            {"iv", {"Ivory Coast"}}, {"bm", {"Myanmar"}},
    };
    return table;
}

void addName(QStringList &names, QString name, const QString &listedName)
{
    name = HtmlText::toPlain(name).simplified();
    // "United Kingdom of ...; note - ...": the name, not its note.
    const qsizetype note = name.indexOf(QStringLiteral("; note"));
    if (note >= 0)
        name.truncate(note);
    // The closing bracket is optional, so an unclosed "(translated ..." is removed to the end of
    // the text.
    static const QRegularExpression bracket(QStringLiteral("\\s*\\((?:translated|note|sometimes)[^)]*\\)?"));
    name.remove(bracket);
    name = name.trimmed();
    if (name.isEmpty() || name.compare(u"none", Qt::CaseInsensitive) == 0
        || name.compare(listedName, Qt::CaseInsensitive) == 0)
        return;
    for (const QString &known : names) {
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return;
    }
    names << name;
}

} // namespace

QStringList OtherNames::of(const QString &code, const QJsonObject &entity, const QString &listedName)
{
    QStringList names;
    const QJsonObject government = EntityReader::member(entity, QStringLiteral("Government")).toObject();
    for (const QString &group : {QStringLiteral("Country name"), QStringLiteral("Union name")}) {
        const QJsonObject forms = EntityReader::member(government, group).toObject();
        for (auto it = forms.constBegin(); it != forms.constEnd(); ++it) {
            const QString key = it.key().trimmed().toLower();
            // Etymology and notes describe the name rather than giving one.
            if (key == u"etymology" || key == u"note" || key.startsWith(u"note"))
                continue;
            const QString text =
                    it->isString() ? it->toString() : it->toObject().value(QStringLiteral("text")).toString();
            if (key == u"abbreviation" || key == u"former") {
                // "US or USA", "Socialist Republic of the Union of Burma, Union of Myanmar"
                static const QRegularExpression apart(QStringLiteral("\\s+or\\s+|,\\s*|;\\s*"));
                for (const QString &part : text.split(apart))
                    addName(names, part, listedName);
            }
            // The whole text is kept as well, so "US or USA" yields "US", "USA" and "US or USA".
            addName(names, text, listedName);
        }
    }
    for (const QString &name : commonNames().value(code))
        addName(names, name, listedName);
    // "Saint Lucia" is also written "St Lucia" and "St. Lucia".
    static const QRegularExpression saint(QStringLiteral("\\bSaint\\b"));
    // A snapshot that includes the listed name, so a listed "Saint Lucia" still gives "St Lucia",
    // and the variants added in the loop are not scanned again.
    QStringList all = names;
    all << listedName;
    for (const QString &name : std::as_const(all)) {
        if (saint.match(name).hasMatch()) {
            // Replaced on a copy, since replace changes the string it is called on.
            addName(names, QString(name).replace(saint, QStringLiteral("St")), listedName);
            addName(names, QString(name).replace(saint, QStringLiteral("St.")), listedName);
        }
    }
    return names;
}

QString OtherNames::joined(const QStringList &names)
{
    return names.join(QStringLiteral("; "));
}
