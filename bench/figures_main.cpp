#include "FirstPaint.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// The in-process figures of `make bench`, each beside a baseline measured
// in the same run: the same amount of work done by bare Qt widgets from
// memory (or, for the template, bare reading of the same file).
namespace {

using Clock = QElapsedTimer;

double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t at = std::min(samples.size() - 1, std::size_t(fraction * double(samples.size() - 1) + 0.5));
    return samples[at];
}

// Milliseconds that `work` takes, the median of `runs` runs.
double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        Clock clock;
        clock.start();
        work();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return percentile(samples, 0.5);
}

void printFigure(const QString &name, double value, double baseline, const QString &goal = QString())
{
    std::printf("%-44s %10.2f ms %10.2f ms %7.2fx  %s\n", qPrintable(name), value, baseline,
                baseline > 0 ? value / baseline : 0.0, qPrintable(goal));
    std::fflush(stdout);
}

// Rows of two texts put into a list from memory: what a page costs without
// the database, the template and the formatting.
void fillFromMemory(QTreeWidget &list, const QStringList &texts, int columns)
{
    list.clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(texts.size());
    for (const QString &text : texts) {
        auto *item = new QTreeWidgetItem(QStringList{text});
        if (columns > 1)
            item->setText(1, text);
        items.append(item);
    }
    list.addTopLevelItems(items);
}

QStringList columnTexts(const QTreeWidget &list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

void clickNode(QTreeWidget &tree, QTreeWidgetItem *node)
{
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(node).center());
    QCoreApplication::processEvents();
}

// Every country on every tab of the real data: a click on each country,
// then the right arrow key through its tabs, each timed until painted.
void clickToPage(const QString &folder)
{
    FakePlatform platform(folder);
    frmMain w(platform.platform);
    w.Form_Load();
    if (!showAndPaint(w) || w.tvwCountry->topLevelItemCount() == 0) {
        std::printf("click-to-page: no countries in %s (run make run first)\n", qPrintable(folder));
        return;
    }
    std::vector<double> samples;
    const auto timed = [&](const std::function<void()> &input) {
        Clock clock;
        clock.start();
        input();
        QCoreApplication::processEvents();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    };
    const int tabs = w.TabStrip1->count();
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i) {
        QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_Home);
        QCoreApplication::processEvents();
        timed([&] { clickNode(*w.tvwCountry, w.tvwCountry->topLevelItem(i)); });
        for (int tab = 2; tab <= tabs; ++tab)
            timed([&] { QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_Right); });
    }

    // The baseline: the same window's tree, a click that fills the list
    // with as many rows as the viewer's first page, from memory.
    w.TabStrip1->setSelectedIndex(1);
    const QStringList texts = columnTexts(*w.lvwInfo, 1);
    QWidget bare;
    auto *tree = new QTreeWidget(&bare);
    auto *list = new QTreeWidget(&bare);
    list->setColumnCount(2);
    for (QTreeWidget *view : {tree, list})
        view->setUniformRowHeights(true);
    QObject::connect(tree, &QTreeWidget::itemClicked, list, [&] { fillFromMemory(*list, texts, 2); });
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i)
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{w.tvwCountry->topLevelItem(i)->text(0)}));
    tree->setGeometry(0, 0, 200, 400);
    list->setGeometry(200, 0, 600, 400);
    bare.resize(800, 400);
    showAndPaint(bare);
    std::vector<double> baseline;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        Clock clock;
        clock.start();
        clickNode(*tree, tree->topLevelItem(i));
        baseline.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const QString pages = QStringLiteral(" (%1 pages)").arg(samples.size());
    printFigure("click-to-page, median" + pages, percentile(samples, 0.5), percentile(baseline, 0.5));
    printFigure("click-to-page, 95th percentile" + pages, percentile(samples, 0.95), percentile(baseline, 0.95),
                "goal < 8 ms");
    if (!platform.messages.shown.isEmpty())
        std::printf("  (%lld error boxes during the clicks)\n", static_cast<long long>(platform.messages.shown.size()));
}

void loadCountries(int rows, int runs)
{
    MainWindowFixture f;
    QString sql = "create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                  "CountryNameLong TEXT, picname TEXT); begin;";
    for (int i = 0; i < rows; ++i) {
        const QString name = i % 50 == 0 ? QStringLiteral("none") : QStringLiteral("Country %1").arg(i * 7919 % rows);
        sql += QStringLiteral("insert into tbl_Country values (%1, '%2', 'Republic %1', '');").arg(i).arg(name);
    }
    f.execSql(sql + "commit;");
    frmMain &w = f.create();
    showAndPaint(w);
    const double value = medianMs(runs, [&] { w.LoadCountries(); });
    const QStringList names = columnTexts(*w.tvwCountry, 0);
    const double baseline = medianMs(runs, [&] { fillFromMemory(*w.tvwCountry, names, 1); });
    printFigure(QStringLiteral("LoadCountries, %1 rows").arg(rows), value, baseline);
}

