/*
 * Checks the info page the main window builds for a country from a template of tabs and field
 * lines. It covers row texts, icon keys, formatted values, the progress bar, the picture on the
 * last tab and how failures are reported. setUpFolder writes the template, loads SampleCountries
 * into the database and saves a red 30x20 image as flags/at.png. Each test then starts the window
 * through MainWindowFixture and drives it by direct calls, tab changes, mouse clicks or keys. Row,
 * rows and texts flatten the page list so whole pages can be compared.
 */
#include "app/CountryList.h"
#include "app/CountryPage.h"
#include "support/MainWindowFixture.h"
#include "support/SampleCountries.h"
#include "toolkit/TabStrip.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// One page row as the tests see it: column 0 text, the icon key stored under
// CountryPage::IconKeyRole, and column 1 text.
struct Row
{
    QString text;
    QString icon;
    QString value;
};

QList<Row> rows(const QTreeWidget *list)
{
    QList<Row> result;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        result.append({item->text(0), item->data(0, CountryPage::IconKeyRole).toString(), item->text(1)});
    }
    return result;
}

QStringList texts(const QTreeWidget *list)
{
    QStringList result;
    for (const Row &row : rows(list))
        result.append(row.text);
    return result;
}

// First argument of each recorded valueChanged signal, in the order emitted.
QList<int> values(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &args : spy)
        result.append(args.first().toInt());
    return result;
}

// First tree node whose text matches exactly, or a null pointer when none does, since value(0) on
// an empty list gives a default value.
QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

} // namespace

