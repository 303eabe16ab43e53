/*
 * Runs the in-process timings of the main window, template reading, picture loading, a long detail
 * text and oversized data, and prints each beside a baseline measured in the same run. Most
 * figures set up a MainWindowFixture with a generated template and SQL, time the window's own call
 * with medianMs, then time the same rows or reading done by plain Qt widgets or QFile. main runs
 * the real-data click timing only when given a folder, and can stop right after it. The other
 * figures run in a fixed order, each with its own run count.
 */
#include "FirstPaint.h"
#include "Timing.h"
#include "app/CountryPage.h"
#include "app/PictureLoader.h"
#include "core/data/engine/Database.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "support/MainWindowFixture.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WholeTextEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// The in-process figures of `make bench`, each beside a baseline measured
// in the same run: the same amount of work done by bare Qt widgets from
// memory (or, for the template, bare reading of the same file).
namespace {

using Clock = QElapsedTimer;

// Same layout as the header row printed by main: name, value, baseline and value/baseline, with
// 0.00x when the baseline is 0.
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
    // Clearing first makes each timed run start from an empty list; items are built in a batch and
    // added in one call.
    list.clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(texts.size());
    for (const QString &text : texts) {
        auto *item = new QTreeWidgetItem(QStringList{text});
        // With two columns the same text goes into both, matching the two columns of the info
        // list.
        if (columns > 1)
            item->setText(1, text);
        items.append(item);
    }
    list.addTopLevelItems(items);
}

// Reads back what a real load put into a column, so a baseline can fill the same texts.
QStringList columnTexts(const QTreeWidget &list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

void clickNode(QTreeWidget &tree, QTreeWidgetItem *node)
{
    // Scrolling first keeps the click point inside the viewport. The click lands on the centre of
    // the item's rectangle, and the events it causes run before returning.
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
    // Stops when the window fails to show and paint, or when its country tree is empty.
    if (!showAndPaint(w) || w.tvwCountry->topLevelItemCount() == 0) {
        std::printf("click-to-page: no countries in %s (run make run first)\n", qPrintable(folder));
        return;
    }
    std::vector<double> samples;
    const int tabs = w.TabStrip1->count();
    // Each tab's pages apart too: the longest tab against the others.
    std::vector<std::vector<double>> perTab(std::size_t(tabs) + 1);
    // Times one input plus the events it leaves pending, and files the sample both overall and
    // under its tab.
    const auto timed = [&](int tab, const std::function<void()> &input) {
        Clock clock;
        clock.start();
        input();
        QCoreApplication::processEvents();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        perTab[std::size_t(tab)].push_back(samples.back());
    };
    // Peak memory before and after the visits; their difference is printed as the cost of having
    // visited every tab.
    const long startKB = peakMemoryKB();
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i) {
        // Home returns the strip to the first tab before each click, so the click is a tab-1
        // sample and the right arrows cover tabs 2 to the count. samples ends with countries ×
        // tabs entries.
        QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_Home);
        QCoreApplication::processEvents();
        timed(1, [&] { clickNode(*w.tvwCountry, w.tvwCountry->topLevelItem(i)); });
        for (int tab = 2; tab <= tabs; ++tab)
            timed(tab, [&] { QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_Right); });
    }
    const long visitedKB = peakMemoryKB();

    // The baseline: the same window's tree, a click that fills the list
    // with as many rows as the viewer's first page, from memory.
    w.TabStrip1->setSelectedIndex(1);
    // The baseline rows are column 1 of the info list as it stands after selecting index 1.
    const QStringList texts = columnTexts(*w.lvwInfo, 1);
    QWidget bare;
    auto *tree = new QTreeWidget(&bare);
    auto *list = new QTreeWidget(&bare);
    list->setColumnCount(2);
    for (QTreeWidget *view : {tree, list})
        view->setUniformRowHeights(true);
    // Every click refills the list with the same texts whatever node was clicked.
    QObject::connect(tree, &QTreeWidget::itemClicked, list, [&] { fillFromMemory(*list, texts, 2); });
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i)
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{w.tvwCountry->topLevelItem(i)->text(0)}));
    tree->setGeometry(0, 0, 200, 400);
    list->setGeometry(200, 0, 600, 400);
    bare.resize(800, 400);
    showAndPaint(bare);
    std::vector<double> baseline;
    // clickNode already runs the pending events, so each baseline sample covers the click and its
    // repaint, like the timed samples.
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
    // The median page of each tab with rows, and the largest of them.
    for (int tab = 1; tab < tabs; ++tab) {
        const QString caption = w.TabStrip1->caption(tab);
        std::printf("  %-42s %10.2f ms\n", qPrintable(QStringLiteral("median page, %1").arg(caption)),
                    percentile(perTab[std::size_t(tab)], 0.5));
    }
    std::printf("  %-42s %10.2f MB (after start-up %.2f MB)\n", "peak memory with every tab visited",
                double(visitedKB - startKB) / 1024.0, double(startKB) / 1024.0);
    // Error boxes counted by the fake platform are reported, not treated as failure.
    if (!platform.messages.shown.isEmpty())
        std::printf("  (%lld error boxes during the clicks)\n",
                    static_cast<long long>(platform.messages.shown.size()));
}

