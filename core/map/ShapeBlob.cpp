/*
 * Converts a country's outline between polygons of longitude and latitude points and a byte form.
 * The byte form is a four-byte tag, a polygon count, then for each polygon a ring count, and for
 * each ring a point count followed by x and y as 32-bit little-endian integers. encode writes it
 * with put. decode walks the same layout with an Input cursor, checking each count against the
 * bytes left and the running totals against ShapeLimits before allocating anything. Any mismatch,
 * including bytes left over, throws the damaged error.
 */
#include "core/map/ShapeBlob.h"

#include "core/errors/AppError.h"
#include "core/map/ShapeLimits.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char Magic[4] = {'K', 'S', 'H', '1'};
// Degrees are scaled by this and rounded: 12.345678 is stored as 1234568 and read back as
// 12.34568.
constexpr double Unit = 1e5;

void put(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

class Input
{
public:
    explicit Input(const QByteArray &bytes) : m_bytes(bytes) {}

    qint32 next()
    {
        if (m_bytes.size() - m_at < 4)
            throw damaged();
        const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    // A count of items of `size` four-byte numbers each, which must fit in what remains.
    qint32 count(int size)
    {
        const qint32 n = next();
        // The product is taken in 64 bits so that a huge count cannot wrap past the check. For
        // example, count(2) for 3 points needs 24 bytes left: two four-byte numbers per point.
        if (n < 0 || qint64(n) * size * 4 > m_bytes.size() - m_at)
            throw damaged();
        return n;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

    static AppError damaged(const QString &why = QCoreApplication::translate("MapFault",
                                                                             "its bytes do not make an outline"))
    {
        return AppError(ErrorNumber::InvalidArgument,
                        QCoreApplication::translate("MapFault", "The outline is damaged: %1").arg(why));
    }

private:
    // Held by reference: an Input must not outlive the array it reads.
    const QByteArray &m_bytes;
    // Starts past the four-byte tag, which decode checks before building an Input.
    qsizetype m_at = 4;
};

} // namespace

QByteArray ShapeBlob::encode(const GeoPolygons &polygons)
{
    QByteArray out(Magic, 4);
    put(out, qint32(polygons.size()));
    for (const GeoPolygon &polygon : polygons) {
        put(out, qint32(polygon.rings.size()));
        for (const GeoRing &ring : polygon.rings) {
            put(out, qint32(ring.size()));
            for (const QPointF &p : ring) {
                put(out, qint32(std::lround(p.x() * Unit)));
                put(out, qint32(std::lround(p.y() * Unit)));
            }
        }
    }
    return out;
}

GeoPolygons ShapeBlob::decode(const QByteArray &bytes)
{
    if (bytes.size() < 4 || std::memcmp(bytes.constData(), Magic, 4) != 0)
        throw Input::damaged();
    Input in(bytes);
    GeoPolygons polygons;
    // Each polygon needs at least its ring count, each ring its point count.
    const qint32 polygonCount = in.count(1);
    // Capped because every polygon has at least one ring, so more polygons than the ring limit are
    // refused below anyway.
    polygons.reserve(std::min<qint32>(polygonCount, ShapeLimits::MaxOutlineRings));
    // An outline larger than the importer writes is refused before it is
    // built: its drawing would cost far more than its bytes.
    qsizetype points = 0;
    qsizetype rings = 0;
    for (qint32 i = 0; i < polygonCount; ++i) {
        GeoPolygon polygon;
        // No polygon without an outline, no ring without an area.
        const qint32 ringCount = in.count(1);
        if (ringCount < 1)
            throw Input::damaged();
        for (qint32 r = 0; r < ringCount; ++r) {
            const qint32 pointCount = in.count(2);
            if (pointCount < 3)
                throw Input::damaged();
            points += pointCount;
            // Both totals are checked before the ring's points are reserved or read, so an
            // oversized outline fails without allocating them.
            if (++rings > ShapeLimits::MaxOutlineRings)
                throw Input::damaged(QCoreApplication::translate("MapFault", "more than %1 rings")
                                             .arg(ShapeLimits::MaxOutlineRings));
            if (points > ShapeLimits::MaxOutlinePoints)
                throw Input::damaged(QCoreApplication::translate("MapFault", "more than %1 points")
                                             .arg(ShapeLimits::MaxOutlinePoints));
            GeoRing ring;
            ring.reserve(pointCount);
            for (qint32 k = 0; k < pointCount; ++k) {
                const double x = in.next() / Unit;
                const double y = in.next() / Unit;
                // Longitude may run to ±360 and latitude to ±90.
                if (std::abs(x) > 360 || std::abs(y) > 90)
                    throw Input::damaged(QCoreApplication::translate("MapFault", "a point lies off the globe"));
                ring.append(QPointF(x, y));
            }
            polygon.rings.append(std::move(ring));
        }
        polygons.append(std::move(polygon));
    }
    // Trailing bytes after the last polygon also count as damage.
    if (!in.atEnd())
        throw Input::damaged();
    return polygons;
}