class CountryPageTest : public QObject
{
    Q_OBJECT

private:
    // QVERIFY in a helper only returns from the helper, so a failed setup step does not stop the
    // calling test by itself.
    static void setUpFolder(MainWindowFixture &f, const QStringList &templateLines)
    {
        QVERIFY(f.writeTemplate(templateLines));
        QVERIFY(f.execSql(SampleCountries));
        QVERIFY(QDir(f.dir.path()).mkpath("flags"));
        QImage flag(30, 20, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(f.path("flags/at.png")));
    }

private slots:
    // The expected values in this file, with their grouping separators, decimals and $, are
    // written for this US English default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void rowsGroupsAndSubFields()
    {
        MainWindowFixture f;
        // Lines starting with ! open a tab, and ~ opens a group whose field lines become indented
        // sub-rows up to a blank line. Other lines give a column, a precision and a unit. ~Lonely
        // has no sub-row before its blank line and still shows as an ordinary row with a value.
        setUpFolder(f,
                    {"!Overview", "", "Capital|0||", "~Area", "Land|0|sq km|", "Water|1|sq km|", "",
                     "Growth|2|%|", "~Lonely", "", "Income|2||", "Population|2|people|", "!Flag"});
        frmMain &w = f.start();
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));

        const QList<Row> page = rows(w.lvwInfo);
        // Top-level rows carry the right icon, a group header carries down, and its sub-rows carry
        // info with six leading spaces. Each value is followed by a space and the unit, so an
        // empty unit leaves a trailing space, as in Vienna.
        const QList<Row> expected = {
                {"Capital", "right", "Vienna "},        {"Area", "down", ""},
                {"      Land", "info", "82,445 sq km"}, {"      Water", "info", "1,426.0 sq km"},
                {"Growth", "right", "0.55 %"},          {"Lonely", "right", "alone "},
                {"Income", "right", "$47,500.50 "},     {"Population", "right", "8665550 people"},
        };
        QCOMPARE(page.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(page[i].text, expected[i].text);
            QCOMPARE(page[i].icon, expected[i].icon);
            QCOMPARE(page[i].value, expected[i].value);
        }
        // The first tab shows the list and hides the picture. Once the page is built, the bar is
        // back at 0 and no busy cursor is left.
        QVERIFY(w.lvwInfo->isVisibleTo(&w));
        QVERIFY(!w.picPicture->isVisibleTo(&w));
        QCOMPARE(w.ProgressBar1->value(), 0);
        QVERIFY(!QApplication::overrideCursor());

        // Another country: NA for -1, empty for Null.
        w.tvwCountry_NodeClick(node(w, "Belgium"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Pellwick Kartavia - [Austria]")); // selection unchanged by a call
        // Rows 4 to 6 are Growth, Lonely and Income; Income's $ stays in front of NA.
        QCOMPARE(rows(w.lvwInfo)[4].value, QStringLiteral("NA %"));
        QCOMPARE(rows(w.lvwInfo)[5].value, QStringLiteral(" "));
        QCOMPARE(rows(w.lvwInfo)[6].value, QStringLiteral("$NA "));
    }

    void progressSteps_data()
    {
        // Only top-level rows advance the bar. In "three", the Area group counts once with its two
        // sub-rows, giving 100*k/3 truncated: 33, 66, 100, then a reset to 0. Seven rows give 14,
        // 28, 42, 57, 71, 85, 100. With no field the bar never leaves 0, and the spy, which sees
        // only changes, records nothing.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("three") << QStringList{"Capital|0||", "~Area", "Land|0||", "Water|0||", "", "Growth|0||"}
                               << QList<int>{33, 66, 100, 0};
        QStringList seven;
        for (int i = 0; i < 7; ++i)
            seven << "Capital|0||";
        QTest::newRow("seven") << seven << QList<int>{14, 28, 42, 57, 71, 85, 100, 0};
        QTest::newRow("none") << QStringList{} << QList<int>{};
    }

    void progressSteps()
    {
        QFETCH(QStringList, fields);
        QFETCH(QList<int>, steps);
        MainWindowFixture f;
        setUpFolder(f, QStringList{"!Overview", ""} + fields + QStringList{"", "!Flag"});
        frmMain &w = f.start();
        // The spy is attached after start, so only the steps of this call are recorded.
        QSignalSpy spy(w.ProgressBar1, &QProgressBar::valueChanged);
        w.tvwCountry_NodeClick(w.tvwCountry->topLevelItem(0));
        QCOMPARE(values(spy), steps);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void pictureTab_data()
    {
        // picname is a SQL literal written into Id 1's row. Only an image file inside the folder
        // is shown. A missing file, null, empty, a folder or a path outside the folder just shows
        // nothing. A file that is no image, or a PNG claiming 100,000 by 100,000 pixels, is
        // reported under LoadCountry.
        QTest::addColumn<QString>("picname");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("picture") << "'flags/at.png'" << true << QStringList{};
        QTest::newRow("missing file") << "'flags/none.png'" << false << QStringList{};
        QTest::newRow("null") << "null" << false << QStringList{};
        QTest::newRow("empty") << "''" << false << QStringList{};
        QTest::newRow("folder") << "'flags'" << false << QStringList{};
        QTest::newRow("outside the folder") << "'../outside.png'" << false << QStringList{};
        QTest::newRow("not a picture") << "'template.txt'" << false << QStringList{"LoadCountry"};
        QTest::newRow("enormous picture") << "'huge.png'" << false << QStringList{"LoadCountry"};
    }

    void pictureTab()
    {
        QFETCH(QString, picname);
        QFETCH(bool, picture);
        QFETCH(QStringList, boxes);
        MainWindowFixture f;
        // The third line starts a second tab, !Flag, with its own fields Capital and Growth.
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag", "", "Capital|0||", "Growth|1||"});
        QVERIFY(f.execSql(QStringLiteral("update tbl_Country set picname = %1 where Id = 1;").arg(picname)));
        QImage outside(10, 10, QImage::Format_RGB32);
        outside.fill(Qt::blue);
        // outside.png is written beside the test folder, so ../outside.png really exists and is
        // refused only because it lies outside.
        QVERIFY(outside.save(f.dir.path() + "/../outside.png"));
        QVERIFY(f.writeFile("huge.png", hugePng()));
        frmMain &w = f.start();
        QVERIFY(f.messages.shown.isEmpty());

        w.TabStrip1->setSelectedIndex(2); // as the user's click on the last tab
        // Only the broken-picture cases leave a report, and a shown picture keeps the flag's 30x20
        // size.
        QCOMPARE(f.reportedProcedures(), boxes);
        QCOMPARE(!w.imgPicture->pixmap().isNull(), picture);
        if (picture)
            QCOMPARE(w.imgPicture->pixmap().size(), QSize(30, 20));
        QVERIFY(!QApplication::overrideCursor());
        if (boxes.isEmpty()) {
            QVERIFY(!w.lvwInfo->isVisibleTo(&w));
            QVERIFY(w.picPicture->isVisibleTo(&w));
            // The last tab's fields go into the hidden list.
            QCOMPARE(texts(w.lvwInfo), QStringList({"Capital", "Growth"}));
        } else {
            // After a reported picture failure, the list is left with no rows.
            QCOMPARE(w.lvwInfo->topLevelItemCount(), 0);
        }
        // The image beside the test folder is removed before the tab switch back.
        QFile::remove(f.dir.path() + "/../outside.png");

        // Back on the first tab the picture is gone and the list is back.
        w.TabStrip1->setSelectedIndex(1);
        QVERIFY(w.imgPicture->pixmap().isNull());
        QVERIFY(w.lvwInfo->isVisibleTo(&w));
        QVERIFY(!w.picPicture->isVisibleTo(&w));
    }

    void singleTabIsThePictureTab()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Only", "", "Capital|0||"});
        frmMain &w = f.start();
        QVERIFY(f.messages.shown.isEmpty());
        // With a single tab, that tab is also the last, so start already shows the picture, with
        // the list hidden but filled.
        QVERIFY(w.picPicture->isVisibleTo(&w));
        QVERIFY(!w.lvwInfo->isVisibleTo(&w));
        QVERIFY(!w.imgPicture->pixmap().isNull());
        QCOMPARE(texts(w.lvwInfo), QStringList{"Capital"});
    }

    void unknownColumnStopsThePage()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "Nowhere|0||", "Growth|2||", "!Flag"});
        frmMain &w = f.start();
        // Building stops at the unknown column. Its row is added with no value and Growth is never
        // reached. The bar stays at 33, one of three steps, and the box names the column.
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountry"});
        QCOMPARE(texts(w.lvwInfo), QStringList({"Capital", "Nowhere"}));
        QCOMPARE(w.lvwInfo->topLevelItem(1)->text(1), QString());
        QCOMPARE(w.ProgressBar1->value(), 33);
        QVERIFY(f.messages.shown.first().text.contains("Nowhere"));
        QVERIFY(!QApplication::overrideCursor());
        // The caption still names Austria although its page failed.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
    }

    void negativePrecisionReportsAndGoesOn()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|-1||", "Growth|2||", "!Flag"});
        frmMain &w = f.start();
        // A negative precision is reported under SetItemValue, leaves that row's value empty and
        // lets the page go on. Growth is still filled, and the bar ends at 0 as after a full
        // build.
        QCOMPARE(f.reportedProcedures(), QStringList{"SetItemValue"});
        QCOMPARE(f.messages.lastLines().first(), QStringLiteral("Error: 5"));
        QCOMPARE(rows(w.lvwInfo)[0].value, QString());
        QCOMPARE(rows(w.lvwInfo)[1].value, QStringLiteral("0.55 "));
        QCOMPARE(w.ProgressBar1->value(), 0);
    }

    void rowsBeforeAFailureAreOnScreenWhileItsBoxIsUp_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("finalRows");
        // A bad precision lets the later rows be built, so Income appears. An unknown column stops
        // the page at its own row.
        QTest::newRow("value") << "Growth|-1||"
                               << "SetItemValue"
                               << QStringList{"Capital", "Area", "      Land", "Growth", "Income"};
        QTest::newRow("column") << "Nowhere|0||"
                                << "LoadCountry" << QStringList{"Capital", "Area", "      Land", "Nowhere"};
    }

    void rowsBeforeAFailureAreOnScreenWhileItsBoxIsUp()
    {
        QFETCH(QString, failing);
        QFETCH(QString, procedure);
        QFETCH(QStringList, finalRows);
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "~Area", "Land|0||", "", failing, "Income|2||", "!Flag"});
        frmMain &w = f.start();
        // The window is shown and exposed so that what is on screen while the box is up can be
        // checked. Earlier boxes are cleared so only this click's box is counted.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.messages.shown.clear();

        QList<Row> onScreen;
        int progress = -1;
        bool barPainted = false;
        // whileShown runs while the fixture's box is up. It captures the page, the bar value and
        // whether updates are enabled at that moment.
        f.messages.whileShown = [&] {
            onScreen = rows(w.lvwInfo);
            progress = w.ProgressBar1->value();
            barPainted = w.ProgressBar1->updatesEnabled() && w.lvwInfo->updatesEnabled();
        };
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node(w, "Belgium")).center());

        QCOMPARE(f.reportedProcedures(), QStringList{procedure});
        // At the box, four rows exist: Capital, Area, Land and the failing row with no value. Two
        // of the four top-level rows are done, hence 50, and updates must be on so this state is
        // painted.
        QCOMPARE(onScreen.size(), 4);
        QCOMPARE(onScreen[0].value, QStringLiteral("Brussels "));
        QCOMPARE(onScreen[2].text, QStringLiteral("      Land"));
        QCOMPARE(onScreen[2].value, QStringLiteral("30,278 "));
        QCOMPARE(onScreen[3].value, QString());
        QCOMPARE(progress, 50);
        QVERIFY(barPainted);
        QCOMPARE(texts(w.lvwInfo), finalRows);
    }

    void idWithoutRowEmptiesOnlyTheList()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag"});
        frmMain &w = f.start();
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 1);
        // An Id with no row clears the list without a box and leaves it visible.
        w.LoadCountry(999);
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 0);
        QVERIFY(w.lvwInfo->isVisibleTo(&w));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void tabClickWithoutSelectedNodeChangesOnlyTheTab()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag"});
        frmMain &w = f.start();
        // With no node selected, moving to the last tab changes only the tab. The Overview list,
        // its rows and its visibility stay as they were.
        w.tvwCountry->clearSelection();
        w.TabStrip1->setSelectedIndex(2);
        QCOMPARE(w.TabStrip1->selectedIndex(), 2);
        QCOMPARE(texts(w.lvwInfo), QStringList{"Capital"});
        QVERIFY(w.lvwInfo->isVisibleTo(&w));
    }

    void clickingTheSelectedNodeRebuildsThePage()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag"});
        frmMain &w = f.start();
        // Austria is already selected after start. Clicking it again still rebuilds its one-row
        // page, so the bar goes to 100 and back to 0.
        QSignalSpy spy(w.ProgressBar1, &QProgressBar::valueChanged);
        QTreeWidgetItem *austria = node(w, "Austria");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(austria).center());
        QCOMPARE(values(spy), QList<int>({100, 0}));
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node(w, "Belgium")).center());
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Belgium]"));
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1), QStringLiteral("Brussels "));
    }

    void typingANameOrMovingWithTheKeysPicksACountry()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag"});
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        w.tvwCountry->setFocus();
        // Keyboard search on Bel selects Belgium, and Up then moves to Austria just above it. Each
        // change of node reloads the page and the caption.
        QTest::keyClicks(w.tvwCountry, "Bel");
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Belgium]"));
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1), QStringLiteral("Brussels "));
        QTest::keyClick(w.tvwCountry, Qt::Key_Up);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1), QStringLiteral("Vienna "));
    }

    void tagThatIsNoIdReportsAndBuildsNothing()
    {
        MainWindowFixture f;
        setUpFolder(f, {"!Overview", "", "Capital|0||", "!Flag"});
        frmMain &w = f.start();
        QTreeWidgetItem *austria = node(w, "Austria");
        // A tag that is not a number is reported under tvwCountry_NodeClick and no row is built.
        // The list is cleared first so that leftover rows cannot satisfy the check.
        austria->setData(0, CountryList::TagRole, QStringLiteral("not a number"));
        w.lvwInfo->clear();
        w.tvwCountry_NodeClick(austria);
        QCOMPARE(f.reportedProcedures(), QStringList{"tvwCountry_NodeClick"});
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 0);
    }

