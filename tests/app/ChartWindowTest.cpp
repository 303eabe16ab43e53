/*
 * Tests the chart window that opens from the main window: a bubble chart of two fields sized by a
 * third, a history chart of one fact over the years, and the Rank list's words column. Each test
 * builds a fresh MainWindowFixture, writes a page template and country rows, and may add region
 * and year tables before the main window starts. It then drives the windows with keys and mouse
 * clicks and checks the chart, the main window's page and any exported file. The chart follows the
 * main window's selection, and a click or Enter on a bubble or table row selects that country in
 * the tree and builds its page. The helpers in the anonymous namespace find tree nodes and page
 * rows by their exact text.
 */
#include "core/data/readers/RegionReader.h"
#include "core/data/readers/YearReader.h"
#include "dialogs/BubblePage.h"
#include "dialogs/HistoryPage.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmChart.h"
#include "dialogs/frmRank.h"
#include "support/CompareOpening.h"
#include "support/MainWindowClicks.h"
#include "support/MainWindowFixture.h"
#include "support/PaintLog.h"
#include "support/RankOpening.h"
#include "toolkit/PictureExport.h"
#include "toolkit/SettledCall.h"
#include "toolkit/chart/BubbleChart.h"
#include "toolkit/chart/HistoryChart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Seven countries with ids 1 to 7; the income chart is expected to leave out World (id 5, kind
// 'aggregate') and Nauru (id 7, null Income), which gives the shown ids {1, 2, 3, 4, 6}. Aruba and
// Chad carry -1 as Exports.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Income CURRENCY, Life DOUBLE, Population DOUBLE, Exports DOUBLE,
                          Change DOUBLE, "Data edition" TEXT, EntityKind TEXT);
insert into tbl_Country values (1, 'France', 'French Republic', '', 'Paris', 55000, 82.9, 68000000, 620, 1.1,
                                'The World Factbook, 2025 edition', 'sovereign');
insert into tbl_Country values (2, 'Japan', 'Japan', '', 'Tokyo', 46000, 85.0, 124000000, 710, -0.4,
                                'The World Factbook, 2025 edition', 'sovereign');
insert into tbl_Country values (3, 'India', 'Republic of India', '', 'New Delhi', 9200, 68.2, 1410000000, 440, 0.7,
                                'The World Factbook, 2025 edition', 'sovereign');
insert into tbl_Country values (4, 'Aruba', 'Aruba', '', 'Oranjestad', 38000, 77.4, 125000, -1, 0.3,
                                'The World Factbook, 2025 edition', 'dependency');
insert into tbl_Country values (5, 'World', 'World', '', '', 21000, 73.2, 8100000000, 25000, 0.9,
                                'The World Factbook, 2025 edition', 'aggregate');
insert into tbl_Country values (6, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1500, 59.1, 19000000, -1, 3.1,
                                'The World Factbook, 2025 edition', 'sovereign');
insert into tbl_Country values (7, 'Nauru', 'Republic of Nauru', '', 'none', null, 68.0, 10000, 1, 0.5,
                                'The World Factbook, 2025 edition', 'sovereign');
)";

// The page template the fixture writes. Its field rows give the page order Capital, Income, Life,
// Population, Exports, Change, which the arrow-key tests count through; the names in the first
// part of each row must match the tbl_Country columns for the page to show their values.
const QStringList Template{"!Overview",
                           "",
                           "Capital|0||",
                           "Income|0||",
                           "Life|1|years|",
                           "Population|0|people|",
                           "Exports|0|billion|",
                           "Change|1|%|",
                           "!Flag"};

