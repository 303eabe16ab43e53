// A stored member list of a union: parsed with its bounds, its members each
// once, and the map built over them.
#include "core/errors/AppError.h"
#include "core/map/ShapeLimits.h"
#include "core/map/WorldMap.h"
#include "fuzz/FuzzSupport.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString list = QString::fromUtf8(FuzzSupport::bytesOf(data, size));
    try {
        const QList<qint32> members = ShapeLimits::parseMembers(list);
        // The bounds hold, and no member comes twice.
        if (members.size() > ShapeLimits::MaxMembers
            || QSet<qint32>(members.begin(), members.end()).size() != members.size())
            std::abort();
        ShapeSet set;
        set.available = true;
        CountryShape shape;
        shape.id = 1;
        shape.kind = CountryShape::Kind::Members;
        shape.members = members;
        set.shapes.append(shape);
        const WorldMap map(set);
        map.regionOf(1);
    } catch (const AppError &) {
    }
    return 0;
}
