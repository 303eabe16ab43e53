#pragma once

#include <QString>

// The name under which a country is listed: its short name, or its long name
// when the short name is the word "none" in any letter case. The empty text
// means the country is not listed.
inline bool standsForLongName(const QString &shortName)
{
    return shortName.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
}

inline QString countryDisplayName(const QString &shortName, const QString &longName)
{
    return standsForLongName(shortName) ? longName : shortName;
}
