/*
 * Times exporting one country's page to CSV and HTML and previewing its print, each against a
 * baseline measured in the same run, and prints one row per figure. Given a folder argument, it
 * uses the template and database there and looks up the United States' Id. Without one, it builds
 * a small fixture in a temporary folder. The template is read once into tabs and captions, which
 * every later read of the page takes along with the country's Id and name.
 */
#include "Timing.h"
#include "app/FileMenu.h"
#include "core/data/engine/Database.h"
#include "core/errors/AppError.h"
#include "core/export/PageExport.h"
#include "core/files/SafeFile.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "core/template/clsItemEl.h"
#include "support/TestDatabase.h"
#include "toolkit/print/PagePrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Export and printing figures of `make bench`, each beside a baseline of
// the same run: exporting a whole page against only reading its tabs, and
// the print preview of a country against the same texts previewed as one
// plain document.
namespace {

// Prints one aligned row with the name, both times in milliseconds and their ratio: 50 ms against
// 25 ms prints 2.00x, and a baseline of 0 prints 0.00x instead of dividing by zero. The flush
// keeps rows in order when output is piped.
void printFigure(const QString &name, double value, double baseline, const QString &goal)
{
    std::printf("%-44s %10.2f ms %10.2f ms %7.2fx  %s\n", qPrintable(name), value, baseline,
                baseline > 0 ? value / baseline : 0.0, qPrintable(goal));
    std::fflush(stdout);
}

// Everything a read of the page needs, filled by the fixture or by the folder argument plus its
// template.
struct Data
{
    QString folder; // ending in a separator
    clsItemCol tabs;
    QStringList captions;
    // Id 0 means not yet known, and main then looks it up by name in the database.
    qint32 id = 0;
    QString country;
};

// Without the real data: 60 fields on 5 tabs, a tenth of them long texts.
bool makeFixture(const QString &folder, Data &data)
{
    // Columns, template lines and the single row grow together, so the nth template field matches
    // the nth column after the three leading ones and the nth value after Id, name and picture.
    QString columns = QStringLiteral("Id LONG, CountryNameShort TEXT, picname TEXT");
    QByteArray templateText;
    QVariantList row{1, QStringLiteral("Fixture"), QString()};
    for (int tab = 1; tab <= 5; ++tab) {
        templateText += "!Tab " + QByteArray::number(tab) + "\r\n\r\n";
        for (int i = 1; i <= 12; ++i) {
            const QString name = QStringLiteral("F%1_%2").arg(tab).arg(i);
            // Only i = 10 on each tab is a long text, so 5 of the 60 fields are MEMO with 4000
            // characters each; the others are DOUBLE, e.g. F2_3 holds 1234.5 * 3 = 3703.5.
            const bool memo = i % 10 == 0;
            columns +=
                    QStringLiteral(", %1 %2").arg(name, memo ? QStringLiteral("MEMO") : QStringLiteral("DOUBLE"));
            templateText += name.toUtf8() + (memo ? "|0||\r\n" : "|2|km|\r\n");
            row.append(memo ? QVariant(QString(4000, QLatin1Char('x'))) : QVariant(1234.5 * i));
        }
    }
    templateText += "!Flag\r\n";
    QFile file(folder + QStringLiteral("template.txt"));
    // A short write counts as failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(templateText) != templateText.size())
        return false;
    file.close();
    // An empty result from TestDatabase::create means success; anything else fails the fixture.
    if (!TestDatabase::create(folder + QStringLiteral("kartavia.mdb"),
                              QStringLiteral("create table tbl_Country (%1)").arg(columns), {row})
                 .isEmpty())
        return false;
    data.id = 1;
    data.country = QStringLiteral("Fixture");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    Data data;
    // A folder argument selects the real data, and the Id stays 0 so it is found by name below.
    if (argc > 1) {
        data.folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
        // The United States: one of the longest pages of the real data.
        data.id = 0;
        data.country = QStringLiteral("United States");
    } else {
        data.folder = scratch.path() + QLatin1Char('/');
        if (!makeFixture(data.folder, data)) {
            std::printf("export: could not make the fixture\n");
            return 1;
        }
    }
    try {
        // Any exception while reading the template ends the run with exit code 1.
        TemplateReader::read(data.folder + QStringLiteral("template.txt"), data.tabs);
    } catch (...) {
        std::printf("export: no template in %s\n", qPrintable(data.folder));
        return 1;
    }
    // The collection is 1-based, and each tab's FieldName becomes the caption passed to the
    // export.
    for (qint32 i = 1; i <= data.tabs.Count(); ++i)
        data.captions.append(data.tabs.Item(i)->FieldName);
    const PageSource source{data.folder, data.folder + QStringLiteral("kartavia.mdb")};
    if (data.id == 0) {
        // The country's Id, looked up by its name as the list shows it.
        try {
            Database db = Database::open(source.databasePath);
            Recordset rs = db.openRecordset(
                    QStringLiteral("select Id from tbl_Country where CountryNameShort = 'United States'"));
            // When no row matches, Id 1 is used instead of failing.
            data.id = rs.eof() ? 1 : rs.fieldValue(QStringLiteral("Id")).toInt();
        } catch (const AppError &error) {
            std::printf("export: %s\n", qPrintable(error.description()));
            return 1;
        }
    }
    // Tab numbers 1 through the caption count, so the export covers every tab.
    QList<int> every;
    for (int tab = 1; tab <= data.captions.size(); ++tab)
        every.append(tab);

    const QString csvPath = scratch.filePath(QStringLiteral("page.csv"));
    const QString htmlPath = scratch.filePath(QStringLiteral("page.html"));
    // Median of 21 runs, each reading the whole page and writing both files, so the figure
    // includes the file writes.
    const double exported = medianMs(21, [&] {
        const ExportedPage page =
                PageExport::read(source, data.id, data.country, every, data.captions, data.tabs);
        SafeFile::write(csvPath, PageExport::csv(page));
        SafeFile::write(htmlPath, PageExport::html(page));
    });
    // Baseline: the same tabs read one by one with readPageContent, with no formatting or writing.
    const double readOnly = medianMs(21, [&] {
        for (const int tab : every)
            readPageContent(source, data.id, tab, int(data.captions.size()), data.tabs);
    });
    printFigure(QStringLiteral("export of a whole page (CSV and HTML)"), exported, readOnly,
                QStringLiteral("goal < 100 ms; baseline: reading its tabs"));

    // Read once outside the timing to get the flag and the plain-text baseline; the timed preview
    // reads again on each run.
    const ExportedPage page = PageExport::read(source, data.id, data.country, every, data.captions, data.tabs);
    const QImage flag = FileMenu::flagOf(page);
    QString plain;
    // Each row becomes its text, a tab and its value on one line, so the baseline lays out the
    // same words without the page's formatting.
    for (const ExportedTab &tab : page.tabs) {
        for (const PageRow &row : tab.content.rows)
            plain += row.text + QLatin1Char('\t') + row.value + QLatin1Char('\n');
    }
    // Each call builds a fresh printer and preview widget, shows it and lets pending events run so
    // the paint slot is driven, then returns the number of sheets laid out.
    const auto preview = [](const std::function<void(QPrinter *)> &paint) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget widget(&printer);
        QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, paint);
        widget.resize(800, 1000);
        widget.show();
        widget.updatePreview();
        QCoreApplication::processEvents();
        return widget.pageCount();
    };
    int sheets = 0;
    // sheets keeps the count from the last of the 7 runs and is used only in the printed name.
    const double previewed = medianMs(7, [&] {
        const ExportedPage read =
                PageExport::read(source, data.id, data.country, every, data.captions, data.tabs);
        sheets = preview([&](QPrinter *printer) { PagePrint::print(*printer, read, flag); });
    });
    const double plainPreview = medianMs(7, [&] {
        preview([&](QPrinter *printer) {
            QTextDocument document;
            document.setPlainText(plain);
            document.print(printer);
        });
    });
    printFigure(QStringLiteral("print preview of a country (%1 sheets)").arg(sheets), previewed, plainPreview,
                QStringLiteral("goal < 1000 ms; baseline: its texts as plain text"));
    return 0;
}
