/*
 * Drives the real main window through a FakePlatform on the data folder given as the first
 * argument, then runs one of three modes that the arguments choose. The chart window is reached
 * only as a user reaches it, through the View menu's action, and is taken from the ChartActions
 * child that keeps it. The figures mode times each step with medianMs, measures memory with
 * residentKB and prints every result with printFigure beside a bare Qt baseline measured in the
 * same run. The file-wide dataFolder is set by main before any mode runs.
 */
#include "Figures.h"
#include "FirstPaint.h"
#include "Timing.h"
#include "app/ChartActions.h"
#include "app/CountryList.h"
#include "core/chart/ChartData.h"
#include "dialogs/BubblePage.h"
#include "dialogs/frmChart.h"
#include "support/MainWindowFixture.h"
#include "toolkit/chart/BubbleChart.h"
#include "toolkit/chart/HistoryChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QTreeWidget>

#include <cstdio>

// The chart window's figures of `make bench` on the real data, each beside
// a baseline of bare Qt doing the nearest plain work in the same run; with
// --shots, pictures of the charts for a person to look at instead; with
// --open, the opening alone, for a profiler.
namespace {

// findItems looks through the tree's top-level nodes for an exact match; the id comes from the
// first match's CountryList::TagRole data, or is 0 when no node has that text.
qint32 idOf(frmMain &w, const QString &name)
{
    const auto found = w.tvwCountry->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? 0 : found.first()->data(0, CountryList::TagRole).toInt();
}

// Gives the window kept by the ChartActions child after the trigger, or null when the main window
// has no such child.
frmChart *openChart(frmMain &w)
{
    w.findChild<QAction *>(QStringLiteral("mnuViewChart"))->trigger();
    auto *actions = w.findChild<ChartActions *>();
    return actions ? actions->chartWindow() : nullptr;
}

// The data folder measured.
QString dataFolder;

// The order of steps matters: each `before` is read just before the memory it compares, and the
// chart window opened near the end stays open for the axis, repaint and hover figures.
void figures(frmMain &w)
{
    // A bare window of the chart window's size, then the chart as the menu opens it.
    long before = residentKB();
    // Each of the 5 runs makes, shows, paints and destroys its own 1100x700 widget.
    const double bare = medianMs(5, [] {
        QWidget window;
        window.resize(1100, 700);
        showAndPaint(window);
    });
    // This bare window stays shown until figures returns, so bareGrowth is the resident growth of
    // a window that is kept, like the chart window.
    QWidget bareKept;
    bareKept.resize(1100, 700);
    showAndPaint(bareKept);
    const long bareGrowth = residentKB() - before;
    // What the first opening adds, then the same after a few openings and
    // closings (what is not given back).
    before = residentKB();
    // The first opening is measured on its own; kilobytes are divided by 1024 to print megabytes,
    // so 3072 kB shows as 3.00.
    if (frmChart *first = openChart(w)) {
        showAndPaint(*first);
        printFigure("memory growth, first opening", double(residentKB() - before) / 1024,
                    double(bareGrowth) / 1024, "baseline: a bare window; goal <= 5 MB", "MB");
        first->close();
        QCoreApplication::processEvents();
    }
    // Each run opens, paints and closes the window; processEvents lets the close be handled before
    // the next run opens it again.
    const double open = medianMs(5, [&] {
        frmChart *chart = openChart(w);
        showAndPaint(*chart);
        chart->close();
        QCoreApplication::processEvents();
    });
    printFigure("chart window open, default bubble chart", open, bare, "goal < 60 ms");
    // The read alone, with no window, from the database file in the data folder.
    const double readOnly =
            medianMs(5, [&] { ChartData::read(dataFolder + QStringLiteral("/kartavia.mdb"), w.tabs()); });
    printFigure("  of which reading fields and regions", readOnly, bare, "baseline: a bare window");
    frmChart *chart = openChart(w);
    showAndPaint(*chart);
    // growth runs from the `before` taken ahead of the first opening, so it covers every opening
    // and closing above with this window still open.
    const long growth = residentKB() - before;

    // `next` carries across both axis loops; the first has as many runs as the X box has entries,
    // so each entry is chosen once, e.g. indices 0 to 7 for 8 entries, and the second loop starts
    // over from index 0.
    int next = 0;
    const double axis = medianMs(chart->pagBubbles->cboX->count(), [&] {
        chart->pagBubbles->cboX->setCurrentIndex(next++ % chart->pagBubbles->cboX->count());
        chart->bubbles()->repaint();
    });
    // The repaint baseline is a bare widget of the bubble chart's size, repainted 15 times.
    QWidget bareRepaint;
    bareRepaint.resize(chart->bubbles()->size());
    showAndPaint(bareRepaint);
    const double bareMs = medianMs(15, [&] { bareRepaint.repaint(); });
    printFigure("changing an axis (read, join, repaint)", axis, bareMs, "baseline: bare repaint; goal < 30 ms");
    // The same once every field has been read: the join, the table and the repaint alone.
    const double again = medianMs(9, [&] {
        chart->pagBubbles->cboX->setCurrentIndex(next++ % chart->pagBubbles->cboX->count());
        chart->bubbles()->repaint();
    });
    printFigure("changing an axis to a field read before", again, bareMs, "baseline: bare repaint");

    // X goes back to its first entry while Y and size keep their choices, so the full repaint
    // draws a known chart.
    chart->chooseFields(chart->pagBubbles->cboX->itemText(0), chart->pagBubbles->cboY->currentText(),
                        chart->pagBubbles->cboSize->currentText());
    chart->resize(1280, 800);
    showAndPaint(*chart);
    // Painting into an offscreen image at 1280x800 times the drawing alone, without the screen.
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const double full = medianMs(15, [&] {
        QPainter painter(&image);
        chart->bubbles()->paintPicture(painter, QSize(1280, 800));
    });
    QImage bareImage(1280, 800, QImage::Format_ARGB32_Premultiplied);
    // The baseline fills the image white and draws 230 antialiased 20-pixel circles spread over
    // it; circle 200, for one, sits at (1000, 600).
    const double fill = medianMs(15, [&] {
        QPainter painter(&bareImage);
        painter.fillRect(bareImage.rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 230; ++i)
            painter.drawEllipse(QRectF(i * 5 % 1280, i * 3 % 800, 20, 20));
    });
    printFigure("bubble chart full repaint 1280x800", full, fill, "baseline: 230 circles; goal < 16 ms");

    // The hover runs cycle through the shown bubbles, sending a mouse move at each centre in turn.
    const QList<BubblePoint> points = chart->bubbles()->shownPoints();
    int at = 0;
    const double hover = medianMs(31, [&] {
        const QPointF centre = chart->bubbles()->centreOf(points.value(at++ % points.size()).id);
        QMouseEvent move(QEvent::MouseMove, centre, chart->bubbles()->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart->bubbles(), &move);
        // What the hover asks to be redrawn, drawn as the window would.
        QCoreApplication::processEvents();
    });
    printFigure("hover feedback (find the bubble, repaint)", hover, bareMs,
                "baseline: bare repaint; goal < 4 ms");
    // The memory figure reuses the growth measured before the axis changes.
    printFigure("memory growth after five reopenings", double(growth) / 1024, double(bareGrowth) / 1024,
                "baseline: a bare window; goal <= 5 MB", "MB");
}

// Opens the chart window once and nothing else: what a profiler of the
// opening (valgrind --tool=callgrind) is run on.
// Kept out of line, so that a profiler can collect it alone.
[[gnu::noinline]] void openOnce(frmMain &w)
{
    // Prints "no window" when the action gave no window or it was not exposed within
    // showAndPaint's wait.
    const long before = residentKB();
    frmChart *chart = openChart(w);
    if (!chart || !showAndPaint(*chart)) {
        std::printf("chart: no window\n");
        return;
    }
    std::printf("resident growth with the chart open: %ld kB\n", residentKB() - before);
}

// Saves four pictures into `out`, their names ending in `tag`; each grab follows processEvents so
// that the change before it has been painted.
void shots(frmMain &w, const QString &out, const QString &tag)
{
    QDir().mkpath(out);
    frmChart *chart = openChart(w);
    if (!chart) {
        std::printf("chart: no window\n");
        return;
    }
    chart->resize(1280, 800);
    showAndPaint(*chart);
    // idOf gives 0 when no node is named exactly "United States".
    const qint32 us = idOf(w, QStringLiteral("United States"));
    chart->showCountry(us);
    QCoreApplication::processEvents();
    chart->grab().save(out + QStringLiteral("/bubbles-%1.png").arg(tag));
    chart->pagBubbles->chkLogX->setChecked(true);
    QCoreApplication::processEvents();
    chart->grab().save(out + QStringLiteral("/bubbles-log-%1.png").arg(tag));
    // Two facts of the Factbook's that the pages gained with the whole Factbook.
    chart->chkLogX->setChecked(false);
    chart->chooseFields(QStringLiteral("Physician density"), QStringLiteral("Obesity - adult prevalence rate"),
                        QStringLiteral("Population: total"));
    QCoreApplication::processEvents();
    chart->grab().save(out + QStringLiteral("/bubbles-new-facts-%1.png").arg(tag));
    // The history chart's fact; the three countries are added to it before its tab, index 1, is
    // chosen.
    chart->showFact(QStringLiteral("GDP (PPP)"));
    for (const QString &name : {QStringLiteral("China"), QStringLiteral("India"), QStringLiteral("Japan")})
        chart->addCountry(name);
    chart->tabKind->setCurrentIndex(1);
    QCoreApplication::processEvents();
    chart->grab().save(out + QStringLiteral("/history-%1.png").arg(tag));
    std::printf("chart pictures in %s\n", qPrintable(out));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Without a data folder it prints a line and exits with 0, not an error code.
    if (args.size() < 2) {
        std::printf("chart: no data folder given\n");
        return 0;
    }
    // The pictures' folder is the argument after --shots: "bench data --shots out" gives shotsAt 2
    // and the folder args[3]; shotsAt is -1 when absent.
    const qsizetype shotsAt = args.indexOf(QStringLiteral("--shots"));
    const bool dark = args.contains(QStringLiteral("--dark"));
    // The style and palette are set before any window exists, so every window made later uses
    // them; the same flag names the pictures "dark" or "light".
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xd8));
        QApplication::setPalette(palette);
    }
    dataFolder = args.at(1);
    FakePlatform platform(args.at(1));
    frmMain w(platform.platform);
    w.Form_Load();
    // An empty tree means the folder held no countries; it exits with 0 after a message.
    if (!showAndPaint(w) || w.tvwCountry->topLevelItemCount() == 0) {
        std::printf("chart: no countries in %s (run make run first)\n", qPrintable(args.at(1)));
        return 0;
    }
    // --open takes precedence over --shots, and the figures run when neither is given.
    if (args.contains(QStringLiteral("--open")))
        openOnce(w);
    else if (shotsAt > 0 && shotsAt + 1 < args.size())
        shots(w, args.at(shotsAt + 1), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    else
        figures(w);
    return 0;
}
