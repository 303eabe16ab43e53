/*
 * Tests the map pipeline from start to end. TopoJson::decode turns an atlas into features of
 * GeoPolygons and points. ShapeBlob encodes and decodes outlines as bytes. ShapeReader reads rows
 * of tbl_Shape into a ShapeSet, and WorldMap builds drawable places and regions from that set. The
 * file also checks EqualEarth projection and recentring, ScaledRing simplification at a drawing
 * scale, and ChoroplethClasses quantiles. The helpers in the anonymous namespace build rings,
 * atlases and rows. Each database test writes its own file in a QTemporaryDir through TestDatabase
 * before it opens that file with Database::open.
 */
#include "core/data/engine/Database.h"
#include "core/errors/AppError.h"
#include "core/map/ChoroplethClasses.h"
#include "core/map/EqualEarth.h"
#include "core/map/ScaledRing.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"
#include "core/map/WorldMap.h"
#include "support/TestDatabase.h"
#include "tools/shapes/TopoJson.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Two squares side by side share the arc x = 0: the west square
// takes it forwards, the east one backwards (-1 is arc 0 reversed).
// Delta-coded, scale 1.
const QByteArray SharedArc = R"({"type":"Topology",
  "transform":{"scale":[1,1],"translate":[0,0]},
  "objects":{"countries":{"type":"GeometryCollection","geometries":[
    {"type":"Polygon","id":"1","properties":{"name":"West"},"arcs":[[0,1]]},
    {"type":"Polygon","id":2,"properties":{"name":"East"},"arcs":[[-1,2]]}]}},
  "arcs":[[[0,0],[0,10]],
          [[0,10],[-10,0],[0,-10],[10,0]],
          [[0,0],[10,0],[0,10],[-10,0]]]})";

// Builds a ring from literal pairs so that expected coordinates read compactly in comparisons.
QList<QPointF> points(std::initializer_list<std::pair<double, double>> list)
{
    QList<QPointF> result;
    for (const auto &[x, y] : list)
        result.append(QPointF(x, y));
    return result;
}

// Shoelace formula. The result is absolute, so the ring's direction does not matter. A closed ring
// whose last point repeats the first adds a zero term, so open and closed rings give the same
// area. Example: the unit square (0,0),(1,0),(1,1),(0,1) sums to 2, which gives 1.
double area(const QList<QPointF> &ring)
{
    double sum = 0;
    // j starts at the last index and then trails i by one, so the edge from the last point back to
    // the first is counted.
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += ring[j].x() * ring[i].y() - ring[i].x() * ring[j].y();
    return std::abs(sum) / 2;
}

// Rings for drawing at a scale, by kind, centred near (0.5, 0.3) in projected units.
enum class RingKind { Circle, SquareOfManyPoints, Jagged, Noise, Tiny };

// Returns an open ring of count evenly spaced angles: the first point is not repeated at the end.
QList<QPointF> ringOf(RingKind kind, qsizetype count)
{
    QList<QPointF> ring;
    // The fixed seed gives the Noise rows the same points on every run, so their limits are
    // reproducible.
    QRandomGenerator random(29);
    for (qsizetype i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * double(i) / double(count);
        switch (kind) {
        case RingKind::Circle:
            ring.append(QPointF(0.5 + 0.3 * std::cos(angle), 0.3 + 0.2 * std::sin(angle)));
            break;
        // Example with count 4000: each side has 1000 points, and i = 2500 falls on side 2 halfway
        // along, giving (0.5, 1).
        case RingKind::SquareOfManyPoints: {
            // Four sides of count / 4 points each, every one on a straight line.
            const double along = double(i % (count / 4)) / double(count / 4);
            const QPointF corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
            // Clamped to 3 so that indices left over when count is not a multiple of four stay on
            // the last side instead of reading past corners[4].
            const qsizetype side = std::min<qsizetype>(i / (count / 4), 3);
            ring.append(corners[side] + (corners[side + 1] - corners[side]) * along);
            break;
        }
        // Odd points sit 0.12 further out on both axes, so the ring spans 2 × 0.42 = 0.84 by 2 ×
        // 0.32 = 0.64 units.
        case RingKind::Jagged: {
            // Every other point far out: a ring of thin spikes.
            const double out = i % 2 ? 0.12 : 0;
            ring.append(QPointF(0.5 + (0.3 + out) * std::cos(angle), 0.3 + (0.2 + out) * std::sin(angle)));
            break;
        }
        // Points fall anywhere in the unit square, so the ring crosses itself at random.
        case RingKind::Noise:
            ring.append(QPointF(random.generateDouble(), random.generateDouble()));
            break;
        // The diameter is 0.001 units: at 236 pixels per unit that is about a quarter of a pixel.
        case RingKind::Tiny:
            ring.append(QPointF(0.5 + 0.0005 * std::cos(angle), 0.3 + 0.0005 * std::sin(angle)));
            break;
        }
    }
    return ring;
}

