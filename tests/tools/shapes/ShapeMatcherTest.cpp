/*
 * Tests how fact-sheet entities are matched to features of a small hand-written topology atlas,
 * using a table of ISO codes. Each test builds its own ShapeMatcher from the Atlas and IsoCodes
 * constants. match takes an entity and a map from lower-case names to ids, and returns a
 * ShapeMatch; the tests check its how text, its far flag and its shape. Other tests cover reading
 * coordinate text, building entities from fact-sheet JSON, refusing unusable input, and a round
 * trip of matches through a database table read back by ShapeReader.
 */
#include "core/data/engine/Database.h"
#include "core/map/ShapeReader.h"
#include "support/TestDatabase.h"
#include "tools/files/ImportError.h"
#include "tools/shapes/ShapeMatcher.h"
#include "tools/shapes/ShapeTableWriter.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An atlas of boxes: France (250), Australia and Ashmore sharing 036,
// Palestine (275) of two parts, Kosovo without an ISO code (-2).
const QByteArray Atlas = R"({"type":"Topology",
  "objects":{"countries":{"type":"GeometryCollection","geometries":[
    {"type":"Polygon","id":"250","properties":{"name":"France"},"arcs":[[0]]},
    {"type":"Polygon","id":"036","properties":{"name":"Australia"},"arcs":[[1]]},
    {"type":"Polygon","id":"036","properties":{"name":"Ashmore and Cartier Is."},"arcs":[[2]]},
    {"type":"MultiPolygon","id":"275","properties":{"name":"Palestine"},"arcs":[[[3]],[[4]]]},
    {"type":"Polygon","id":"-2","properties":{"name":"Kosovo"},"arcs":[[5]]}]}},
  "arcs":[[[-5,43],[8,43],[8,51],[-5,51],[-5,43]],
          [[113,-39],[153,-39],[153,-11],[113,-11],[113,-39]],
          [[123,-12.3],[123.2,-12.3],[123.2,-12.1],[123,-12.3]],
          [[34.2,31.2],[34.5,31.2],[34.5,31.6],[34.2,31.2]],
          [[34.9,31.3],[35.6,31.3],[35.6,32.5],[34.9,32.5],[34.9,31.3]],
          [[20,42],[21.8,42],[21.8,43.3],[20,43.3],[20,42]]]})";

// The table links two-letter codes to the atlas's numeric ids. TK's 772 has no feature in the
// atlas, and the "not in the atlas" row relies on that to get a marker. The atlas's -2 appears in
// no entry here.
const QByteArray IsoCodes = R"({"3166-1":[{"alpha_2":"FR","numeric":"250"},{"alpha_2":"AU","numeric":"036"},
    {"alpha_2":"PS","numeric":"275"},{"alpha_2":"TK","numeric":"772"}]})";

// The fixed id 1 is replaced by the database ids 6 and 7 in tableRoundTrip. All other fields keep
// the defaults of ShapeEntity.
ShapeEntity entity(const QString &code, const QString &iso, std::optional<QPointF> place)
{
    ShapeEntity e;
    e.id = 1;
    e.code = code;
    e.iso = iso;
    e.place = place;
    return e;
}

} // namespace

class ShapeMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // The point is (longitude, latitude), and minutes are sixtieths of a degree. S and W make a
    // value negative, so "9 10 S, 171 45 W" gives x = -171.75 and y = -9 - 10/60, about -9.167. A
    // latitude of 95 is past the pole, so it gives no point, just as text without coordinates
    // does.
    void coordinates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("expected"); // (999, 999): none
        QTest::newRow("north east") << "46 00 N, 2 00 E" << QPointF(2, 46);
        QTest::newRow("south west") << "9 10 S, 171 45 W" << QPointF(-171.75, -9 - 10 / 60.0);
        QTest::newRow("with words after") << "48 52 N, 2 20 E; note" << QPointF(2 + 20 / 60.0, 48 + 52 / 60.0);
        QTest::newRow("a pole") << "90 00 S, 0 00 E" << QPointF(0, -90);
        QTest::newRow("beyond the globe") << "95 00 N, 2 00 E" << QPointF(999, 999);
        QTest::newRow("no coordinates") << "none" << QPointF(999, 999);
    }
    void coordinates()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, expected);
        const std::optional<QPointF> got = ShapeEntity::coordinates(text);
        // A sentinel x of 999 marks the rows that expect no point. Otherwise value_or makes a
        // missing result fail the comparison instead of throwing.
        if (expected.x() == 999)
            QVERIFY(!got);
        else
            QCOMPARE(got.value_or(QPointF(999, 999)), expected);
    }

    // Covers three shapes of fact-sheet JSON: a country with several named coordinate entries, an
    // ocean, and a union whose members are read out of free text.
    void entitiesFromTheFactbook()
    {
        const QJsonObject france = QJsonDocument::fromJson(R"({
            "Geography":{"Geographic coordinates":{"French Guiana":{"text":"4 00 N, 53 00 W"},
                                                   "metropolitan France":{"text":"46 00 N, 2 00 E"}},
                         "Map references":{"text":"Europe"},"Area":{"total":{"text":"643,801 sq km"}}},
            "Government":{"Capital":{"geographic coordinates":{"text":"48 52 N, 2 20 E"}}}})")
                                           .object();
        // France has two named coordinate entries, and the place comes from the metropolitan one,
        // (2, 46), not from French Guiana's. The code "FR" comes back lower-cased. The thousands
        // separator in "643,801" is dropped.
        const ShapeEntity fr = ShapeEntity::fromFactbook(6, "FR", "France", "FR", "europe/fr.json", france);
        QCOMPARE(fr.code, QStringLiteral("fr"));
        QCOMPARE(fr.place, std::optional<QPointF>(QPointF(2, 46)));
        QVERIFY(fr.capital);
        QCOMPARE(fr.region, QStringLiteral("Europe"));
        QCOMPARE(fr.areaKm2, 643801.0);
        QVERIFY(!fr.ocean);

        const QJsonObject pacific = QJsonDocument::fromJson(R"({"Geography":{
            "Geographic coordinates":{"text":"0 00 N, 160 00 W"},
            "Area":{"total":{"text":"155.557 million sq km"}}}})")
                                            .object();
        // This entity is flagged as an ocean. Its "155.557 million sq km" is scaled to 155.557e6.
        const ShapeEntity zn = ShapeEntity::fromFactbook(7, "zn", "Pacific Ocean", "", "oceans/zn.json", pacific);
        QVERIFY(zn.ocean);
        QCOMPARE(zn.areaKm2, 155.557e6);

        // The union's members, in plain text or in HTML paragraphs.
        for (const char *text : {"3 countries: Austria, Belgium, UK; note - candidates: Turkey",
                                 "<p>3 countries: Austria, Belgium, UK</p> <p>2 territories: Aruba, Saba</p>"}) {
            QJsonObject government;
            government["Member states"] = QJsonObject{{"text", QString::fromUtf8(text)}};
            const ShapeEntity ee = ShapeEntity::fromFactbook(8, "ee", "European Union", "eu", "europe/ee.json",
                                                             QJsonObject{{"Government", government}});
            // Both texts give the same three names. Dropped are the count with its colon, anything
            // after a semicolon, and any later paragraph.
            QCOMPARE(ee.memberNames, QStringList({"Austria", "Belgium", "UK"}));
        }
    }

    // Each row gives the entity's code, ISO code and place, and expects a how text and a far flag.
    // Far is true only in the second row: (60, 10) lies outside France's box of -5..8 by 43..51,
    // yet the ISO code still picks outline 250. The 036 and 275 rows take the feature or part that
    // holds the place. A place outside both parts of 275 gives a marker. The last row expects a
    // marker although (152, -18) lies inside Australia's box.
    void matching_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("far");
        QTest::newRow("by ISO code") << "fr"
                                     << "fr" << QPointF(2, 46) << "outline 250" << false;
        QTest::newRow("checked by coordinates") << "fr"
                                                << "fr" << QPointF(60, 10) << "outline 250" << true;
        QTest::newRow("a repeated id, by name") << "as"
                                                << "au" << QPointF(133, -27) << "outline 036" << false;
        QTest::newRow("the other of that id") << "at"
                                              << "au" << QPointF(123.1, -12.2) << "outline 036" << false;
        QTest::newRow("one part of a shared feature") << "gz"
                                                      << "" << QPointF(34.4, 31.4) << "outline 275" << false;
        QTest::newRow("the other part") << "we"
                                        << "" << QPointF(35.2, 32) << "outline 275" << false;
        QTest::newRow("a shared feature's parts all far away") << "gz"
                                                               << "" << QPointF(40, 31.4) << "marker" << false;
        QTest::newRow("no ISO code") << "kv"
                                     << "xk" << QPointF(21, 42.5) << "outline -2" << false;
        QTest::newRow("not in the atlas") << "tl"
                                          << "tk" << QPointF(-172, -9) << "marker" << false;
        QTest::newRow("a holder's flag") << "cr"
                                         << "au" << QPointF(152, -18) << "marker" << false;
    }
    void matching()
    {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        QFETCH(QPointF, place);
        QFETCH(QString, how);
        QFETCH(bool, far);
        // Each row gets a fresh matcher. The name map is empty because no row is a union.
        const ShapeMatcher matcher(Atlas, IsoCodes);
        const ShapeMatch match = matcher.match(entity(code, iso, place), {});
        QCOMPARE(match.how, how);
        QCOMPARE(match.farFromPlace, far);
        if (how.startsWith("outline")) {
            QCOMPARE(match.shape.kind, CountryShape::Kind::Outline);
            QCOMPARE(match.shape.outline.size(), 1); // shared features give only the entity's part
        } else {
            // A marker keeps the entity's own place, unchanged.
            QCOMPARE(match.shape.kind, CountryShape::Kind::Marker);
            QCOMPARE(match.shape.place, std::optional<QPointF>(place));
        }
    }

    // Covers the remaining kinds. "xx" with no ISO code or place gets the whole world, while "zz"
    // with the same empty data gets "none". A union is matched through its member names. An
    // ocean's extent follows from its area.
    void worldUnionAndOcean()
    {
        const ShapeMatcher matcher(Atlas, IsoCodes);
        QCOMPARE(matcher.match(entity("xx", "", std::nullopt), {}).shape.kind, CountryShape::Kind::World);
        ShapeEntity eu = entity("ee", "eu", std::nullopt);
        eu.memberNames = {"France", "UK", "Atlantis"};
        // France matches the key "france" and UK matches "united kingdom", giving ids 6 and 9 in
        // member order. Atlantis has no key, hence "2 of 3".
        const ShapeMatch union_ = matcher.match(eu, {{"france", 6}, {"united kingdom", 9}});
        QCOMPARE(union_.shape.kind, CountryShape::Kind::Members);
        QCOMPARE(union_.shape.members, QList<qint32>({6, 9}));
        QCOMPARE(union_.how, QStringLiteral("members (2 of 3)"));
        ShapeEntity ocean = entity("zn", "", QPointF(-160, 0));
        ocean.ocean = true;
        // 111.32 km is about one degree at the equator, so this area is 100 square degrees. Its
        // square root, 10, is the expected extent.
        ocean.areaKm2 = 111.32 * 111.32 * 100;
        QCOMPARE(matcher.match(ocean, {}).shape.extent, 10.0);
        QCOMPARE(matcher.match(entity("zz", "", std::nullopt), {}).how, QStringLiteral("none"));
    }

    void unusableFiles()
    {
        // An atlas object with no topology content throws ImportError. So does an ISO file that is
        // a JSON array, not an object.
        QVERIFY_THROWS_EXCEPTION(ImportError, ShapeMatcher("{}", IsoCodes));
        QVERIFY_THROWS_EXCEPTION(ImportError, ShapeMatcher(Atlas, "[]"));
    }

    // Writes an outline match (id 6) and a marker match (id 7) into a database that holds those
    // country ids. It then reads them back and expects them in that order.
    void tableRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kartavia.mdb");
        // An empty string from create means the database was made.
        QCOMPARE(TestDatabase::create(path, "create table tbl_Country (Id LONG)", {{6}, {7}}), QString());
        const ShapeMatcher matcher(Atlas, IsoCodes);
        ShapeEntity fr = entity("fr", "fr", QPointF(2, 46));
        fr.id = 6;
        fr.capital = QPointF(2.33, 48.87);
        fr.region = "Europe";
        ShapeEntity tl = entity("tl", "tk", QPointF(-172, -9));
        tl.id = 7;
        ShapeTableWriter::write(path, {matcher.match(fr, {}), matcher.match(tl, {})});
        Database db = Database::open(path);
        const ShapeSet set = ShapeReader::read(db);
        QVERIFY(set.available);
        QCOMPARE(set.shapes.size(), 2);
        QCOMPARE(set.shapes[0].id, 6);
        QCOMPARE(set.shapes[0].kind, CountryShape::Kind::Outline);
        QCOMPARE(set.shapes[0].region, QStringLiteral("Europe"));
        // The stored outline must equal a freshly matched one, so writing and reading keep every
        // point.
        QCOMPARE(set.shapes[0].outline, matcher.match(fr, {}).shape.outline);
        QCOMPARE(set.shapes[1].kind, CountryShape::Kind::Marker);
        QCOMPARE(set.shapes[1].place, std::optional<QPointF>(QPointF(-172, -9)));
        // Only France was given a capital, so the marker's row reads back without one.
        QVERIFY(!set.shapes[1].capital);
    }
};

QTEST_GUILESS_MAIN(ShapeMatcherTest)
#include "ShapeMatcherTest.moc"
