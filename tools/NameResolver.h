#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

struct CountryNames
{
    QString shortName;
    QString longName;
};

// The names under which an entity is listed. The conventional short form is
// kept as it stands, "none" included: the viewer then lists the long form.
class NameResolver
{
public:
    explicit NameResolver(QHash<QString, QString> summaryNames);

    CountryNames resolve(const QString &code, const QJsonObject &entity) const;

private:
    QHash<QString, QString> m_summaryNames;
};
