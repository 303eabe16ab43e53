#include "core/data/Database.h"
#include "core/map/ShapeReader.h"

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
        const QString path = qEnvironmentVariable("KARTAVIA_SHARED_FIXTURES") + QStringLiteral("/jet/") + file;
        if (!QFile::exists(path)) {
            if (qEnvironmentVariable("CI") == u"true")
                QFAIL("The shared Jet test files are absent (../shared/fixtures/jet).");
            QSKIP("The shared Jet test files are absent (../shared/fixtures/jet); nothing to read.");
        }
        Database db = Database::open(path);
        const ShapeSet set = ShapeReader::read(db);
        QVERIFY(!set.available);
        QVERIFY(set.shapes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(JetShapesTest)
#include "JetShapesTest.moc"
