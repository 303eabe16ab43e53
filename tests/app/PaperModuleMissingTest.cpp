#include "support/MainWindowFixture.h"

#include <QtTest>

// Printing comes from a module loaded beside the program on first use. This
// test links no copy of it and has none beside it: printing says why it
// cannot, and the window goes on.
class PaperModuleMissingTest : public QObject
{
    Q_OBJECT

private slots:
    void printingSaysTheModuleIsMissing()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({QStringLiteral("!Overview"), QString(), QStringLiteral("Capital|0||")}));
        QVERIFY(f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                         "CountryNameLong TEXT, picname TEXT, Capital TEXT);"
                                         "insert into tbl_Country values (1, 'Austria', 'Republic of Austria', "
                                         "'', 'Vienna');")));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        bool dialogShown = false;
        f.modal.onShow = [&dialogShown](QWidget &) { dialogShown = true; };

        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!dialogShown);
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown.first().text.startsWith(
                         QStringLiteral("The printing module could not be loaded")),
                 qPrintable(f.messages.shown.first().text));
        QCOMPARE(f.messages.shown.first().title, QStringLiteral("Print"));
        QCOMPARE(f.messages.shown.first().icon, MessageIcon::Exclamation);

        // Asked again, it says so again rather than remembering a half-loaded module.
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.messages.shown.size(), 2);
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(PaperModuleMissingTest)
#include "PaperModuleMissingTest.moc"