// Region and year tables, only when a test asks for them. Region ids line up with country ids, so
// France (1) is in Europe and India (3) is in South Asia. France's three Exports rows are inserted
// out of year order, so the history test proves that the chart sorts them; Japan has two years and
// India has one.
QString tablesSql()
{
    // The two create statements and the inserts are joined with ";" into one script, and the raw
    // string starts with ";" to end the year table's create statement.
    return RegionReader::createStatement() + QStringLiteral(";") + YearReader::createStatement()
            + QStringLiteral(R"(;
insert into tbl_Region values (1, 'Europe'), (2, 'East and Southeast Asia'), (3, 'South Asia'),
                              (4, 'Central America and the Caribbean'), (5, 'World'), (6, 'Africa'),
                              (7, 'Australia and Oceania');
insert into tbl_Year values (1, 'Exports', 2024, 620), (1, 'Exports', 2022, 590), (1, 'Exports', 2023, 640),
                            (2, 'Exports', 2023, 700), (2, 'Exports', 2024, 710),
                            (3, 'Exports', 2024, 440);
)");
}

// Returns the first tree item with exactly this text, or null through value(0) when there is none.
QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

// Clicks the page row whose first column is exactly `field`; a missing row fails the test and
// returns before the click.
void clickRow(frmMain &w, const QString &field)
{
    QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
    QVERIFY2(row, qPrintable(field));
    // The click lands on the row's centre in the list viewport's coordinates, as a user's click
    // would.
    QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(row).center());
}

// Reads column 1 of the page row, or an empty string when the row is missing. Expected capitals in
// these tests keep a trailing space, as in "New Delhi ", because that is the page's text.
QString pageValue(frmMain &w, const QString &field)
{
    const QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
    return row ? row->text(1) : QString();
}