void loadCountries(int rows, int runs)
{
    MainWindowFixture f;
    // The name column compares without case, and begin…commit wraps all inserts in one
    // transaction.
    QString sql = "create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                  "CountryNameLong TEXT, picname TEXT); begin;";
    for (int i = 0; i < rows; ++i) {
        // Every 50th row (i = 0, 50, …) is named none. The others get i * 7919 mod rows, and since
        // 7919 shares no factor with 260 or 100,000, each row gets a distinct number in shuffled
        // order: for 260 rows, i = 1 gives Country 119.
        const QString name =
                i % 50 == 0 ? QStringLiteral("none") : QStringLiteral("Country %1").arg(i * 7919 % rows);
        sql += QStringLiteral("insert into tbl_Country values (%1, '%2', 'Republic %1', '');").arg(i).arg(name);
    }
    f.execSql(sql + "commit;");
    frmMain &w = f.create();
    showAndPaint(w);
    // The window's own load, against refilling the tree with the names it just loaded.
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
        // Every fourth field (i = 3, 7, …) is TEXT and the rest DOUBLE, so 60 fields give 15
        // texts. Values look like 'some words 3', or 4936.25 for i = 4.
        const bool text = i % 4 == 3;
        columns += QStringLiteral(", \"Fact %1\" %2").arg(i).arg(text ? "TEXT" : "DOUBLE");
        values += text ? QStringLiteral(", 'some words %1'").arg(i) : QStringLiteral(", %1.25").arg(i * 1234);
        // A group line comes before each tenth field and an empty line after each i % 10 == 4, so
        // the template mixes groups and blank lines.
        if (i % 10 == 0)
            lines << QStringLiteral("~Group %1").arg(i);
        lines << QStringLiteral("Fact %1|2|units|").arg(i);
        if (i % 10 == 4)
            lines << QString();
    }
    lines << ""
          << "!Flag";
    f.writeTemplate(lines);
    // Column names are quoted because of the space in Fact n. columns and values each start with a
    // comma, so they follow picname and ''.
    f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, "
                             "picname TEXT%1); insert into tbl_Country values (1, 'Austria', 'Republic', ''%2);")
                      .arg(columns, values));
    frmMain &w = f.start();
    showAndPaint(w);
    // processEvents inside the run lets layout and painting caused by the load count too; the
    // baseline does the same.
    const double value = medianMs(runs, [&] {
        w.LoadCountry(1);
        QCoreApplication::processEvents();
    });
    const QStringList texts = columnTexts(*w.lvwInfo, 1);
    const double baseline = medianMs(runs, [&] {
        fillFromMemory(*w.lvwInfo, texts, 2);
        QCoreApplication::processEvents();
    });
    printFigure(QStringLiteral("LoadCountry, %1 fields (%2 rows)").arg(fields).arg(texts.size()), value,
                baseline);
}

void readTemplate(int runs)
{
    MainWindowFixture f;
    QStringList lines;
    qsizetype size = 0;
    // Adds tabs of 40 fields until the joined text reaches 1,000,000 characters, so the tab count
    // follows from the line lengths rather than being fixed.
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
    // Baseline reads the same file line by line and converts each line, summing lengths into read,
    // which is checked below.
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
    // A note is printed when LoadTemplate showed message boxes or the baseline read nothing.
    if (!f.messages.shown.isEmpty() || read == 0)
        std::printf("  (the template gave %lld boxes)\n", static_cast<long long>(f.messages.shown.size()));
}

