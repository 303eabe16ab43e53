// The importer's names in other languages, and how the viewer's core reads
// and searches them.
#include "core/data/readers/LocalNameReader.h"
#include "core/query/CountryFinder.h"
#include "support/TestDatabase.h"
#include "tools/names/LocalNames.h"

#include <QTemporaryDir>
#include <QTest>

class LocalNamesTest : public QObject
{
    Q_OBJECT

private:
    // Shared by every test function of this object: database() builds names.mdb here once and
    // later calls reuse it, and olderDataHaveNoNames writes older.mdb into the same folder.
    QTemporaryDir m_dir;

    // A database with three countries' names: Germany, Côte d'Ivoire and
    // the Pacific Ocean, as the importer writes them.
    QString database()
    {
        const QString path = m_dir.filePath(QStringLiteral("names.mdb"));
        // Returning an existing file means the database is built only once per run, even though
        // data-driven tests call this once for every row.
        if (QFile::exists(path))
            return path;
        const QString error =
                TestDatabase::create(path, QStringLiteral("create table tbl_Country (Id LONG)"), {{1}, {2}, {3}});
        // An empty path stands for failure, and every caller QVERIFYs that it is non-empty, so a
        // failed create fails the test instead of reading a missing file.
        if (!error.isEmpty())
            return {};
        // Ids 1 to 3 match the three tbl_Country rows. The ocean gets an empty ISO code, so its
        // names cannot come from an ISO lookup, which matches the "own table" rows of
        // icuAndOwnNames.
        QList<LocalName> names = LocalNames::of(1, QStringLiteral("gm"), QStringLiteral("de"));
        names += LocalNames::of(2, QStringLiteral("iv"), QStringLiteral("ci"));
        names += LocalNames::of(3, QStringLiteral("zn"), QString());
        LocalNames::write(path, names);
        return path;
    }

