/*
 * Checks how trapErrors runs a piece of work and reports what it throws through a handler. When
 * nothing is thrown, it returns true and the handler is never called. An AppError or a
 * std::bad_alloc makes it return false and call the handler once, with the expected number and
 * description.
 */
#include "core/errors/ErrorTrap.h"

#include <QTest>

#include <new>

class ErrorTrapTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsWhatTheWorkThrows_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<bool>("ranToEnd");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("description");
        QTest::newRow("nothing") << "" << true << 0 << "";
        QTest::newRow("app error") << "app" << false << 53 << "File not found: x.txt";
        QTest::newRow("out of memory") << "memory" << false << 7 << "Out of memory";
    }

    void reportsWhatTheWorkThrows()
    {
        QFETCH(QString, thrown);
        QFETCH(bool, ranToEnd);
        QFETCH(int, reported);
        QFETCH(QString, description);
        int reports = 0;
        // Starts at number 0 with an empty description, so the "nothing" row shows the handler
        // never overwrote it.
        AppError last(0, QString());
        const bool ran = trapErrors(
                [&] {
                    if (thrown == "app")
                        throw AppError(ErrorNumber::FileNotFound, "File not found: x.txt");
                    if (thrown == "memory")
                        throw std::bad_alloc();
                },
                [&](const AppError &error) {
                    ++reports;
                    last = error;
                });
        QCOMPARE(ran, ranToEnd);
        QCOMPARE(reports, ranToEnd ? 0 : 1);
        QCOMPARE(last.number(), reported);
        QCOMPARE(last.description(), description);
    }
};

QTEST_GUILESS_MAIN(ErrorTrapTest)
#include "ErrorTrapTest.moc"