// Start-up with the most tabs the template can hold, against nine tabs.
void manyTabs()
{
    // Each call writes a template whose first tab holds one field, Capital, and whose other tabs
    // are empty, and times start-up through first paint.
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
        // A tab count other than the one asked for, or any message box, is noted under the figure.
        if (w.TabStrip1->count() != tabs || !f.messages.shown.isEmpty())
            std::printf("  (start-up with %d tabs made %d tabs)\n", tabs, w.TabStrip1->count());
        return ms;
    };
    printFigure("start-up with 32,767 tabs (against 9 tabs)", startWithTabs(32767), startWithTabs(9),
                "goal < 2000 ms");
}

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A PNG whose header claims width x height, with one pixel's data.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    // Starts from a real 1 × 1 PNG, then writes the new width and height big-endian at offsets 16
    // and 20, inside the IHDR chunk.
    QByteArray bytes = encoded(QImage(1, 1, QImage::Format_RGB32), "PNG");
    qToBigEndian<quint32>(width, bytes.data() + 16);
    qToBigEndian<quint32>(height, bytes.data() + 20);
    // Recomputes CRC-32 bit by bit over the 17 bytes from offset 12 (chunk type and data) and
    // stores its complement at offset 29, so the chunk still passes its CRC check with the new
    // size.
    quint32 crc = 0xffffffffu;
    for (const char byte : QByteArrayView(bytes).sliced(12, 17)) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    qToBigEndian<quint32>(~crc, bytes.data() + 29);
    return bytes;
}

// A noisy picture: what compresses worst and decodes slowest.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives every run and every size the same pixel sequence; each step is a linear
    // congruential update.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // Alpha is forced to 0xff, and the upper 24 bits of the state become the colour.
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return image;
}