private:
    // A PNG whose header claims 100,000 by 100,000 pixels.
    static QByteArray hugePng()
    {
        // Bitwise CRC-32 as PNG uses it: reflected polynomial 0xEDB88320, with all-ones start and
        // final XOR. 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
        // polynomial is XORed in only then.
        auto crc32 = [](const QByteArray &data) {
            quint32 crc = 0xFFFFFFFFu;
            for (char ch : data) {
                crc ^= quint8(ch);
                for (int k = 0; k < 8; ++k)
                    crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
            return crc ^ 0xFFFFFFFFu;
        };
        // Big-endian 32-bit encoding, the byte order PNG uses for chunk lengths, sizes and CRCs.
        auto be32 = [](quint32 v) {
            QByteArray b(4, '\0');
            b[0] = char(v >> 24);
            b[1] = char(v >> 16);
            b[2] = char(v >> 8);
            b[3] = char(v);
            return b;
        };
        // The chunk CRC covers its type and data, so ihdr holds the type IHDR followed by the 13
        // data bytes: the two sizes and five more bytes.
        QByteArray ihdr = "IHDR" + be32(100000) + be32(100000) + QByteArray("\x08\x06\x00\x00\x00", 5);
        // PNG signature, data length 13, the header chunk and its CRC; the file ends there.
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr));
    }
};

QTEST_MAIN(CountryPageTest)
#include "CountryPageTest.moc"
