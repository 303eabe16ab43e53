#pragma once

#include "core/map/GeoShape.h"

#include <QList>
#include <QString>

// What a stored map shape may hold. The importer refuses an atlas whose
// feature would go beyond these, and the viewer refuses a stored shape that
// does, so nothing the importer writes is refused when read. The real 50 m
// atlas's largest outline has about 7,800 points, its largest union 27
// members.
namespace ShapeLimits {

// Points of one country's outline, every ring together (about 800 KB stored).
inline constexpr qsizetype MaxOutlinePoints = 100000;
// Rings of one country's outline.
inline constexpr qsizetype MaxOutlineRings = 10000;
// Members of one union, after repeated Ids are taken once.
inline constexpr qsizetype MaxMembers = 1000;
// Characters of a stored member list ("12,40,41"): the members at the most
// digits an Id may have, with their commas.
inline constexpr qsizetype MaxMemberListLength = MaxMembers * 12;
// Points drawn for one country at any scale: an outline with more is thinned
// once, when the map is built, so that drawing, exporting and printing it
// costs the same as a real country.
inline constexpr qsizetype MaxDrawnPoints = 20000;

// For the importer, before an atlas is decoded: arcs that one feature may
// name (each naming takes at least one point), and the points of every arc
// of the atlas together (the real 50 m atlas has about 100,000).
inline constexpr qsizetype MaxArcReferences = MaxOutlinePoints;
inline constexpr qsizetype MaxAtlasPoints = 4000000;

qsizetype pointCount(const GeoPolygons &polygons);

// Empty when the outline is within the limits, else why it is not.
QString outlineFault(const GeoPolygons &polygons);

// The Ids of a stored member list, each once, in their first order. Throws
// AppError (5) for a list longer than the limits or an entry that is not an Id.
QList<qint32> parseMembers(const QString &list);

// A ring thinned to about `most` points by keeping evenly spaced ones; a ring
// within the bound comes back as it is.
GeoRing thinned(const GeoRing &ring, qsizetype most);

} // namespace ShapeLimits