void loadCountry(int fields, int runs)
{
    MainWindowFixture f;
    QString columns;
    QString values;
    QStringList lines{"!Facts", ""};
    for (int i = 0; i < fields; ++i) {
        const bool text = i % 4 == 3;
        columns += QStringLiteral(", \"Fact %1\" %2").arg(i).arg(text ? "TEXT" : "DOUBLE");
        values += text ? QStringLiteral(", 'some words %1'").arg(i) : QStringLiteral(", %1.25").arg(i * 1234);
        if (i % 10 == 0)
            lines << QStringLiteral("~Group %1").arg(i);
        lines << QStringLiteral("Fact %1|2|units|").arg(i);
        if (i % 10 == 4)
            lines << QString();
    }
    lines << "" << "!Flag";
    f.writeTemplate(lines);
    f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, "
                             "picname TEXT%1); insert into tbl_Country values (1, 'Austria', 'Republic', ''%2);")
                      .arg(columns, values));
    frmMain &w = f.start();
    showAndPaint(w);
    const double value = medianMs(runs, [&] {
        w.LoadCountry(1);
        QCoreApplication::processEvents();
    });
    const QStringList texts = columnTexts(*w.lvwInfo, 1);
    const double baseline = medianMs(runs, [&] {
        fillFromMemory(*w.lvwInfo, texts, 2);
        QCoreApplication::processEvents();
    });
    printFigure(QStringLiteral("LoadCountry, %1 fields (%2 rows)").arg(fields).arg(texts.size()), value, baseline);
}

void readTemplate(int runs)
{
    MainWindowFixture f;
    QStringList lines;
    qsizetype size = 0;
    for (int tab = 1; size < 1'000'000; ++tab) {
        lines << QStringLiteral("!Topic %1").arg(tab) << QString();
        for (int i = 0; i < 40; ++i) {
            if (i % 10 == 0)
                lines << QStringLiteral("~Group %1").arg(i);
            lines << QStringLiteral("Some column name %1|%2|units of measure|").arg(i).arg(i % 3);
            if (i % 10 == 9)
                lines << QString();
        }
        size = lines.join("\r\n").size();
    }
    f.writeTemplate(lines);
    frmMain &w = f.create();
    const double value = medianMs(runs, [&] { w.LoadTemplate(); });
    const QString path = f.path("template.txt");
    qsizetype read = 0;
    const double baseline = medianMs(runs, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        while (!file.atEnd())
            read += QString::fromLocal8Bit(file.readLine()).size();
    });
    const qint64 bytes = QFileInfo(path).size();
    printFigure(QStringLiteral("LoadTemplate, %1 KB (%2 tabs)").arg(bytes / 1024).arg(w.tabs().Count()), value,
                baseline);
    if (!f.messages.shown.isEmpty() || read == 0)
        std::printf("  (the template gave %lld boxes)\n", static_cast<long long>(f.messages.shown.size()));
}

// Start-up with the most tabs the template can hold, against nine tabs.
void manyTabs()
{
    const auto startWithTabs = [](int tabs) {
        MainWindowFixture f;
        QStringList lines{"!Tab 1", "", "Capital|0||"};
        for (int i = 2; i <= tabs; ++i)
            lines << QStringLiteral("!Tab %1").arg(i);
        f.writeTemplate(lines);
        f.execSql("create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, picname TEXT, "
                  "Capital TEXT); insert into tbl_Country values (1, 'Austria', 'Republic', '', 'Vienna');");
        Clock clock;
        clock.start();
        frmMain &w = f.start();
        showAndPaint(w);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (w.TabStrip1->count() != tabs || !f.messages.shown.isEmpty())
            std::printf("  (start-up with %d tabs made %d tabs)\n", tabs, w.TabStrip1->count());
        return ms;
    };
    printFigure("start-up with 32,767 tabs (against 9 tabs)", startWithTabs(32767), startWithTabs(9),
                "goal < 2000 ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("%-44s %13s %13s %8s\n", "figure", "kartavia", "baseline", "ratio");
    if (!folder.isEmpty())
        clickToPage(folder);
    loadCountries(260, 21);
    loadCountries(100'000, 3);
    loadCountry(60, 21);
    loadCountry(600, 7);
    readTemplate(7);
    manyTabs();
    return 0;
}
