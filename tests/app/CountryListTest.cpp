/*
 * Checks how the main window fills its country tree from tbl_Country in the folder's database:
 * which short or long name each node shows, how nodes sort and carry ids, and how F5 reloads the
 * list. Each test builds a MainWindowFixture, writes a template and SQL into its folder, calls
 * start(), then inspects the window's widgets, the message boxes the fixture captured and the
 * procedures it saw reported. The failure cases break the database after a first good load, so the
 * reload must fail while the earlier list stays on screen.
 */
#include "app/CountryList.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

namespace {

// Schema used by every test here. COLLATE NOCASE on the short name lets "austria" sort before
// "Congo" in the ordering test, and every insert in this file leaves picname empty.
const char *const Table = "create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                          "CountryNameLong TEXT, picname TEXT);";

// Reads only top-level items, so the comparisons assume country nodes are never nested.
QStringList nodeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

// Same walk as nodeTexts, but collects the value under CountryList::TagRole, where the tests
// expect each node's Id.
QVariantList nodeTags(const QTreeWidget *tree)
{
    QVariantList tags;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tags.append(tree->topLevelItem(i)->data(0, CountryList::TagRole));
    return tags;
}

} // namespace

class CountryListTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a short and a long name as raw SQL literals, quoted or the bare word null,
    // and the node texts expected. Only a short name equal to none ignoring case, with no blank
    // around it, is replaced by the long name. A null or empty short name, or a none row with no
    // long name, gives no node at all.
    void displayName_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QStringList>("nodes");
        QTest::newRow("plain") << "'Austria'"
                               << "'Republic of Austria'" << QStringList{"Austria"};
        QTest::newRow("none") << "'none'"
                              << "'Holy See'" << QStringList{"Holy See"};
        QTest::newRow("None") << "'None'"
                              << "'Holy See'" << QStringList{"Holy See"};
        QTest::newRow("NONE") << "'NONE'"
                              << "'Holy See'" << QStringList{"Holy See"};
        QTest::newRow("leading blank") << "' none'"
                                       << "'Holy See'" << QStringList{" none"};
        QTest::newRow("trailing blank") << "'none '"
                                        << "'Holy See'" << QStringList{"none "};
        QTest::newRow("nonesuch") << "'nonesuch'"
                                  << "'Holy See'" << QStringList{"nonesuch"};
        QTest::newRow("none, null long") << "'none'"
                                         << "null" << QStringList{};
        QTest::newRow("none, empty long") << "'none'"
                                          << "''" << QStringList{};
        QTest::newRow("null short") << "null"
                                    << "'Holy See'" << QStringList{};
        QTest::newRow("empty short") << "''"
                                     << "'Holy See'" << QStringList{};
    }

    // Beyond the node texts, no message box may appear, so rows that give no node must be dropped
    // silently.
    void displayName()
    {
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        QFETCH(QStringList, nodes);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "!Flag"}));
        // %1 and %2 go in unquoted, which is why the data rows carry their own quotes and can pass
        // null.
        QVERIFY(f.execSql(
                QString::fromLatin1(Table)
                + QStringLiteral("insert into tbl_Country values (7, %1, %2, '');").arg(shortName, longName)));
        frmMain &w = f.start();
        QCOMPARE(nodeTexts(w.tvwCountry), nodes);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void nodesFollowTheShortNamesAndCarryTheIds()
    {
        MainWindowFixture f;
        QVERIFY(f.execSql(QString::fromLatin1(Table) + R"(
            insert into tbl_Country values (3, 'Norway', 'Kingdom of Norway', '');
            insert into tbl_Country values (9, 'none', 'Zeta Republic', '');
            insert into tbl_Country values (5, 'austria', 'Republic of Austria', '');
            insert into tbl_Country values (4, 'Congo', 'Republic of the Congo', '');
            insert into tbl_Country values (6, 'Congo', 'Democratic Republic of the Congo', '');
        )"));
        frmMain &w = f.start();
        // "none" sorts among the N's, whatever its long name.
        QCOMPARE(nodeTexts(w.tvwCountry), QStringList({"austria", "Congo", "Congo", "Zeta Republic", "Norway"}));
        const QVariantList tags = nodeTags(w.tvwCountry);
        QCOMPARE(tags.at(0).toInt(), 5);
        // The two Congo rows tie on the short name, so their order is not fixed and their ids are
        // compared as a set.
        QCOMPARE(QSet<int>({tags.at(1).toInt(), tags.at(2).toInt()}), QSet<int>({4, 6}));
        QCOMPARE(tags.at(3).toInt(), 9);
        QCOMPARE(tags.at(4).toInt(), 3);
        // The first node must get an icon even though its picname is empty.
        QVERIFY(!w.tvwCountry->topLevelItem(0)->icon(0).isNull());
    }

    void emptyTableGivesNoNodeAndNoBox()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "!Flag"}));
        QVERIFY(f.execSql(Table));
        frmMain &w = f.start();
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 0);
        QVERIFY(f.messages.shown.isEmpty());
        // With no country, the caption shows <None> and the info list has no rows.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - <None>"));
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 0);
    }

    // Ways the database can turn unreadable after the first load; the test body switches on these
    // keys.
    void failingOpenKeepsTheOldList_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("missing table") << "table";
        QTest::newRow("missing column") << "column";
    }

    void failingOpenKeepsTheOldList()
    {
        QFETCH(QString, breakage);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "!Flag"}));
        QVERIFY(f.execSql(QString::fromLatin1(Table)
                          + "insert into tbl_Country values (1, 'Chad', 'Republic of Chad', '');"));
        frmMain &w = f.start();
        QCOMPARE(nodeTexts(w.tvwCountry), QStringList{"Chad"});
        const QString caption = w.windowTitle();

        // The first load worked. Now the file is removed and, in every case except missing,
        // replaced by a broken one.
        QVERIFY(QFile::remove(f.path("kartavia.mdb")));
        if (breakage == "random") {
            // Deterministic noise: byte i is (i*7919+13)%251, so byte 0 is 13 and byte 1 is
            // 7932%251 = 151, and each run writes the same 4096 bytes.
            QByteArray noise(4096, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) % 251);
            QVERIFY(f.writeFile("kartavia.mdb", noise));
        } else if (breakage == "table") {
            // The new file has a table, but no tbl_Country.
            QVERIFY(f.execSql("create table Other (Id LONG);"));
        } else if (breakage == "column") {
            // tbl_Country exists here but lacks CountryNameLong and picname.
            QVERIFY(f.execSql("create table tbl_Country (Id LONG, CountryNameShort TEXT);"
                              "insert into tbl_Country values (2, 'Mali');"));
        }
        // The window must be shown and active for the simulated key to reach it.
        QVERIFY(f.showActive());
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);

        // LoadCountries is the only procedure reported, and its box text starts with Error: .
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountries"});
        QVERIFY(f.messages.shown.first().text.startsWith("Error: "));
        // The tree and caption keep what the first load put there.
        QCOMPARE(nodeTexts(w.tvwCountry), QStringList{"Chad"});
        QCOMPARE(w.windowTitle(), caption);
        // Opening a missing file must not create it, and no other file may appear beside the
        // database in any case.
        if (breakage == "missing")
            QVERIFY(!QFileInfo::exists(f.path("kartavia.mdb")));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 breakage == "missing" ? QStringList({"template.txt"})
                                       : QStringList({"kartavia.mdb", "template.txt"}));
    }

    void missingFileAtStartLeavesTheTreeEmpty()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "!Flag"}));
        frmMain &w = f.start();
        // With no database at all, start still runs LoadCountries, which reports the failure.
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountries"});
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 0);
        QVERIFY(!QFileInfo::exists(f.path("kartavia.mdb")));
    }

    void f5ReloadsWithAnyModifierAndLeavesThePage_data()
    {
        // Modifiers travel through the data table as an int and are turned back into
        // Qt::KeyboardModifiers in the body.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("alone") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
        QTest::newRow("ctrl+shift+alt") << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    }

    void f5ReloadsWithAnyModifierAndLeavesThePage()
    {
        QFETCH(int, modifiers);
        MainWindowFixture f;
        // CountryNameLong|0|| puts one field on the first tab, so the page shows one row holding
        // Chad's long name.
        QVERIFY(f.writeTemplate({"!Overview", "", "CountryNameLong|0||", "!Flag"}));
        QVERIFY(f.execSql(QString::fromLatin1(Table)
                          + "insert into tbl_Country values (1, 'Chad', 'Republic of Chad', '');"));
        frmMain &w = f.start();
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 1);
        const QString caption = w.windowTitle();

        // Benin is inserted behind the window's back; only the reload can show it.
        QVERIFY(f.execSql("insert into tbl_Country values (2, 'Benin', 'Republic of Benin', '');"));
        QVERIFY(f.showActive());
        // Whichever control has the focus, the window takes the key.
        w.lvwInfo->setFocus();
        QTest::keyClick(w.lvwInfo, Qt::Key_F5, Qt::KeyboardModifiers(modifiers));

        // Benin now sorts before Chad, but no node is selected after the reload, and the caption
        // and the page built for Chad stay as they were. With an empty unit, the value keeps a
        // trailing space.
        QCOMPARE(nodeTexts(w.tvwCountry), QStringList({"Benin", "Chad"}));
        QVERIFY(w.tvwCountry->selectedItems().isEmpty());
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 1);
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1), QStringLiteral("Republic of Chad "));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void readingChangesNothingAboutTheFile()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "CountryNameLong|0||", "!Flag"}));
        QVERIFY(f.execSql(QString::fromLatin1(Table)
                          + "insert into tbl_Country values (1, 'Chad', 'Republic of Chad', '');"));
        const QString db = f.path("kartavia.mdb");
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(db).lastModified();
        // Without write access to the folder, the start and the reload must still work without
        // creating or changing any file there.
        QFile::setPermissions(f.dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup);

        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 1);
        QVERIFY(f.messages.shown.isEmpty());

        // Write access is given back before the file is reopened and the folder is listed.
        QFile::setPermissions(f.dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Same bytes, same timestamp and no new file: neither start nor the reload wrote anything.
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(db).lastModified(), modified);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"kartavia.mdb", "template.txt"}));
    }
};

QTEST_MAIN(CountryListTest)
#include "CountryListTest.moc"
