#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Every name under which a reader may look an entity up: the Factbook's
// conventional, local and former names and abbreviations ("US or USA" gives
// both), "St" for "Saint", and a few common English names that the Factbook
// does not give ("Holland").
class OtherNames
{
public:
    // The names other than listed, each once, in the Factbook's order.
    static QStringList of(const QString &code, const QJsonObject &entity, const QString &listedName);
    // Stored form: "; " between the names.
    static QString joined(const QStringList &names);
};