// The progressive JPEG that repeats one scan, as a hostile file would.
QByteArray jpegScanBomb(int width, int height, int scans)
{
    QByteArray bytes("\xff\xd8", 2);
    bytes += QByteArray("\xff\xdb\x00\x43\x00", 5) + QByteArray(64, '\x01');
    bytes += QByteArray("\xff\xc2\x00\x0b\x08", 5);
    // Height then width, two bytes each with the high byte first: 4000 gives 0x0f then 0xa0.
    for (const int value : {height, width}) {
        bytes += char(value >> 8);
        bytes += char(value & 0xff);
    }
    bytes += QByteArray("\x01\x01\x11\x00", 4);
    bytes += QByteArray("\xff\xc4\x00\x14\x00\x01", 6) + QByteArray(16, '\0');
    // The scan segment is repeated scans times, so at 20,000 scans it makes up most of the file.
    bytes += (QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00", 10) + QByteArray(4, '\0')).repeated(scans);
    return bytes + QByteArray("\xff\xd9", 2);
}

// The time to show or refuse the worst picture of each kind, against
// showing a flag of the real data's size (1000 x 600).
void hostilePictures(int runs)
{
    QTemporaryDir dir;
    // Writes the bytes to one path, replacing the previous kind, then times loading and converting
    // to a pixmap. If any run throws AppError, the outcome becomes refused.
    const auto timeOf = [&](const QByteArray &bytes) {
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        QString outcome = QStringLiteral("shown");
        const double ms = medianMs(runs, [&] {
            try {
                QPixmap::fromImage(loadPicture(path, CountryPage::PictureAllocationLimitMB));
            } catch (const AppError &) {
                outcome = QStringLiteral("refused");
            }
        });
        return std::pair{ms, outcome};
    };
    // The baseline is a 1000 × 600 noise PNG, the size of the real data's flags.
    const double baseline = timeOf(encoded(noise(1000, 600), "PNG")).first;
    // The largest of each kind that is shown: noise does not compress, so a
    // PNG or BMP of it reaches the file size limit at about 3000 x 3000.
    const QImage largest = noise(4096, 4096);
    const QImage largestFile = noise(3000, 3000);
    const QList<std::pair<QString, QByteArray>> kinds{
            {"JPEG 4000x4000, 20,000 scans (2.8 MB)", jpegScanBomb(4000, 4000, 20000)},
            {"JPEG 4096x4096 progressive", encoded(largest, "JPEG", true)},
            {"JPEG 3600x3600 progressive", encoded(noise(3600, 3600), "JPEG", true)},
            {"JPEG 4096x4096", encoded(largest, "JPEG")},
            {"PNG 3000x3000", encoded(largestFile, "PNG")},
            {"PNG header of 100000x100000", pngHeaderClaiming(100000, 100000)},
            {"BMP 3000x3000", encoded(largestFile, "BMP")},
    };
    // Each kind is timed against the same baseline.
    for (const auto &[name, bytes] : kinds) {
        const auto [ms, outcome] = timeOf(bytes);
        printFigure(QStringLiteral("picture: %1, %2").arg(name, outcome), ms, baseline, "goal < 1000 ms");
    }
}

// Opening the field detail text with very many lines, against a text box
// given 10,000 lines.
void manyLines(int runs)
{
    // 5,000,000 repeats of x and a newline, 10,000,000 characters; the baseline gives a plain
    // QPlainTextEdit 10,000 lines.
    const QString many = QStringLiteral("x\n").repeated(5'000'000);
    const QString few = QStringLiteral("x\n").repeated(10'000);
    const double value = medianMs(runs, [&] {
        // The box is created inside the run, so construction and destruction count too.
        WholeTextEdit box;
        box.setWholeText(many);
    });
    const double baseline = medianMs(runs, [&] {
        QPlainTextEdit box;
        box.setPlainText(few);
    });
    printFigure("detail text of 5,000,000 lines", value, baseline, "goal < 1000 ms");
}

// Refusing a template of 2.2 GB and a view that builds a value of 500 MB,
// against reading a real template and list.
void hostileData(int runs)
{
    MainWindowFixture f;
    QFile file(f.path(QStringLiteral("template.txt")));
    file.open(QIODevice::WriteOnly);
    // resize grows the file to 2,200,000,000 bytes without writing them, giving a template of that
    // size.
    file.resize(2'200'000'000);
    file.close();
    // An AppError from the reader is the expected refusal and is swallowed; the time measured is
    // what reaching it costs.
    const double refused = medianMs(runs, [&] {
        clsItemCol tabs;
        try {
            TemplateReader::read(f.path(QStringLiteral("template.txt")), tabs);
        } catch (const AppError &) {
        }
    });
    // The same path then holds a one-tab template, which is read as the baseline.
    f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"});
    const double real = medianMs(runs, [&] {
        clsItemCol tabs;
        TemplateReader::read(f.path(QStringLiteral("template.txt")), tabs);
    });
    printFigure("template of 2.2 GB, refused", refused, real, "goal < 1000 ms");

    // A view with the country table's name whose CountryNameShort is a 500,000,000-byte zeroblob,
    // so sorting by it or reading it builds the large value.
    f.execSql(
            QStringLiteral("create table base (Id LONG, CountryNameLong TEXT); insert into base values (1, 'A');"
                           "create view tbl_Country as select Id, zeroblob(500000000) as CountryNameShort, "
                           "CountryNameLong from base"));
    const double view = medianMs(runs, [&] {
        try {
            Database db = Database::open(f.path(QStringLiteral("kartavia.mdb")));
            Recordset rs = db.openRecordset(QStringLiteral("select Id, CountryNameShort, CountryNameLong from "
                                                           "tbl_Country order by CountryNameShort"));
            // Reading the large column; an AppError from opening, querying or reading ends the run
            // quietly.
            rs.fieldValue(QStringLiteral("CountryNameShort"));
        } catch (const AppError &) {
        }
    });
    // The view is replaced by a real table of the same name with one small row, queried the same
    // way for the baseline.
    f.execSql(QStringLiteral("drop view tbl_Country; create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                             "CountryNameLong TEXT); insert into tbl_Country values (1, 'A', 'A')"));
    const double plain = medianMs(runs, [&] {
        Database db = Database::open(f.path(QStringLiteral("kartavia.mdb")));
        Recordset rs = db.openRecordset(QStringLiteral("select Id, CountryNameShort, CountryNameLong from "
                                                       "tbl_Country order by CountryNameShort"));
        rs.fieldValue(QStringLiteral("CountryNameShort"));
    });
    printFigure("view of a 500 MB value, refused", view, plain, "goal < 1000 ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Header row; the two time columns are this program's figure and the baseline.
    std::printf("%-44s %13s %13s %8s\n", "figure", "kartavia", "baseline", "ratio");
    // clickToPage needs the real data folder, so it runs only when one is given.
    if (!folder.isEmpty())
        clickToPage(folder);
    // Only the real data's figures: the rest does not depend on them.
    if (argc > 2 && QByteArray(argv[2]) == "--real-data-only")
        return 0;
    // Larger sizes get fewer runs: 3 for 100,000 countries against 21 for 260.
    loadCountries(260, 21);
    loadCountries(100'000, 3);
    loadCountry(60, 21);
    loadCountry(600, 7);
    readTemplate(7);
    manyTabs();
    hostilePictures(3);
    manyLines(3);
    hostileData(3);
    return 0;
}
