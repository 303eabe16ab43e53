// A stored country outline and a TopoJSON atlas: the two forms of map shape
// that the program reads. The first byte picks the reader.
#include "core/errors/AppError.h"
#include "core/map/ShapeBlob.h"
#include "core/map/WorldMap.h"
#include "fuzz/FuzzSupport.h"
#include "tools/shapes/TopoJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = FuzzSupport::bytesOf(data + 1, size - 1);
    try {
        if (data[0] & 1) {
            const QList<TopoFeature> features = TopoJson::decode(bytes, QStringLiteral("countries"));
            for (const TopoFeature &feature : features)
                for (const GeoPolygon &polygon : feature.polygons)
                    for (const GeoRing &ring : polygon.rings)
                        TopoJson::splitAtAntimeridian(ring);
        } else {
            ShapeSet set;
            set.available = true;
            CountryShape shape;
            shape.id = 1;
            shape.kind = CountryShape::Kind::Outline;
            shape.outline = ShapeBlob::decode(bytes);
            set.shapes.append(shape);
            const WorldMap map(set);
            map.regionOf(1);
        }
    } catch (const AppError &) {
    }
    return 0;
}
