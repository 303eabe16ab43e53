#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

struct CountryNames
{
    QString shortName;
    QString longName;
};

// The names under which an entity is listed. The list shows and sorts the
// short name, so it is the name a reader looks for: the conventional short
// form, unless that is "none", an abbreviation ("DRC"), a fragment ("The
// Dominican" of "Dominican Republic"), a list of places or a name with a note;
// then the name of the Factbook's own country list (SUMMARY.md). The long
// name is the conventional long form.
class NameResolver
{
public:
    explicit NameResolver(QHash<QString, QString> summaryNames);

    CountryNames resolve(const QString &code, const QJsonObject &entity) const;
    // Whether a conventional short form does not read as a name of its own.
    static bool needsListName(const QString &shortForm, const QString &longForm);

private:
    QHash<QString, QString> m_summaryNames;
};
