#pragma once

#include <QString>

// The part of the world an entity belongs to, from the Factbook's own
// grouping of its files into folders ("europe/gm.json" is in "Europe",
// "central-america-n-caribbean" is "Central America and the Caribbean").
class EntityRegion
{
public:
    // The readable name of the folder of "<folder>/<code>.json"; a folder
    // the Factbook does not have is named after its own words.
    static QString of(const QString &relativePath);
};
