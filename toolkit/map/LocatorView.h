#pragma once

#include "toolkit/map/MapGeometry.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <utility>

// What a view of one place shows: the map, centred on the place's longitude
// where the world's edge would cut it or shear it, and the region around
// it. A place that reaches across the date line (New Zealand with the
// Chatham Islands, Fiji, Kiribati, Russia, the United States) is shown whole.
// The last centred map is kept for the next place near it.
class LocatorView
{
public:
    explicit LocatorView(std::shared_ptr<const MapGeometry> world);

    struct View
    {
        std::shared_ptr<const MapGeometry> geometry;
        QRectF region; // projected, y up, in `geometry`
    };
    View of(qint32 id);

    // The longitudes (west to east, the east one may pass 180) that the
    // place's outline covers; nothing for a place without one.
    static std::optional<std::pair<double, double>> span(const MapGeometry &world, qint32 id);
    // Longitudes further than this from 0 get a map centred on them.
    static constexpr double CentredBeyond = 90;

private:
    std::shared_ptr<const MapGeometry> centredOn(double longitude);

    std::shared_ptr<const MapGeometry> m_world;
    std::shared_ptr<const MapGeometry> m_centred;
};
