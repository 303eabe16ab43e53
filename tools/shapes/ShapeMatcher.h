#pragma once

#include "core/map/CountryShape.h"
#include "tools/shapes/TopoJson.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the matcher needs to know of one Factbook entity.
struct ShapeEntity
{
    qint32 id = 0;
    QString code;                   // Factbook code, lower case
    QString name;                   // as listed
    QString iso;                    // ISO 3166 alpha-2, lower case, as the flags use it; may be empty
    bool ocean = false;             // from the oceans folder
    std::optional<QPointF> place;   // the Factbook's "Geographic coordinates"
    std::optional<QPointF> capital; // the capital's coordinates
    double areaKm2 = 0;
    QStringList memberNames; // "Member states" of a union
    QString region;          // "Map references"

    static ShapeEntity fromFactbook(qint32 id, const QString &code, const QString &name, const QString &iso,
                                    const QString &relativePath, const QJsonObject &data);
    // "46 00 N, 2 00 E"; nothing for any other text.
    static std::optional<QPointF> coordinates(const QString &text);
};

// How one entity was placed on the map.
struct ShapeMatch
{
    CountryShape shape;
    QString how;               // "outline 250", "marker", "world", "members", "none"
    bool farFromPlace = false; // its own coordinates lie far from the outline found
};

// Finds each entity's outline in a world atlas (TopoJSON whose "countries"
// are keyed by ISO 3166 numeric code): by the ISO code that the flags use,
// through a table of ISO codes, with a few exceptions of our own. Entities
// without an outline become markers at their own coordinates.
class ShapeMatcher
{
public:
    // Throws ImportError when either file cannot be used; an atlas's fault
    // starts with AtlasRefused and names the feature.
    ShapeMatcher(const QByteArray &atlas, const QByteArray &isoCodes);
    static const QString AtlasRefused;

    // `ids` finds union members by name.
    ShapeMatch match(const ShapeEntity &entity, const QHash<QString, qint32> &idsByName) const;

private:
    QList<const TopoFeature *> featuresOf(const ShapeEntity &entity) const;

    QList<TopoFeature> m_features;
    QMultiHash<QString, qsizetype> m_byId;
    QHash<QString, QString> m_numericOfAlpha2; // "fr" -> "250"
};
