/*
 * Builds a main window by hand from Qt widgets and raw SQLite calls, with no layouts, then paints
 * it once and reports. The template's tab captions and first-tab field names are read first. The
 * read-only database then fills a country tree and, from the first country's row, a tree of field
 * and value pairs. Geometry follows fixed proportions of the screen, and the exit code is 0 only
 * when at least one field row was built.
 */
#include "FirstPaint.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

#include <memory>
#include <sqlite3.h>

// The second baseline of start-up: the viewer's first window made the
// plainest way, from Qt's own widgets and SQLite's own calls, reading the
// same files (the tabs and the first tab's rows from the template, the
// country list and the first country's row from the database), ending as
// soon as it is painted. What it costs over the bare window is what showing
// this window costs any program in Qt.
namespace {

struct Template
{
    QStringList tabs;
    QStringList firstTabFields;
};

Template readTemplate(const QString &path)
{
    Template result;
    QFile file(path);
    // An unreadable file gives an empty template, so there are no tabs or field rows and the exit
    // code is 1.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // A line starting with '!' opens a tab. A line with '|' counts as a field only while exactly
    // one tab has been seen, so lines before the first tab or after the second are dropped. For
    // example, 'Area|x' gives 'Area'.
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('!')))
            result.tabs << line.mid(1);
        else if (result.tabs.size() == 1 && line.contains(QLatin1Char('|')))
            result.firstTabFields << line.section(QLatin1Char('|'), 0, 0);
    }
    return result;
}

// One deleter serves both SQLite handle types, chosen by overload, and unique_ptr never calls it
// on null.
struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

Statement prepare(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    // A failed prepare leaves the pointer null, so the returned Statement is empty and callers
    // test it before stepping.
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    return Statement(statement);
}

QString text(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

QIcon drawnIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 14, 14);
    return QIcon(pixmap);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder with kartavia.mdb and template.txt>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const Template layout = readTemplate(folder + QStringLiteral("template.txt"));

    QMainWindow window;
    // Four menus of six numbered actions give the menu bar real contents to size and paint.
    for (const char *title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 6; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    auto *inner = new QWidget(&window);
    window.setCentralWidget(inner);
    auto *countries = new QTreeWidget(inner);
    countries->setHeaderHidden(true);
    countries->setRootIsDecorated(false);
    countries->setUniformRowHeights(true);
    auto *tabs = new QTabBar(inner);
    for (const QString &tab : layout.tabs)
        tabs->addTab(tab);
    auto *rows = new QTreeWidget(inner);
    rows->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
    rows->setRootIsDecorated(false);
    rows->setUniformRowHeights(true);
    auto *progress = new QProgressBar(inner);
    progress->setTextVisible(false);
    progress->setValue(0);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder + QStringLiteral("kartavia.mdb")).constData(), &raw,
                    SQLITE_OPEN_READONLY, nullptr);
    const Connection db(raw);
    const QIcon globe = drawnIcon(QColor(40, 120, 200));
    QList<QTreeWidgetItem *> nodes;
    QList<int> ids;
    {
        const Statement list = prepare(db.get(),
                                       "select Id, CountryNameShort, CountryNameLong from tbl_Country order by "
                                       "CountryNameShort");
        // A null statement ends the loop at once. A short name of 'none', in any case, gives way
        // to the long name, and ids stays parallel to nodes.
        while (list && sqlite3_step(list.get()) == SQLITE_ROW) {
            QString name = text(list.get(), 1);
            if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
                name = text(list.get(), 2);
            auto *node = new QTreeWidgetItem(QStringList{name});
            node->setIcon(0, globe);
            nodes << node;
            ids << sqlite3_column_int(list.get(), 0);
        }
    }
    countries->addTopLevelItems(nodes);
    if (!nodes.isEmpty()) {
        countries->setCurrentItem(nodes.first());
        // The Id is an integer, so it is formatted straight into the SQL text.
        const Statement row =
                prepare(db.get(), "select * from tbl_Country where Id = " + QByteArray::number(ids.first()));
        if (row && sqlite3_step(row.get()) == SQLITE_ROW) {
            const QIcon arrow = drawnIcon(QColor(60, 160, 60));
            for (const QString &field : layout.firstTabFields) {
                QString value;
                // Every column name is compared exactly with the field. A field with no such
                // column keeps an empty value, and if names repeat, the last match wins.
                for (int c = 0; c < sqlite3_column_count(row.get()); ++c)
                    if (field == QString::fromUtf8(sqlite3_column_name(row.get(), c)))
                        value = text(row.get(), c);
                auto *item = new QTreeWidgetItem(rows, QStringList{field, value});
                item->setIcon(0, arrow);
            }
        }
    }

    // The viewer's size and proportions.
    const QRect screen = window.screen()->geometry();
    // Example: a 1920 by 1080 screen gives a 1536 by 648 window. With integer division, left is
    // 1536*3300/9780 = 518, the country list is 492 wide and the field column is 392.
    window.resize(int(screen.width() * 0.8), int(screen.height() * 0.6));
    const int width = window.width();
    // The children sit in the central widget below the menu bar, so the menu bar's height is taken
    // off.
    const int height = window.height() - window.menuBar()->sizeHint().height();
    const int left = width * 3300 / 9780;
    const int tabHeight = tabs->sizeHint().height();
    const int barHeight = 17;
    // The progress bar takes the last 17 pixels, and the country list ends 4 pixels above it.
    countries->setGeometry(0, 0, width * 3135 / 9780, height - barHeight - 4);
    tabs->setGeometry(left, 0, width - left, tabHeight);
    // Inset 8 pixels from the tab strip on the left, top and right, ending 12 pixels above the
    // progress bar.
    rows->setGeometry(left + 8, tabHeight + 8, width - left - 16, height - tabHeight - barHeight - 20);
    rows->setColumnWidth(0, width * 2500 / 9780);
    progress->setGeometry(0, height - barHeight, width, barHeight);
    if (!showAndPaint(window))
        return 1;
    std::printf("rows %d\n", rows->topLevelItemCount());
    printPeakMemory();
    return rows->topLevelItemCount() > 0 ? 0 : 1;
}
