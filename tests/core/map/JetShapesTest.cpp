#include "core/data/engine/Database.h"
#include "core/map/ShapeReader.h"
#include "support/SharedFixtures.h"

#include <QFile>
#include <QTest>

// An original Jet database has no table of shapes: the map says so rather
// than showing an error.
class JetShapesTest : public QObject
{
    Q_OBJECT

private slots:
    void jetFileHasNoShapes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Jet 3") << "testV1997.mdb";
        QTest::newRow("Jet 4") << "test2V2000.mdb";
    }
    void jetFileHasNoShapes()
    {
        QFETCH(QString, file);
        REQUIRE_JET_FIXTURE(file);
        const QString path = SharedFixtures::jet(file);
        Database db = Database::open(path);
        const ShapeSet set = ShapeReader::read(db);
        QVERIFY(!set.available);
        QVERIFY(set.shapes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(JetShapesTest)
#include "JetShapesTest.moc"