// How far `p` lies from the closed outline through `ring`.
double distanceToOutline(const QPointF &p, const QList<QPointF> &ring)
{
    // Only consecutive pairs are measured, so the edge from last to first is counted only when the
    // ring is closed. The drawn rings passed in are checked to be closed.
    double nearest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        const QPointF a = ring[i], b = ring[i + 1];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        // The projection of p onto the segment is clamped to its ends. A segment of zero length
        // falls back to its start point. Example: p = (0.5, 1) against (0,0)–(1,0) gives t = 0.5
        // and a distance of 1.
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, QLineF(p, a + ab * t).length());
    }
    return nearest;
}

// Walks the border of a size × size degree cell counterclockwise, 8 samples per side, and projects
// each sample. The projected area then follows the curved edges instead of only the corners. The
// ring stays open, and area() closes it.
QList<QPointF> projectedCell(double lon, double lat, double size)
{
    QList<QPointF> cell;
    const int steps = 8;
    for (int i = 0; i < steps; ++i)
        cell.append(EqualEarth::project(lon + size * i / steps, lat));
    for (int i = 0; i < steps; ++i)
        cell.append(EqualEarth::project(lon + size, lat + size * i / steps));
    for (int i = 0; i < steps; ++i)
        cell.append(EqualEarth::project(lon + size - size * i / steps, lat + size));
    for (int i = 0; i < steps; ++i)
        cell.append(EqualEarth::project(lon, lat + size - size * i / steps));
    return cell;
}

