/*
 * Checks the Globals helpers against a fake platform: the app folder and database path derived
 * from the reported folder, the file-existence test, and the four-line error report. ReportError
 * is checked through the fake presenter's record of shown boxes. A presenter that throws is also
 * used, to show that the report does not let the exception escape.
 */
#include "app/Globals.h"
#include "support/FakePlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class GlobalsTest : public QObject
{
    Q_OBJECT

private slots:
    // A missing trailing separator is added once, and an existing one, including the lone root
    // separator, is kept.
    void appFolderEndsInOneSeparator_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("plain folder") << "/opt/kartavia"
                                      << "/opt/kartavia/";
        QTest::newRow("already ends") << "/opt/kartavia/"
                                      << "/opt/kartavia/";
    }

    // The database path is the normalized folder with kartavia.mdb appended.
    void appFolderEndsInOneSeparator()
    {
        QFETCH(QString, reported);
        QFETCH(QString, expected);
        FakePlatform fakes(reported);
        Globals globals(fakes.platform);
        QCOMPARE(globals.AppFolder(), expected);
        QCOMPARE(globals.DatabasePath(), expected + "kartavia.mdb");
    }

    // Only an existing regular file counts. A folder, with or without a trailing slash, an empty
    // string, a missing file and a path with an embedded NUL all return false.
    void fileExists()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("picture.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();

        QVERIFY(Globals::FileExists(file));
        QVERIFY(!Globals::FileExists(dir.path()));
        QVERIFY(!Globals::FileExists(dir.path() + "/"));
        QVERIFY(!Globals::FileExists(QString()));
        QVERIFY(!Globals::FileExists(dir.filePath("missing.png")));
        QVERIFY(!Globals::FileExists(file + QChar(0)));
    }

    // A negative number keeps its sign, and line breaks inside the description pass through
    // unchanged.
    void reportErrorShowsFourLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("plain") << 5 << "Invalid procedure call or argument"
                               << "Error: 5";
        QTest::newRow("negative") << -2147217900 << "Syntax error"
                                  << "Error: -2147217900";
        QTest::newRow("description with line breaks") << 53 << "File not found\r\nsecond line"
                                                      << "Error: 53";
    }

    void reportErrorShowsFourLines()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, firstLine);
        FakePlatform fakes("/tmp");
        const FakeMessageBoxPresenter &messages = fakes.messages;
        Globals globals(fakes.platform);

        globals.ReportError(number, description, "frmMain", "LoadTemplate");

        QCOMPARE(messages.shown.size(), 1);
        const auto &box = messages.shown.first();
        QCOMPARE(box.title, QStringLiteral("Error!"));
        QCOMPARE(box.icon, MessageIcon::Exclamation);
        // The four lines are joined with CRLF: the number, the description, the module and the
        // procedure.
        QCOMPARE(box.text, firstLine + "\r\n" + description + "\r\nModule: frmMain\r\nProcedure: LoadTemplate");
        QVERIFY(!box.text.endsWith("\r\n"));
    }

    // A box that throws must not make ReportError throw.
    void reportErrorSwallowsAFailingBox()
    {
        struct ThrowingPresenter : MessageBoxPresenter
        {
            void show(const QString &, const QString &, MessageIcon) override
            {
                throw std::runtime_error("no box");
            }
        } presenter;
        FakePlatform fakes("/tmp");
        // The platform is built from the fake parts, with only the message presenter replaced by
        // the throwing one.
        Platform platform{fakes.folder, presenter, fakes.modal, fakes.launcher, fakes.registry, fakes.files};
        Globals globals(platform);
        QVERIFY_THROWS_NO_EXCEPTION(globals.ReportError(1, "x", "frmMain", "Form_Load"));
    }
};

// QTEST_GUILESS_MAIN uses a core application, since nothing here creates widgets.
QTEST_GUILESS_MAIN(GlobalsTest)
#include "GlobalsTest.moc"