    // Returns the first entry whose language matches, or an empty string when none does. A row
    // that expects an empty name therefore asserts that the language has no entry at all.
    static QString nameIn(const QList<LocalName> &names, const QString &language)
    {
        for (const LocalName &name : names) {
            if (name.language == language)
                return name.name;
        }
        return {};
    }

private slots:
    // Each row gives a code, an ISO code (possibly empty), a language and the expected name. An
    // empty name means no entry is expected in that language, as for the ocean in Japanese and for
    // zz, which has neither an ISO code nor a table entry.
    void icuAndOwnNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "gm"
                                << "de"
                                << "de"
                                << "Deutschland";
        QTest::newRow("French") << "gm"
                                << "de"
                                << "fr"
                                << "Allemagne";
        QTest::newRow("Russian") << "gm"
                                 << "de"
                                 << "ru"
                                 << "Германия";
        QTest::newRow("Japanese") << "gm"
                                  << "de"
                                  << "ja"
                                  << "ドイツ";
        QTest::newRow("Traditional Chinese") << "tw"
                                             << "tw"
                                             << "zh_Hant"
                                             << "台灣";
        // The ISO code is empty here, yet a French name is still expected, so for xx the name
        // cannot come from the ISO code.
        QTest::newRow("the World") << "xx"
                                   << ""
                                   << "fr"
                                   << "Monde";
        QTest::newRow("the European Union") << "ee"
                                            << "eu"
                                            << "de"
                                            << "Europäische Union";
        QTest::newRow("Kosovo, user-assigned code") << "kv"
                                                    << "xk"
                                                    << "ru"
                                                    << "Косово";
        // The ISO code belongs to another territory, but the expected German name is the entity's
        // own, not that territory's. The entity code, not the ISO code, is what decides the name.
        QTest::newRow("Clipperton, borrowing France's flag") << "ip"
                                                             << "fr"
                                                             << "de"
                                                             << "Clipperton-Insel";
        QTest::newRow("Akrotiri, not the United Kingdom") << "ax"
                                                          << "gb"
                                                          << "de"
                                                          << "Akrotiri";
        QTest::newRow("an ocean, own table") << "zn"
                                             << ""
                                             << "fr"
                                             << "Océan Pacifique";
        QTest::newRow("an ocean, Arabic") << "xo"
                                          << ""
                                          << "ar"
                                          << "المحيط الهندي";
        QTest::newRow("an ocean in Japanese keeps its English name") << "zn"
                                                                     << ""
                                                                     << "ja"
                                                                     << "";
        QTest::newRow("no code, no table") << "zz"
                                           << ""
                                           << "de"
                                           << "";
    }

    // The id 7 is arbitrary. The loop checks that every returned entry carries it, whatever source
    // the entry's name came from.
    void icuAndOwnNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        QFETCH(QString, language);
        QFETCH(QString, name);
        const QList<LocalName> names = LocalNames::of(7, code, iso);
        QCOMPARE(nameIn(names, language), name);
        for (const LocalName &each : names)
            QCOMPARE(each.id, 7);
    }

    void manyLanguages()
    {
        // ICU names the regions in over a hundred languages.
        QVERIFY2(LocalNames::languages().size() >= 100,
                 qPrintable(QString::number(LocalNames::languages().size())));
        // One entity's list, not only the language catalogue, must also reach 100 entries.
        QVERIFY(LocalNames::of(1, QStringLiteral("gm"), QStringLiteral("de")).size() >= 100);
    }

    // Maps a locale to the expected language keys, script-qualified key first and then the bare
    // one. English and the C locale are expected to yield no keys at all.
    void readerLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("German") << "de_DE" << QStringList{"de_Latn", "de"};
        QTest::newRow("Brazil") << "pt_BR" << QStringList{"pt_Latn", "pt"};
        QTest::newRow("Taiwan") << "zh_TW" << QStringList{"zh_Hant", "zh"};
        QTest::newRow("English") << "en_GB" << QStringList{};
        QTest::newRow("C") << "C" << QStringList{};
    }

    void readerLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, languages);
        // The leading :: selects the free function readerLanguages rather than this slot, which
        // has the same name.
        QCOMPARE(::readerLanguages(QLocale(locale)), languages);
    }

    // Rows give the reader's language keys, the language expected to be chosen, and the names
    // expected for ids 1 and 3. An empty language means none of the keys matched.
    void readsTheReadersNames_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("germany");
        QTest::addColumn<QString>("ocean");
        QTest::newRow("German") << QStringList{"de_Latn", "de"} << "de"
                                << "Deutschland"
                                << "Pazifischer Ozean";
        QTest::newRow("Japanese, no ocean") << QStringList{"ja_Jpan", "ja"} << "ja"
                                            << "ドイツ"
                                            << "";
        // tlh has no stored names, so the chosen language and both names are expected to be empty.
        QTest::newRow("a language without names") << QStringList{"tlh"} << ""
                                                  << ""
                                                  << "";
    }

    void readsTheReadersNames()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, language);
        QFETCH(QString, germany);
        QFETCH(QString, ocean);
        const QString path = database();
        QVERIFY(!path.isEmpty());
        // Names are keyed by the entity id as a string. value() returns an empty string for a
        // missing id, which is how the Japanese row's absent ocean name is checked.
        const ReaderNames names = readReaderNames(path, languages);
        QCOMPARE(names.language, language);
        QCOMPARE(names.names.value(QStringLiteral("1")), germany);
        QCOMPARE(names.names.value(QStringLiteral("3")), ocean);
    }

    // Start-up reads the reader's language only: its names lie together,
    // found by the table's key rather than by reading every language's.
    void oneLanguageIsFoundByTheKey()
    {
        const QString path = database();
        QVERIFY(!path.isEmpty());
        const TestDatabase::Detail::Connection db(path);
        // The connection's error is checked first, so a failed open reports its own message rather
        // than a later prepare failure.
        QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
        sqlite3_stmt *plan = nullptr;
        // EXPLAIN QUERY PLAN yields one row per step of the plan. The WHERE clause uses the two
        // keys that readerLanguages gives for a German locale.
        QCOMPARE(sqlite3_prepare_v2(db.handle(),
                                    "explain query plan select Id, Name from tbl_CountryName "
                                    "where Language in ('de_Latn', 'de')",
                                    -1, &plan, nullptr),
                 SQLITE_OK);
        QString steps;
        while (sqlite3_step(plan) == SQLITE_ROW)
            steps += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3))) + u'\n';
        sqlite3_finalize(plan);
        // Passes only if SQLite searches tbl_CountryName through its primary key on Language. A
        // plan that scans the whole table contains no such text and fails here.
        QVERIFY2(steps.contains(QStringLiteral("PRIMARY KEY (Language=?)")), qPrintable(steps));
    }

    void olderDataHaveNoNames()
    {
        // This database has tbl_Country but no name table at all.
        const QString path = m_dir.filePath(QStringLiteral("older.mdb"));
        QVERIFY(TestDatabase::create(path, QStringLiteral("create table tbl_Country (Id LONG)"), {{1}})
                        .isEmpty());
        // Both readers are expected to return empty results for such a file rather than throw.
        QVERIFY(readAllLocalNames(path).isEmpty());
        QVERIFY(readReaderNames(path, {QStringLiteral("de")}).names.isEmpty());
    }

    // typed is the search text. found lists the expected indexes into the finder's entries (0
    // Germany, 1 Ivory Coast, 2 Pacific Ocean). language and name describe the local name that
    // matched, and are empty when only the own name matched or nothing did.
    void findsInAnyLanguage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qsizetype>>("found");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German, lower case") << "deutschland" << QList<qsizetype>{0} << "de"
                                            << "Deutschland";
        QTest::newRow("French") << "allemagne" << QList<qsizetype>{0} << "fr"
                                << "Allemagne";
        QTest::newRow("Russian, capitals") << "ГЕРМАНИЯ" << QList<qsizetype>{0} << "ru"
                                           << "Германия";
        QTest::newRow("Japanese") << "ドイツ" << QList<qsizetype>{0} << "ja"
                                  << "ドイツ";
        // The match is expected to ignore case, accents and punctuation: "cote d ivoire" finds the
        // stored English name, which is written with a typographic apostrophe.
        QTest::newRow("no accents, no apostrophe") << "cote d ivoire" << QList<qsizetype>{1} << "en"
                                                   << "Côte d’Ivoire";
        // "germany" matches the entry's own name, so index 0 is found but localMatch reports no
        // local language or name.
        QTest::newRow("the own name needs no language") << "germany" << QList<qsizetype>{0} << ""
                                                        << "";
        QTest::newRow("an ocean in French") << "ocean pacifique" << QList<qsizetype>{2} << "fr"
                                            << "Océan Pacifique";
        QTest::newRow("nothing") << "atlantis" << QList<qsizetype>{} << ""
                                 << "";
    }

    void findsInAnyLanguage()
    {
        // The reader here reads English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QFETCH(QString, typed);
        QFETCH(QList<qsizetype>, found);
        QFETCH(QString, language);
        QFETCH(QString, name);
        const QString path = database();
        QVERIFY(!path.isEmpty());
        // Names in every language, keyed by entity id as a string. value() gives an empty list for
        // an id that has no names.
        const QHash<QString, QList<LocalNameEntry>> local = readAllLocalNames(path);
        // The order of the entries fixes the indexes that the found column expects.
        const CountryFinder finder(
                {{QStringLiteral("Germany"), QString(), false, local.value(QStringLiteral("1"))},
                 {QStringLiteral("Ivory Coast"), QString(), false, local.value(QStringLiteral("2"))},
                 {QStringLiteral("Pacific Ocean"), QString(), false, local.value(QStringLiteral("3"))}});
        QCOMPARE(finder.find(typed), found);
        const std::optional<CountryFinder::LocalMatch> match =
                found.isEmpty() ? std::nullopt : finder.localMatch(found.first(), typed);
        QCOMPARE(match ? match->language : QString(), language);
        QCOMPARE(match ? match->name : QString(), name);
    }
};

QTEST_GUILESS_MAIN(LocalNamesTest)
#include "LocalNamesTest.moc"