// A ring of `count` points around a circle: nothing to leave out by
// distance, as in an outline made to be heavy.
GeoRing circle(qsizetype count, double radius = 10)
{
    // Reserving count entries avoids reallocations for the largest rings, which exceed
    // ShapeLimits::MaxOutlinePoints.
    GeoRing ring;
    ring.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // The constant is 2π, so the points are spread evenly around the full circle.
        const double angle = 6.283185307179586 * double(i) / double(count);
        ring.append(QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return ring;
}

// A shape row of tbl_Shape with its Id, kind, member list and outline.
QVariantList shapeRow(qint64 id, const QString &kind, const QVariant &members, const QVariant &outline)
{
    // The values follow the column order of ShapeReader::createStatement(), as the full rows in
    // readerAndRegions show. Members sits in the eighth column and Outline in the ninth. The two
    // numbers are fixed at 10, the next three columns are left null, and the region is "Europe".
    return {id, kind, 10, 10, QVariant(), QVariant(), QVariant(), members, outline, "Europe"};
}

// An atlas of one feature whose ring names `arcs` (a JSON array's text).
QByteArray atlasNaming(const QByteArray &arcs, const QByteArray &arcList = "[[[0,0],[1,0]],[[1,0],[1,1],[0,0]]]")
{
    // The text in arcs is spliced raw into the ring list, so it must be valid JSON for an array's
    // contents. The default arc list holds two arcs, so only indices 0 and 1 (and their reversals
    // -1 and -2) are in range.
    return R"({"type":"Topology","objects":{"countries":{"type":"GeometryCollection","geometries":[
        {"type":"Polygon","id":"999","properties":{"name":"Hostile"},"arcs":[)"
            + arcs + R"(]}]}},"arcs":)" + arcList + "}";
}

} // namespace

// QTest runs each private slot as a test. A slot named with _data supplies the rows that QFETCH
// reads in the slot of the same name.
class MapShapesTest : public QObject
{
    Q_OBJECT

private slots:
    // The West ring joins arc 0, (0,0)→(0,10), to arc 1, whose deltas from (0,10) give (-10,10),
    // (-10,0) and back to (0,0). East takes arc 0 reversed, then arc 2.
    void sharedArcIsWalkedBothWays()
    {
        const QList<TopoFeature> features = TopoJson::decode(SharedArc, QStringLiteral("countries"));
        QCOMPARE(features.size(), 2);
        QCOMPARE(features[0].id, QStringLiteral("1"));
        QCOMPARE(features[1].id, QStringLiteral("2")); // a numeric id reads as its digits
        QCOMPARE(features[0].name, QStringLiteral("West"));
        QCOMPARE(features[0].polygons.size(), 1);
        // The ring that is compared leaves out the closing point. Each arc's first point, which
        // repeats the previous arc's last, is kept only once.
        QCOMPARE(features[0].polygons[0].rings, QList<GeoRing>{points({{0, 0}, {0, 10}, {-10, 10}, {-10, 0}})});
        QCOMPARE(features[1].polygons[0].rings, QList<GeoRing>{points({{0, 10}, {0, 0}, {10, 0}, {10, 10}})});
    }

    // The first position decodes as 4 × 0.5 − 180 = −178 and 8 × 0.25 − 90 = −88. The delta (2,0)
    // then gives quantised (6,8), which is (−177, −88), and so on. The last delta returns to the
    // start and is dropped as the closing point.
    void quantisedArcsAreScaledAndMoved()
    {
        const QByteArray json = R"({"type":"Topology",
          "transform":{"scale":[0.5,0.25],"translate":[-180,-90]},
          "objects":{"o":{"type":"Polygon","arcs":[[0]]}},
          "arcs":[[[4,8],[2,0],[0,4],[-2,0],[0,-4]]]})";
        const QList<TopoFeature> features = TopoJson::decode(json, QStringLiteral("o"));
        QCOMPARE(features.size(), 1);
        QCOMPARE(features[0].polygons[0].rings[0], points({{-178, -88}, {-177, -88}, {-177, -87}, {-178, -87}}));
    }

    // Without a transform, arc positions are absolute, not deltas. The MultiPolygon's first
    // polygon has the outer ring from arc 0 and the hole from arc 1, and the second polygon is arc
    // 2 alone.
    void holeStaysWithItsPolygon()
    {
        const QByteArray json = R"({"type":"Topology",
          "objects":{"o":{"type":"GeometryCollection","geometries":[
            {"type":"MultiPolygon","id":"8","arcs":[[[0],[1]],[[2]]]}]}},
          "arcs":[[[0,0],[10,0],[10,10],[0,10],[0,0]],
                  [[4,4],[4,6],[6,6],[6,4],[4,4]],
                  [[20,0],[21,0],[21,1],[20,0]]]})";
        const QList<TopoFeature> features = TopoJson::decode(json, QStringLiteral("o"));
        QCOMPARE(features[0].polygons.size(), 2);
        QCOMPARE(features[0].polygons[0].rings.size(), 2);
        QCOMPARE(features[0].polygons[0].rings[1], points({{4, 4}, {4, 6}, {6, 6}, {6, 4}}));
        QCOMPARE(features[0].polygons[1].rings.size(), 1);
    }

    // The island's ring runs from 170 to −170 across ±180, so it is 20 degrees wide and 20 tall.
    // Cutting gives a part on [170, 180] and one on [−180, −170], each 10 by 20, for an area of
    // 200 each.
    void ringAcrossTheAntimeridianIsCut()
    {
        // An island from 170 E to 170 W, with a lake that crosses too.
        const QByteArray json = R"({"type":"Topology",
          "objects":{"o":{"type":"Polygon","id":"242","arcs":[[0],[1]]}},
          "arcs":[[[170,-10],[-170,-10],[-170,10],[170,10],[170,-10]],
                  [[175,-1],[175,1],[-175,1],[-175,-1],[175,-1]]]})";
        const QList<TopoFeature> features = TopoJson::decode(json, QStringLiteral("o"));
        const GeoPolygons &parts = features[0].polygons;
        QCOMPARE(parts.size(), 2);
        for (const GeoPolygon &part : parts) {
            QCOMPARE(part.rings.size(), 2); // each side keeps its half of the lake
            double west = 999, east = -999;
            for (const QPointF &p : part.rings[0]) {
                west = std::min(west, p.x());
                east = std::max(east, p.x());
                QVERIFY(std::abs(p.x()) <= 180);
            }
            QCOMPARE(east - west, 10.0);
            // The eastern part starts at 170 and the western part ends at −170, so each part meets
            // exactly one of these conditions.
            QVERIFY(west == 170 || east == -170);
        }
        // Nothing was lost: the halves together are the whole island's size.
        double total = 0;
        for (const GeoPolygon &part : parts)
            total += area(part.rings[0]);
        QCOMPARE(total, 400.0);
    }

    // The ring only touches ±180 along the map's edge around the south pole; it never crosses it.
    // The split must return it whole as a single ring.
    void ringAroundThePoleIsKept()
    {
        const GeoRing antarctica = points({{-180, -90}, {-180, -70}, {0, -65}, {180, -70}, {180, -90}});
        QCOMPARE(TopoJson::splitAtAntimeridian(antarctica), QList<GeoRing>{antarctica});
    }

    // Point coordinates are quantised but not delta coded: 80 × 0.1 − 180 = −172 and 810 × 0.1 −
    // 90 = −9. qFuzzyCompare allows for the inexact 0.1 scale.
    void pointOnlyEntity()
    {
        const QByteArray json = R"({"type":"Topology",
          "transform":{"scale":[0.1,0.1],"translate":[-180,-90]},
          "objects":{"o":{"type":"GeometryCollection","geometries":[
            {"type":"Point","id":"772","coordinates":[80,810]},
            {"type":"MultiPoint","id":"9","coordinates":[[0,0],[10,10]]}]}},
          "arcs":[]})";
        const QList<TopoFeature> features = TopoJson::decode(json, QStringLiteral("o"));
        QCOMPARE(features.size(), 2);
        QVERIFY(features[0].polygons.isEmpty());
        QCOMPARE(features[0].points.size(), 1);
        QVERIFY(qFuzzyCompare(features[0].points[0].x(), -172.0));
        QVERIFY(qFuzzyCompare(features[0].points[0].y(), -9.0));
        QCOMPARE(features[1].points.size(), 2);
    }

    // Each row must fail with InvalidArgument. −2 refers to arc 1 reversed, and only arc 0 exists.
    // Latitude 91 is read without a transform, so it lies past the pole. A position with a single
    // number has no latitude.
    void faultyTopologies_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("not a topology") << QByteArray(R"({"type":"FeatureCollection"})");
        QTest::newRow("object missing") << QByteArray(R"({"type":"Topology","objects":{},"arcs":[]})");
        QTest::newRow("arc out of range")
                << QByteArray(R"({"type":"Topology","objects":{"o":{"type":"Polygon","arcs":[[3]]}},"arcs":[]})");
        QTest::newRow("reversed arc out of range") << QByteArray(
                R"({"type":"Topology","objects":{"o":{"type":"Polygon","arcs":[[-2]]}},"arcs":[[[0,0]]]})");
        QTest::newRow("off the globe") << QByteArray(
                R"({"type":"Topology","objects":{"o":{"type":"Polygon","arcs":[[0]]}},"arcs":[[[0,0],[1e300,0],[0,1]]]})");
        QTest::newRow("point off the globe") << QByteArray(
                R"({"type":"Topology","objects":{"o":{"type":"Point","coordinates":[0,91]}},"arcs":[]})");
        QTest::newRow("short position") << QByteArray(
                R"({"type":"Topology","objects":{"o":{"type":"Polygon","arcs":[[0]]}},"arcs":[[[0]]]})");
    }
    // QFAIL is reached only if decode returns. An exception other than AppError leaves the slot
    // and fails the test as well.
    void faultyTopologies()
    {
        QFETCH(QByteArray, json);
        try {
            TopoJson::decode(json, QStringLiteral("o"));
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.number(), ErrorNumber::InvalidArgument);
        }
    }

    // A point moved to a map with another middle lands where projecting its
    // longitude and latitude anew puts it, at every latitude up to the poles.
    void recentringMatchesProjectingAnew_data()
    {
        QTest::addColumn<double>("centre");
        QTest::newRow("175 east") << 175.0;
        QTest::newRow("150 west") << -150.0;
        QTest::newRow("90 east") << 90.0;
    }
    void recentringMatchesProjectingAnew()
    {
        QFETCH(double, centre);
        // The grid steps 2.5 degrees in latitude and 7.5 degrees in longitude. It includes both
        // poles and both ±180 meridians, where a projection is most likely to diverge.
        for (double latitude = -90; latitude <= 90; latitude += 2.5)
            for (double longitude = -180; longitude <= 180; longitude += 7.5) {
                const QPointF moved = EqualEarth::recentred(EqualEarth::project(longitude, latitude), centre);
                const QPointF anew = EqualEarth::project(QPointF(longitude, latitude), centre);
                // The point on the new edge itself may go to either side.
                if (std::abs(std::abs(EqualEarth::wrapped(longitude - centre)) - 180) < 1e-6)
                    continue;
                // The tolerance is in projected units, whose world width is about 5.4.
                QVERIFY2(QLineF(moved, anew).length() < 1e-7,
                         qPrintable(QStringLiteral("%1, %2: %3")
                                            .arg(longitude)
                                            .arg(latitude)
                                            .arg(QLineF(moved, anew).length())));
            }
    }

    // The bounds are checked against the projection's known extent of about 2.7066 by 1.3173 units
    // from the centre. The symmetry check shows that south and west mirror north and east through
    // the origin.
    void equalEarthKeepsAreas()
    {
        QCOMPARE(EqualEarth::project(0, 0), QPointF(0, 0));
        const QRectF world = EqualEarth::worldBounds();
        QVERIFY(std::abs(world.right() - 2.7066) < 1e-3);
        QVERIFY(std::abs(world.bottom() - 1.3173) < 1e-3);
        QCOMPARE(EqualEarth::project(-30, -40), -EqualEarth::project(30, 40));
        // Equal areas on the globe are equal on the map: a degree cell's area
        // goes with the difference of the sines of its latitudes.
        const auto globe = [](double lat) {
            const double r = 3.14159265358979 / 180;
            return std::sin((lat + 1) * r) - std::sin(lat * r);
        };
        // The equator cell and the other cells lie at different longitudes, so the check also
        // shows that the area does not depend on longitude.
        const double equator = area(projectedCell(10, 0, 1));
        for (double lat : {30.0, 60.0, 80.0}) {
            const double ratio = area(projectedCell(100, lat, 1)) / equator;
            // The ratio of map areas must match the ratio on the sphere within 0.1%. The globe
            // lambda's rounded π cancels in the ratio.
            QVERIFY2(std::abs(ratio / (globe(lat) / globe(0)) - 1) < 1e-3, qPrintable(QString::number(lat)));
        }
    }

    // The points include values near −180 and −90 and a fraction of five decimals. The empty list
    // must also come back empty, not fail.
    void blobRoundTrip()
    {
        GeoPolygons shape{GeoPolygon{{points({{2.5, 48.12345}, {-179.99999, -89.5}, {0, 0}})}}};
        QCOMPARE(ShapeBlob::decode(ShapeBlob::encode(shape)), shape);
        QCOMPARE(ShapeBlob::decode(ShapeBlob::encode({})), GeoPolygons{});
    }

    void damagedBlob_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A valid blob to damage. The rows below read its first four bytes as a magic and bytes 4
        // to 7 as a count, with the most significant byte last.
        const QByteArray good = ShapeBlob::encode({GeoPolygon{{points({{1, 1}, {2, 2}, {3, 1}})}}});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no magic") << QByteArray("XXXX") + good.mid(4);
        QTest::newRow("cut short") << good.left(good.size() - 3);
        // Four extra zero bytes after a complete blob must be refused, so the decoder has to
        // consume exactly every byte.
        QTest::newRow("trailing bytes") << good + QByteArray(4, '\0');
        QByteArray huge = good;
        // Setting bytes 4 to 7 this way gives a count of 0x7fffffff, far more entries than the
        // bytes that follow can hold.
        huge[4] = '\xff';
        huge[5] = '\xff';
        huge[6] = '\xff';
        huge[7] = '\x7f';
        QTest::newRow("count past the end") << huge;
        QByteArray negative = good;
        // Setting the top bit of the count's last byte makes it negative when read as a signed
        // number.
        negative[7] = '\x80';
        QTest::newRow("negative count") << negative;
        QByteArray far = good;
        far[good.size() - 1] = '\x7f'; // a latitude far beyond the pole
        QTest::newRow("off the globe") << far;
        // Found by fuzzing: a hole without points.
        QTest::newRow("empty ring") << QByteArray::fromBase64(
                "S1NIMQEAAAACAAAABAAAAEDLAwHAvQEAAAAAAAAA8P/A6iEBQEIPAEBmAwFAQg8AAAAAAA==");
        // These last rows are encoded without error, yet decode must refuse them. Encoding does
        // not apply the limits that decoding enforces.
        QTest::newRow("ring of two points") << ShapeBlob::encode({GeoPolygon{{points({{1, 1}, {2, 2}})}}});
        QTest::newRow("polygon without rings") << ShapeBlob::encode({GeoPolygon{}});
        QTest::newRow("more points than the importer writes")
                << ShapeBlob::encode({GeoPolygon{{circle(ShapeLimits::MaxOutlinePoints + 1)}}});
    }
    // The rows must throw AppError specifically; a crash or another exception type fails the row.
    void damagedBlob()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(AppError, ShapeBlob::decode(bytes));
    }

    // What a stored shape may weigh: an outline within the bounds is drawn
    // with at most MaxDrawnPoints points whatever it holds, a union's
    // repeated members count once, and a shape beyond the bounds is refused.
    // An outline drawn at a scale: ordinary rings stay within a pixel of
    // what is stored with far fewer points, hostile ones are cut to what
    // their size on screen can show, and rings under a pixel are a dot.
    void drawingKeepsWhatThePixelsShow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<double>("scale");  // device pixels per unit
        QTest::addColumn<bool>("ordinary"); // within a pixel of every stored point
        QTest::addColumn<qsizetype>("atMost");
        // The kind is stored as an int in the table and turned back into a RingKind when the test
        // reads it.
        const auto row = [](const char *name, RingKind kind, qsizetype count, double scale, bool ordinary,
                            qsizetype atMost) {
            QTest::newRow(name) << int(kind) << count << scale << ordinary << atMost;
        };
        // A world map of 1,280 pixels is about 236 pixels per unit. A hostile
        // ring is drawn with at most one point per pixel of its width and
        // height on screen, and a few (the jagged rings span 0.84 by 0.64).
        // The points are stored as floats, which may round a span up by a
        // hair: one pixel more of budget at most.
        const auto pixels = [](double width, double height, double scale) {
            // Example for the jagged ring at 236 pixels per unit: (0.84 + 0.64) × 236 = 349.28,
            // rounded up to 350, then 16 + 350 + 1 = 367, plus 1, giving a limit of 368 points.
            return qsizetype(16 + std::ceil((width + height) * scale) + 1) + 1;
        };
        // The circle spans 0.6 by 0.4 units, about 142 by 94 pixels here, so 200 points are enough
        // to stay within a pixel.
        row("circle of 7,800 points, world", RingKind::Circle, 7800, 236, true, 200);
        row("circle of 7,800 points, zoomed in", RingKind::Circle, 7800, 15000, true, 3000);
        // Points on the straight sides add nothing, so only the four corners and the closing point
        // should remain.
        row("square of 4,000 points on its sides", RingKind::SquareOfManyPoints, 4000, 800, true, 5);
        row("jagged ring of 7,800 points, world", RingKind::Jagged, 7800, 236, false, pixels(0.84, 0.64, 236));
        row("jagged ring of 7,800 points, zoomed in", RingKind::Jagged, 7800, 2000, false,
            pixels(0.84, 0.64, 2000));
        row("jagged ring of 100,000 points, zoomed in far", RingKind::Jagged, 100000, 15000, false,
            pixels(0.84, 0.64, 15000));
        row("100,000 points of noise", RingKind::Noise, 100000, 800, false, pixels(1, 1, 800));
        // A quarter-pixel island is drawn as a one-pixel square: four corners plus the closing
        // point.
        row("island under a pixel: a dot", RingKind::Tiny, 500, 236, false, 5);
    }
    void drawingKeepsWhatThePixelsShow()
    {
        QFETCH(int, kind);
        QFETCH(qsizetype, count);
        QFETCH(double, scale);
        QFETCH(bool, ordinary);
        QFETCH(qsizetype, atMost);
        const QList<QPointF> stored = ringOf(RingKind(kind), count);
        const ScaledRing ring(stored);
        const QList<QPointF> drawn = ring.at(scale);
        QVERIFY2(drawn.size() <= atMost, qPrintable(QString::number(drawn.size())));
        // Four points is the smallest closed ring that can enclose an area: three corners and the
        // repeated first point.
        QVERIFY(drawn.size() >= 4);
        QCOMPARE(drawn.first(), drawn.last());
        // Every point drawn lies within the stored ring's bounds (a dot: within a pixel of them).
        const QRectF around = ring.bounds().adjusted(-1 / scale, -1 / scale, 1 / scale, 1 / scale);
        for (const QPointF &p : drawn)
            QVERIFY(around.contains(p));
        if (RingKind(kind) == RingKind::Tiny) {
            // A pixel's square about the island.
            QVERIFY(std::abs(area(drawn) * scale * scale - 1) < 1e-6);
            QVERIFY(QRectF(drawn.first(), drawn.at(2)).normalized().contains(ring.bounds().center()));
        }
        // Only ordinary rings promise fidelity. Each stored point must lie within one pixel of the
        // drawn outline, which is closed, so every one of its edges is measured.
        if (ordinary) {
            double farthest = 0;
            for (const QPointF &p : stored)
                farthest = std::max(farthest, distanceToOutline(p, drawn) * scale);
            QVERIFY2(farthest <= 1.0, qPrintable(QStringLiteral("%1 px").arg(farthest)));
        }
        // What a coarser scale keeps, a finer one keeps too.
        const QList<QPointF> coarser = ring.at(scale / 4);
        // Dividing the scale by 4 must not add points, so zooming out never draws more than
        // zooming in.
        QVERIFY(coarser.size() <= drawn.size());
    }

    void shapesCostWhatIsDrawn_data()
    {
        QTest::addColumn<QVariant>("members");
        QTest::addColumn<qsizetype>("outlinePoints");
        QTest::addColumn<qsizetype>("drawnAtMost");
        QTest::addColumn<qsizetype>("memberCount");
        // An outline of exactly MaxOutlinePoints is accepted, and it is drawn with between 90% of
        // MaxDrawnPoints and MaxDrawnPoints points.
        QTest::newRow("outline of the most points accepted")
                << QVariant() << ShapeLimits::MaxOutlinePoints << ShapeLimits::MaxDrawnPoints << qsizetype(0);
        // A 7,800-point circle is below the drawing limit, so between 7,020 and 7,800 of its
        // points are drawn.
        QTest::newRow("real-sized outline drawn whole")
                << QVariant() << qsizetype(7800) << qsizetype(7800) << qsizetype(0);
        QString repeated;
        for (int i = 0; i < 2000; ++i)
            repeated += QStringLiteral("7,");
        // The text is 2,000 copies of "7," followed by "8", so there is no trailing comma. Ids 7
        // and 8 have no rows of their own, yet the place still lists both, once each.
        QTest::newRow("one member named 2,000 times")
                << QVariant(repeated + QStringLiteral("8")) << qsizetype(0) << qsizetype(0) << qsizetype(2);
    }
    void shapesCostWhatIsDrawn()
    {
        QFETCH(QVariant, members);
        QFETCH(qsizetype, outlinePoints);
        QFETCH(qsizetype, drawnAtMost);
        QFETCH(qsizetype, memberCount);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kartavia.mdb"));
        // A null outline stands for a shape given by members alone, which is drawn with 0 points.
        const QVariant outline =
                outlinePoints ? QVariant(ShapeBlob::encode({GeoPolygon{{circle(outlinePoints)}}})) : QVariant();
        // TestDatabase returns an empty string on success, so any message it returns fails the
        // comparison and shows up in the test log.
        QCOMPARE(TestDatabase::create(path, ShapeReader::createStatement(),
                                      {shapeRow(1, members.isNull() ? "outline" : "members", members, outline)}),
                 QString());
        Database db = Database::open(path);
        const WorldMap map(ShapeReader::read(db));
        const MapPlace *place = map.place(1);
        QVERIFY(place);
        qsizetype drawn = 0;
        for (const RingPoints &ring : place->rings)
            drawn += ring.size();
        QVERIFY2(drawn <= drawnAtMost, qPrintable(QString::number(drawn)));
        // The lower bound of 90% of the limit shows that the limit is used rather than cut far
        // below. For the members row both bounds are 0.
        QVERIFY(drawn >= drawnAtMost * 9 / 10);
        QCOMPARE(place->members.size(), memberCount);
    }

    // A stored shape the viewer cannot take is refused with a box that names
    // the table, the row by its country and Id, and the column.
    void faultsNameTheirPlace_data()
    {
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("why");
        QTest::newRow("outline over the bounds")
                << shapeRow(1, "outline", QVariant(),
                            ShapeBlob::encode({GeoPolygon{{circle(ShapeLimits::MaxOutlinePoints + 1)}}}))
                << "tbl_Shape, row of France, Id 1, column Outline"
                << "more than 100000 points";
        QTest::newRow("damaged outline") << shapeRow(1, "outline", QVariant(), QByteArray("KSH1\x01"))
                                         << "tbl_Shape, row of France, Id 1, column Outline"
                                         << "outline is damaged";
        QTest::newRow("member that is no Id")
                << shapeRow(1, "members", "3,x9", QVariant()) << "tbl_Shape, row of France, Id 1, column Members"
                << "\u201cx9\u201d";
        QString many;
        for (int i = 1; i <= ShapeLimits::MaxMembers + 1; ++i)
            many += QString::number(i) + QLatin1Char(',');
        QTest::newRow("too many members")
                << shapeRow(1, "members", many, QVariant()) << "tbl_Shape, row of France, Id 1, column Members"
                << "more than 1000 members";
        QTest::newRow("row of a country not listed") << shapeRow(12, "outline", QVariant(), QByteArray("XXXX"))
                                                     << "tbl_Shape, row Id 12, column Outline"
                                                     << "outline is damaged";
    }
    // tbl_Country names Id 1 France, so rows with Id 1 are placed by the country's short name. Id
    // 12 has no country and is placed by Id alone.
    void faultsNameTheirPlace()
    {
        QFETCH(QVariantList, row);
        QFETCH(QString, where);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kartavia.mdb"));
        QCOMPARE(TestDatabase::create(path,
                                      QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                                     "CountryNameLong TEXT)"),
                                      {{1, "France", "French Republic"}}),
                 QString());
        QCOMPARE(TestDatabase::exec(path, ShapeReader::createStatement()), QString());
        QCOMPARE(TestDatabase::insert(path, QStringLiteral("tbl_Shape"), {row}), QString());
        Database db = Database::open(path);
        try {
            ShapeReader::read(db);
            QFAIL("no error");
        } catch (const AppError &error) {
            // The place must appear inside parentheses, and the wording must not mention
            // tbl_Country, which is only used to look up the name.
            QVERIFY2(error.description().contains(QLatin1Char('(') + where + QLatin1Char(')')),
                     qPrintable(error.description()));
            QVERIFY2(error.description().contains(why), qPrintable(error.description()));
            QVERIFY2(!error.description().contains(QStringLiteral("tbl_Country")),
                     qPrintable(error.description()));
        }
    }

    // An atlas is refused before it is decoded when one feature would expand
    // beyond what the viewer takes, and the message names the feature; an
    // arc index that is no whole number is named as written.
    void atlasBeyondTheBoundsIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("why");
        QByteArray repeated = "[";
        // 150,000 references to arc 0, a two-point arc, would expand the one feature beyond the
        // outline limit, which the expected message gives as 100000 points.
        for (int i = 0; i < 150000; ++i)
            repeated += i ? ",0" : "0";
        repeated += "]";
        QTest::newRow("one arc named 150,000 times")
                << atlasNaming(repeated)
                << "the feature \"Hostile\" (id \"999\"): its outline would have more than "
                   "100000 points";
        QByteArray longArc = "[[";
        // The loop runs MaxOutlinePoints + 1 times, so the single arc is one position over the
        // limit.
        for (int i = 0; i <= ShapeLimits::MaxOutlinePoints; ++i)
            longArc += i ? ",[0,0]" : "[0,0]";
        longArc += "]]";
        QTest::newRow("one arc of too many points")
                << atlasNaming("[0]", longArc)
                << "the feature \"Hostile\" (id \"999\"): its outline would have more";
        QTest::newRow("arc index as text")
                << atlasNaming(R"(["x",1])")
                << "the feature \"Hostile\" (id \"999\"): the arc index \"x\" is not a "
                   "whole number";
        // The index 0.5 must be quoted as written, not rounded or converted to an integer.
        QTest::newRow("arc index with a fraction")
                << atlasNaming("[0.5,1]") << "the arc index 0.5 is not a whole number";
    }
    void atlasBeyondTheBoundsIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, why);
        try {
            TopoJson::decode(json, QStringLiteral("countries"));
            QFAIL("no error");
        } catch (const AppError &error) {
            QVERIFY2(error.description().contains(why), qPrintable(error.description()));
            // The message must not show 2^63, the size of the smallest 64-bit integer, in place of
            // the index as it was written.
            QVERIFY(!error.description().contains(QStringLiteral("9223372036854775808")));
        }
    }

    void choroplethQuantiles_data()
    {
        QTest::addColumn<QList<double>>("values"); // NaN: no value
        QTest::addColumn<QList<int>>("classes");
        // NaN marks a country without a value: the test gives it rank 0, and it must get class −1.
        const double none = std::nan("");
        // Ten distinct values fall into classes 4 down to 0, two per class, with the highest
        // values in class 4.
        QTest::newRow("even") << QList<double>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}
                              << QList<int>{4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
        // Five equal 1s all take class 0, so a tie is never split across a class boundary.
        QTest::newRow("ties share a class")
                << QList<double>{6, 5, 4, 3, 2, 1, 1, 1, 1, 1} << QList<int>{4, 4, 3, 2, 1, 0, 0, 0, 0, 0};
        // With only three values, equal values still share a class, and the classes used start at
        // 0.
        QTest::newRow("fewer values than classes") << QList<double>{-3, 7, 7} << QList<int>{0, 1, 1};
        QTest::newRow("without values") << QList<double>{5, none, 1, none} << QList<int>{1, -1, 0, -1};
        QTest::newRow("all equal") << QList<double>{2, 2, 2} << QList<int>{0, 0, 0};
        QTest::newRow("none at all") << QList<double>{none} << QList<int>{-1};
    }
    void choroplethQuantiles()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, classes);
        QList<RankedCountry> countries;
        for (double value : values) {
            RankedCountry country;
            country.rank = std::isnan(value) ? 0 : 1;
            country.value = std::isnan(value) ? 0 : value;
            countries.append(country);
        }
        const ChoroplethClasses classed(countries);
        QList<int> got;
        for (int i = 0; i < countries.size(); ++i)
            got.append(classed.classOf(i));
        QCOMPARE(got, classes);
        int sized = 0;
        for (const ChoroplethClasses::Range &range : classed.ranges()) {
            // lowest and highest are indices into countries, and the value at lowest must not
            // exceed the value at highest.
            QVERIFY(countries[range.lowest].value <= countries[range.highest].value);
            sized += range.size;
        }
        // The range sizes must add up to the number of countries that have a class, so every
        // country without a value is left out of all ranges.
        QCOMPARE(sized, int(std::count_if(classes.begin(), classes.end(), [](int c) { return c >= 0; })));
    }

    // A database with tbl_Country but no tbl_Shape must report a map that is unavailable instead
    // of throwing.
    void readerWithoutTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kartavia.mdb"));
        QCOMPARE(TestDatabase::create(path, QStringLiteral("create table tbl_Country (Id LONG)"), {{1}}),
                 QString());
        Database db = Database::open(path);
        const ShapeSet set = ShapeReader::read(db);
        QVERIFY(!set.available);
        QVERIFY(set.shapes.isEmpty());
    }

    void readerAndRegions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kartavia.mdb"));
        // France has two polygons, the mainland around (−5..8, 43..51) and an overseas part around
        // (−54..−51, 2..6). Its row also gives the capital at latitude 48.9, longitude 2.3.
        const QByteArray france =
                ShapeBlob::encode({GeoPolygon{{points({{-5, 43}, {8, 43}, {8, 51}, {-5, 51}})}},
                                   GeoPolygon{{points({{-54, 2}, {-51, 2}, {-51, 6}, {-54, 6}})}}});
        const QByteArray islet = ShapeBlob::encode({GeoPolygon{{points({{10, 10}, {10.2, 10}, {10.2, 10.3}})}}});
        // The row of kind "a later kind" is unknown to the reader, which skips it rather than
        // failing. Of the six rows, five become places, and place 6 is null.
        QCOMPARE(TestDatabase::create(path, ShapeReader::createStatement(),
                                      {{1, "outline", 46, 2, 48.9, 2.3, QVariant(), QVariant(), france, "Europe"},
                                       {2, "marker", 0, -160, QVariant(), QVariant(), 112.0, QVariant(),
                                        QVariant(), QVariant()},
                                       {3, "world", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                        QVariant(), QVariant(), QVariant()},
                                       {4, "members", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                        "1, 5", QVariant(), QVariant()},
                                       {5, "outline", 10, 10, QVariant(), QVariant(), QVariant(), QVariant(),
                                        islet, QVariant()},
                                       {6, "a later kind", 0, 0, QVariant(), QVariant(), QVariant(), QVariant(),
                                        QVariant(), QVariant()}}),
                 QString());
        Database db = Database::open(path);
        const WorldMap map(ShapeReader::read(db));
        QVERIFY(map.available());
        QCOMPARE(map.places().size(), 5);
        QVERIFY(!map.place(6));

        const MapPlace *fr = map.place(1);
        QVERIFY(fr && !fr->small);
        QCOMPARE(fr->region, QStringLiteral("Europe"));
        QCOMPARE(fr->rings.size(), 2);
        // The region is that of the part with the capital, not of the overseas part.
        const QRectF region = map.regionOf(1);
        QVERIFY(region.contains(EqualEarth::project(2.3, 48.9)));
        QVERIFY(!region.contains(EqualEarth::project(-53, 4)));
        QVERIFY(region.width() < 1.0);

        // The islet is a triangle of 0.2 by 0.3 degrees, which is flagged small, and its region
        // still contains its interior.
        QVERIFY(map.place(5)->small);
        QVERIFY(map.regionOf(5).contains(EqualEarth::project(10.1, 10.1)));

        // An ocean's region covers its extent; the World is the whole map.
        const QRectF pacific = map.regionOf(2);
        QVERIFY(pacific.contains(EqualEarth::project(-160, 0)));
        QVERIFY(pacific.width() > EqualEarth::project(100, 0).x());
        QCOMPARE(map.regionOf(3), WorldMap::world());
        // An Id with no row falls back to the whole world.
        QCOMPARE(map.regionOf(99), WorldMap::world());
        QVERIFY(WorldMap::world().contains(pacific));
        // A union shows its members.
        QVERIFY(map.regionOf(4).contains(fr->mainBounds));
        QVERIFY(map.regionOf(4).contains(map.place(5)->centre));
    }
};

// QTEST_GUILESS_MAIN provides main() with a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(MapShapesTest)
#include "MapShapesTest.moc"