// Sorted, so the comparisons do not depend on the order in which the chart keeps its points.
QList<qint32> shownIds(const BubbleChart *chart)
{
    QList<qint32> ids;
    for (const BubblePoint &p : chart->shownPoints())
        ids << p.id;
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Each slot starts its own fixture, so no state passes from one test to the next.
class ChartWindowTest : public QObject
{
    Q_OBJECT

private:
    // The template and rows are written before start() so the window opens on them. With
    // withTables false the database has no region or year tables, which is how escapeCloses gets
    // older data. A window that fails to become active only logs a warning here, and the test
    // carries on.
    static frmMain &startShown(MainWindowFixture &f, bool withTables = true)
    {
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        if (withTables)
            f.execSql(tablesSql());
        frmMain &w = f.start();
        if (!f.showActive())
            qWarning("main window not active");
        return w;
    }

    // View > Chart by its key.
    static frmChart *openChart(frmMain &w)
    {
        // The chart is looked up as a child of the main window by its object name. The function
        // returns null when no chart was made or when it never became exposed.
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        auto *chart = w.findChild<frmChart *>(QStringLiteral("frmChart"));
        if (chart && !QTest::qWaitForWindowExposed(chart))
            return nullptr;
        return chart;
    }

    // The chart of the fixture's income against life, sized by population.
    static frmChart *openIncomeChart(frmMain &w)
    {
        frmChart *chart = openChart(w);
        // The arguments name the x field, the y field and the size field, in that order.
        if (chart)
            chart->chooseFields("Income", "Life", "Population");
        return chart;
    }

    // The same, opened on the page row `field` of `country`.
    static frmChart *openIncomeChartOn(frmMain &w, const QString &country, const QString &field)
    {
        clickNode(w, country);
        clickRow(w, field);
        return openIncomeChart(w);
    }

private slots:
    // A US English default locale makes the expected texts come out as "$55,000" and "1.41
    // billion" with these separators.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Income against life expectancy by population at first; the countries
    // and dependencies that give both, not the World.
    void opensOnAWorthwhileChart()
    {
        MainWindowFixture f;
        // The column names are renamed in the SQL text so that the chart must pick its first
        // fields by these longer names. Replacing "Life DOUBLE" touches only the column
        // declaration.
        f.execSql(QString::fromLatin1(Countries)
                          .replace("Income", "\"GDP per capita (PPP)\"")
                          .replace("Life DOUBLE", "\"Life exp., both\" DOUBLE"));
        f.writeTemplate({"!Overview", "", "Capital|0||", "Population|0|people|", "GDP per capita (PPP)|0||",
                         "Life exp., both|1|years|", "!Flag"});
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        frmChart *chart = openChart(w);
        QVERIFY(chart);
        QCOMPARE(w.findChild<QAction *>("mnuViewChart")->shortcut(), QKeySequence("Ctrl+Shift+G"));
        QCOMPARE(chart->pagBubbles->cboX->currentText(), "GDP per capita (PPP)");
        QCOMPARE(chart->pagBubbles->cboY->currentText(), "Life exp., both");
        QCOMPARE(chart->pagBubbles->cboSize->currentText(), "Population");
        // World (5) and Nauru (7) are left out, as in the default data.
        QCOMPARE(shownIds(chart->bubbles()), QList<qint32>({1, 2, 3, 4, 6}));
        QCOMPARE(chart->windowTitle(), "Life exp., both against GDP per capita (PPP)");
        QVERIFY(chart->bubbles()->accessibleDescription().contains(
                "Life exp., both against GDP per capita (PPP)"));
        // Without regions every bubble has one colour and no legend.
        QVERIFY(!chart->pagBubbles->lstRegions->isVisible());
        // No procedure reported a fault while the chart opened.
        QVERIFY(f.reportedProcedures().isEmpty());
        // It fits the screen.
        QVERIFY(chart->screen()->availableGeometry().contains(chart->frameGeometry()));
    }

    void clickOnABubbleBuildsThePage_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("capital");
        QTest::newRow("a large bubble") << "India" << 3 << "New Delhi ";
        QTest::newRow("a dependency") << "Aruba" << 4 << "Oranjestad ";
    }
    void clickOnABubbleBuildsThePage()
    {
        QFETCH(QString, country);
        QFETCH(int, id);
        QFETCH(QString, capital);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "France");
        frmChart *chart = openIncomeChart(w);
        QVERIFY(chart);
        // France was selected before the chart opened, so its bubble (id 1) carries the mark from
        // the start.
        QCOMPARE(chart->bubbles()->selected(), 1);

        const QPointF at = chart->bubbles()->centreOf(id);
        // centreOf gives a null point for a country that is not drawn, so this proves the target
        // bubble is shown.
        QVERIFY(!at.isNull());
        QTest::mouseClick(chart->bubbles(), Qt::LeftButton, {}, at.toPoint());
        // The tree and the page change at once on the click, while the chart's mark is checked
        // with QTRY because it follows later.
        QCOMPARE(w.tvwCountry->selectedItems().value(0), node(w, country));
        QCOMPARE(pageValue(w, "Capital"), capital);
        QTRY_COMPARE(chart->bubbles()->selected(), id);
        // The mark follows a selection made elsewhere.
        clickNode(w, "Japan");
        QTRY_COMPARE(chart->bubbles()->selected(), 2);
    }

    // The page is painted before the chart follows it, and a run of arrow
    // keys through the tree or down the page's rows redraws the chart once,
    // with the last country or fact.
    void pageComesFirstAndTheChartFollowsOnce_data()
    {
        // Traced from Japan: one Up in the tree gives India (3) and three give Chad (6). On the
        // page from Exports, one Down gives Change and three Ups give Income. "a click" selects
        // France (1) directly.
        QTest::addColumn<bool>("downThePage");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("upKeys");
        QTest::addColumn<int>("shownId");
        QTest::addColumn<QString>("shownFact");
        // The tree lists Aruba, Chad, France, India, Japan; the page Capital,
        // Income, Life, Population, Exports, Change.
        QTest::newRow("a click") << false << 0 << 0 << 1 << "Exports";
        QTest::newRow("one arrow key") << false << 0 << 1 << 3 << "Exports";
        QTest::newRow("a run of arrow keys") << false << 0 << 3 << 6 << "Exports";
        QTest::newRow("a run of arrow keys, history shown") << false << 1 << 3 << 6 << "Exports";
        QTest::newRow("one arrow key down the page") << true << 1 << 1 << 2 << "Change";
        QTest::newRow("a run up the page") << true << 1 << 3 << 2 << "Income";
    }
    void pageComesFirstAndTheChartFollowsOnce()
    {
        QFETCH(bool, downThePage);
        QFETCH(int, tab);
        QFETCH(int, upKeys);
        QFETCH(int, shownId);
        QFETCH(QString, shownFact);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openIncomeChartOn(w, "Japan", "Exports");
        QVERIFY(chart);
        QCOMPARE(chart->shownCountry(), 2);
        QCOMPARE(chart->shownFact(), "Exports");
        chart->tabKind->setCurrentIndex(tab);
        // The widget whose paints are counted is the history chart on tab 1 and the bubble chart
        // otherwise.
        QWidget *follower = tab == 1 ? static_cast<QWidget *>(chart->history()) : chart->bubbles();
        QWidget *keys = downThePage ? static_cast<QWidget *>(w.lvwInfo) : w.tvwCountry;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        keys->setFocus();
        // Waiting three quiet periods lets any chart update left over from opening finish before
        // the log starts.
        QTest::qWait(SettledCall::QuietMs * 3);
        // The log records the order of page and chart paints, and `state` captures the chart's
        // country and fact at each paint.
        PaintLog log;
        log.watch(w.lvwInfo->viewport(), "page");
        log.watch(follower, "chart");
        log.state = [chart] {
            return QStringLiteral("%1 %2").arg(chart->shownCountry()).arg(chart->shownFact());
        };

        if (upKeys == 0)
            clickNode(w, "France");
        // Each key's page is built and painted before the next key comes, as
        // a held key's repeats are.
        for (int i = 0; i < upKeys; ++i) {
            // Down is used only for the single key down the page; every other run presses Up.
            QTest::keyClick(keys, downThePage && upKeys == 1 ? Qt::Key_Down : Qt::Key_Up);
            // Processing events after each key lets that key's page paint before the next key, as
            // with a held key.
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(chart->shownCountry(), shownId);
        QTRY_COMPARE(chart->shownFact(), shownFact);
        QTRY_VERIFY(log.painted.contains("chart"));
        // The second wait gives a stray extra chart paint time to show up before the count below.
        QTest::qWait(SettledCall::QuietMs * 3);
        QVERIFY2(log.painted.value(0) == "page", qPrintable(log.painted.join(',')));
        // When the page was first drawn the chart had not moved yet.
        QCOMPARE(log.states.value(0), "2 Exports");
        // A run of three keys must still yield a single chart repaint.
        QCOMPARE(log.painted.count("chart"), 1);
        if (tab == 1)
            QCOMPARE(chart->history()->series().value(0).id, shownId);
    }

    void hoverShowsTheNameAndTheValues()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openIncomeChart(w);
        QVERIFY(chart);
        const QPointF at = chart->bubbles()->centreOf(2);
        // Moves go through the chart's window, as the window system sends them.
        QTest::mouseMove(chart->windowHandle(), chart->bubbles()->mapTo(chart, at.toPoint()));
        QCOMPARE(chart->bubbles()->hovered(), 2);
        const QString text = chart->bubbles()->hoverText();
        QVERIFY2(text.startsWith("Japan \u2013 East and Southeast Asia"), qPrintable(text));
        QVERIFY2(text.contains("Income: ") && text.contains("Life: ") && text.contains("Population: "),
                 qPrintable(text));
        // The box is drawn: the picture differs from one without a hover.
        const QImage hovering = chart->bubbles()->grab().toImage();
        // Point (2, 2) is near the widget's corner, and the test expects no bubble under it, so
        // hovered() drops to 0.
        QTest::mouseMove(chart->windowHandle(), chart->bubbles()->mapTo(chart, QPoint(2, 2)));
        QCOMPARE(chart->bubbles()->hovered(), 0);
        // The picture taken while hovering must differ from the one without a hover, which shows
        // the box was actually drawn.
        QVERIFY(chart->bubbles()->grab().toImage() != hovering);
    }

    void aRegionCanBeSwitchedOff()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openIncomeChart(w);
        QVERIFY(chart);
        QCOMPARE(shownIds(chart->bubbles()), QList<qint32>({1, 2, 3, 4, 6}));
        // The table has one row per shown bubble, so it shrinks to 4 when South Asia (India, id 3)
        // is switched off.
        QCOMPARE(chart->pagBubbles->tblBubbles->model()->rowCount(), 5);
        // The legend in the Factbook's order; Space on a region switches it off.
        QListWidget *legend = chart->pagBubbles->lstRegions;
        QVERIFY(legend->isVisible());
        const auto regions = legend->findItems("South Asia", Qt::MatchExactly);
        QCOMPARE(regions.size(), 1);
        legend->setFocus();
        legend->setCurrentItem(regions.first());
        QTest::keyClick(legend, Qt::Key_Space);
        QCOMPARE(regions.first()->checkState(), Qt::Unchecked);
        QCOMPARE(shownIds(chart->bubbles()), QList<qint32>({1, 2, 4, 6}));
        // The hidden country has no centre, so it cannot be clicked or hovered either.
        QVERIFY(chart->bubbles()->centreOf(3).isNull());
        QCOMPARE(chart->pagBubbles->tblBubbles->model()->rowCount(), 4);
        // And on again.
        QTest::keyClick(legend, Qt::Key_Space);
        QCOMPARE(shownIds(chart->bubbles()), QList<qint32>({1, 2, 3, 4, 6}));
    }

    // A click on a header sorts the table by that column, figures as
    // numbers; Enter on a row builds that country's page.
    void tableSortsAndChooses_data()
    {
        // Columns are 0 for the name, 2 for income and 4 for population. With no clicks the table
        // keeps its name order, Aruba first. One click sorts ascending, putting Chad (1,500)
        // first, and a second click sorts descending, putting France (55,000) first.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("capital");
        QTest::newRow("by name") << 0 << 0 << "Aruba (dependency)"
                                 << "Oranjestad ";
        QTest::newRow("by income, lowest first") << 2 << 1 << "Chad"
                                                 << "N'Djamena ";
        QTest::newRow("by income, highest first") << 2 << 2 << "France"
                                                  << "Paris ";
        QTest::newRow("by population, highest first") << 4 << 2 << "India"
                                                      << "New Delhi ";
    }
    void tableSortsAndChooses()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QString, first);
        QFETCH(QString, capital);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openIncomeChart(w);
        QVERIFY(chart);
        QTableView *table = chart->pagBubbles->tblBubbles;
        QHeaderView *header = table->horizontalHeader();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
        QCOMPARE(table->model()->index(0, 0).data().toString(), first);
        const QRect row = table->visualRect(table->model()->index(0, 0));
        // The click makes the first row current, and Return then opens that country's page.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(pageValue(w, "Capital"), capital);
    }

    void logarithmicWhereEveryValueIsPositive()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openChart(w);
        QVERIFY(chart);
        // An empty size field draws every bubble without a size field.
        chart->chooseFields("Population", "Change", "");
        // Every population is positive, so the log scale is offered for x.
        QVERIFY(chart->pagBubbles->chkLogX->isEnabled());
        QVERIFY(!chart->pagBubbles->chkLogY->isEnabled()); // Japan's change is negative
        QTest::mouseClick(chart->pagBubbles->chkLogX, Qt::LeftButton);
        // Only the ticked axis becomes logarithmic.
        QCOMPARE(chart->bubbles()->xScale().kind(), AxisScale::Kind::Logarithmic);
        QCOMPARE(chart->bubbles()->yScale().kind(), AxisScale::Kind::Linear);
    }

    void keysMoveFromBubbleToBubbleAndEnterChooses()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "France");
        frmChart *chart = openIncomeChart(w);
        QVERIFY(chart);
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        // Keys go to the bubble chart itself, so the chart window must be active first.
        chart->bubbles()->setFocus();
        // From France (55,000) rightwards, the next richer is none: it stays;
        // leftwards comes Japan (46,000), then Aruba (38,000).
        QTest::keyClick(chart->bubbles(), Qt::Key_Left);
        // current() is the keyboard position and is separate from the selected mark; only Return
        // below makes it the selection.
        QCOMPARE(chart->bubbles()->current(), 2);
        QTest::keyClick(chart->bubbles(), Qt::Key_Left);
        QCOMPARE(chart->bubbles()->current(), 4);
        // The accessible name follows the current bubble, so a screen reader hears Aruba.
        QVERIFY(chart->bubbles()->accessibleName().startsWith("Aruba"));
        QTest::keyClick(chart->bubbles(), Qt::Key_Return);
        QCOMPARE(w.tvwCountry->selectedItems().value(0), node(w, "Aruba"));
        QCOMPARE(pageValue(w, "Capital"), "Oranjestad ");
    }

    void historyDrawsTheYearsInOrder()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "France");
        clickRow(w, "Exports");
        frmChart *chart = openChart(w);
        QVERIFY(chart);
        QTabBar *tabs = chart->tabKind->tabBar();
        // Tab 1 is the history; it opens on the fact of the page row that was clicked, Exports.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(chart->tabKind->currentIndex(), 1);
        QCOMPARE(chart->windowTitle(), "History of Exports");
        const HistoryChart *history = chart->history();
        QCOMPARE(history->series().size(), 1);
        // The values come back sorted by year even though they were inserted in another order.
        QCOMPARE(history->series().first().values, QList<YearValue>({{2022, 590}, {2023, 640}, {2024, 620}}));
        const QPointF y2022 = history->pointOf(1, 2022);
        const QPointF y2023 = history->pointOf(1, 2023);
        const QPointF y2024 = history->pointOf(1, 2024);
        QVERIFY(y2022.x() < y2023.x() && y2023.x() < y2024.x());
        // Screen y grows downward, so the larger value has the smaller y.
        QVERIFY(y2023.y() < y2024.y() && y2024.y() < y2022.y()); // 640 highest, 590 lowest
        // One table row per year.
        QCOMPARE(chart->pagHistory->tblHistory->rowCount(), 3);

        // Japan added by typing its name.
        QTest::keyClicks(chart->pagHistory->txtAddCountry, "jap");
        QTest::keyClick(chart->pagHistory->txtAddCountry, Qt::Key_Return);
        // Typing "jap" and Return adds Japan (id 2) after France; the lower-case prefix still
        // finds it.
        QCOMPARE(chart->historyCountries(), QList<qint32>({1, 2}));
        // One year column plus one column for each country.
        QCOMPARE(chart->pagHistory->tblHistory->columnCount(), 3);
        QVERIFY(!history->pointOf(2, 2023).isNull());

        // A fact of one year says so.
        clickRow(w, "Capital");
        // Capital has no years in tbl_Year, so the chart draws no line and shows a notice that
        // names the fact.
        QTRY_VERIFY(history->notice().contains("Capital"));
        QVERIFY(history->accessibleDescription().contains("Capital"));
        clickRow(w, "Income");
        QTRY_VERIFY2(history->notice().contains("one year only"), qPrintable(history->notice()));
    }

    // Compare's countries join the history beside the selected one, as many
    // as it has room for, whether the chart was open or not.
    void compareAddsItsCountriesToTheHistory_data()
    {
        QTest::addColumn<bool>("chartOpen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<qint32>>("shown");
        // With nothing typed, Compare holds France and Japan, so the history shows {1, 2}.
        QTest::newRow("a pair, chart closed") << false << QStringList{} << QList<qint32>{1, 2};
        QTest::newRow("three, chart open") << true << QStringList{"india"} << QList<qint32>{1, 2, 3};
        // Compare holds six countries here, but the history is expected to stop at five and leave
        // out Nauru, the last one typed.
        QTest::newRow("more than fit") << false << QStringList{"india", "aruba", "chad", "nauru"}
                                       << QList<qint32>{1, 2, 3, 4, 6};
    }
    void compareAddsItsCountriesToTheHistory()
    {
        QFETCH(bool, chartOpen);
        QFETCH(QStringList, typed);
        QFETCH(QList<qint32>, shown);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "France");
        clickRow(w, "Exports");
        if (chartOpen) {
            frmChart *open = openChart(w);
            QVERIFY(open);
            QVERIFY(QTest::qWaitForWindowActive(open));
            // The main window is made active again so that Compare opens from it and not from the
            // chart.
            w.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &w);
        }
        frmCompare *compare = openCompare(w, f.modal, "japan");
        QVERIFY(compare);
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        for (const QString &name : typed) {
            QTest::keyClicks(compare->txtAdd, name);
            QTest::keyClick(compare->txtAdd, Qt::Key_Return);
        }
        // The typed names plus France and Japan.
        QCOMPARE(compare->countries().size(), typed.size() + 2);

        QTest::mouseClick(compare->cmdHistory, Qt::LeftButton);
        auto *chart = w.findChild<frmChart *>("frmChart");
        QVERIFY(chart);
        QCOMPARE(chart->tabKind->currentIndex(), 1);
        QCOMPARE(chart->historyCountries(), shown);
        const HistoryChart *history = chart->history();
        QCOMPARE(history->series().size(), shown.size());
        // Series 1 is Japan's, with its two years in order.
        QCOMPARE(history->series().value(1).values, QList<YearValue>({{2023, 700}, {2024, 710}}));
        QVERIFY(!history->pointOf(2, 2024).isNull());
        QCOMPARE(chart->pagHistory->tblHistory->columnCount(), shown.size() + 1);
        // Again: nothing is added twice.
        QTest::mouseClick(compare->cmdHistory, Qt::LeftButton);
        QCOMPARE(chart->historyCountries(), shown);
    }

    void exportWritesTheWholeFile_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("filter");
        QTest::newRow("bubbles, PNG") << 0 << "PNG pictures (*.png)";
        QTest::newRow("bubbles, SVG") << 0 << "SVG pictures (*.svg)";
        QTest::newRow("bubbles, CSV") << 0 << "CSV files (*.csv)";
        QTest::newRow("history, PNG") << 1 << "PNG pictures (*.png)";
        QTest::newRow("history, CSV") << 1 << "CSV files (*.csv)";
    }
    void exportWritesTheWholeFile()
    {
        QFETCH(int, tab);
        QFETCH(QString, filter);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmChart *chart = openIncomeChartOn(w, "France", "Exports");
        QVERIFY(chart);
        chart->tabKind->setCurrentIndex(tab);
        const QString path = f.dir.filePath("chart");
        // The fake file dialog answers with a path without a suffix and the chosen filter, so the
        // filter alone decides the file type.
        f.files.answers = {{path, filter}};
        QTest::mouseClick(chart->cmdExport, Qt::LeftButton);
        QCOMPARE(f.files.asked.size(), 1);
        QCOMPARE(f.files.asked.first().filters,
                 QStringList({"PNG pictures (*.png)", "SVG pictures (*.svg)", "CSV files (*.csv)"}));
        QVERIFY(f.messages.shown.isEmpty());
        // The expected file name is the path plus the suffix that the filter implies.
        const QString suffix = filter.startsWith("PNG") ? ".png" : filter.startsWith("SVG") ? ".svg" : ".csv";
        QFile file(path + suffix);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString title = tab == 0 ? "Life against Income" : "History of Exports";
        if (suffix == ".png") {
            const QImage image = QImage::fromData(bytes, "PNG");
            // A PNG is written at PictureExport::fileSize of the chart's picture size, which need
            // not equal the widget's size.
            QCOMPARE(image.size(), PictureExport::fileSize(chart->pictureSize()));
            QCOMPARE(image.text("Title"), title);
            QCOMPARE(image.text("Source"), "Source: The World Factbook, 2025 edition");
        } else if (suffix == ".svg") {
            QSvgRenderer renderer(bytes);
            QVERIFY(renderer.isValid());
            QVERIFY(bytes.contains("<title>" + title.toUtf8() + "</title>"));
            QVERIFY(bytes.trimmed().endsWith("</svg>"));
        } else {
            // Lines are split on CRLF, and empty pieces are dropped.
            const QStringList lines = QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts);
            // The file starts with a UTF-8 byte order mark.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            QCOMPARE(lines.value(0),
                     QStringLiteral("%1,\"Source: The World Factbook, 2025 edition\"").arg(title));
            if (tab == 0) {
                QCOMPARE(lines.value(1), "Country,Region,Income,Life,Population");
                // A title line, a header line and one line for each of the five shown countries.
                QCOMPARE(lines.size(), 2 + 5);
                QVERIFY(lines.contains("India,South Asia,9200,68.2,1410000000"));
            } else {
                QCOMPARE(lines.value(1), "Year,France");
                QCOMPARE(lines.mid(2), QStringList({"2022,590", "2023,640", "2024,620"}));
            }
        }
    }

    // The Rank list gives each ranked value in words beside the page's text.
    void rankListReadsInWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("words");
        QTest::newRow("people in billions") << "Population"
                                            << "India"
                                            << "1.41 billion people";
        QTest::newRow("money in full") << "Income"
                                       << "France"
                                       << "$55,000";
        QTest::newRow("money of a dependency") << "Income"
                                               << "Aruba (dependency)"
                                               << "$38,000";
        QTest::newRow("no value, no words") << "Income"
                                            << "Nauru"
                                            << "";
        QTest::newRow("not ranked, no words") << "Population"
                                              << "World (group of countries, not ranked)"
                                              << "";
    }
    void rankListReadsInWords()
    {
        QFETCH(QString, field);
        QFETCH(QString, country);
        QFETCH(QString, words);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        auto *rank = openRank(w, field);
        QVERIFY(rank);
        const RankModel &model = rank->model();
        QCOMPARE(model.headerData(RankModel::WordsColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
                 "In words");
        // Scans every row and keeps the last one whose name matches; -1 means the country is not
        // listed.
        int row = -1;
        for (int r = 0; r < model.rowCount({}); ++r)
            if (model.country(r).name == country)
                row = r;
        QVERIFY2(row >= 0, qPrintable(country));
        // Nauru's missing income and World's unranked row both give an empty cell.
        QCOMPARE(model.index(row, RankModel::WordsColumn).data().toString(), words);
    }

    void escapeCloses()
    {
        MainWindowFixture f;
        // Without the region and year tables the chart must still open without a reported fault.
        frmMain &w = startShown(f, false);
        // QPointer clears itself when the chart object is destroyed, so the final check passes
        // only if Escape closes the chart and deletes it.
        QPointer<frmChart> chart = openChart(w);
        QVERIFY(chart);
        // Older data: no regions and no years, and no fault.
        QVERIFY(!chart->pagBubbles->lstRegions->isVisible());
        QVERIFY(f.reportedProcedures().isEmpty());
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTest::keyClick(chart->bubbles(), Qt::Key_Escape);
        QTRY_VERIFY(!chart);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because this Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
