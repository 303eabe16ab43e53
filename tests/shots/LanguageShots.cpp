// Pictures of the main window, Find, Rank with its map and the About box in
// the system's language, for a person to look at (scripts/language-shots.sh
// runs it once per language on a virtual display). Not a test: it checks
// nothing, it only drives the real windows through their menu entries and keys and saves
// what they show.
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "dialogs/frmChart.h"
#include "dialogs/frmRank.h"
#include "support/FakePlatform.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/TabStrip.h"
#include "toolkit/chart/HistoryChart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

void save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    QTest::qWait(300);
    if (window.grab().save(path))
        std::printf("%s: %s\n", qPrintable(path), qPrintable(window.windowTitle()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <run folder> <output folder> <name to find>\n", argv[0]);
        return 2;
    }
    QApplication::setOrganizationName(QString::fromUtf8(BuildInfo::Company));
    QApplication::setApplicationName(QString::fromUtf8(BuildInfo::Title));
    InterfaceLanguage::install(app);
    const QString language = QLocale::system().name();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString typed = QString::fromLocal8Bit(argv[3]);
    FakePlatform platform(QString::fromLocal8Bit(argv[1]));
    frmMain window(platform.platform);
    window.Form_Load();
    window.resize(1000, 680);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // Find: the name typed, the box as it lists the countries, then Enter.
    platform.modal.onShow = [&](QWidget &box) {
        auto *text = box.findChild<QLineEdit *>(QStringLiteral("txtFind"));
        for (const QChar c : typed) {
            QTest::sendKeyEvent(QTest::Press, text, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, text, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        box.resize(420, 260);
        box.show();
        save(box, out.filePath(QStringLiteral("find-%1.png").arg(language)));
        QTest::keyClick(text, Qt::Key_Return);
        box.hide();
    };
    window.findChild<QAction *>(QStringLiteral("mnuEditFind"))->trigger();
    save(window, out.filePath(QStringLiteral("main-%1.png").arg(language)));

    // Rank: the first row that ranks, on the second tab (the area).
    window.TabStrip1->setSelectedIndex(2);
    for (int i = 0; i < window.lvwInfo->topLevelItemCount() && !window.findChild<frmRank *>(); ++i) {
        QTreeWidgetItem *row = window.lvwInfo->topLevelItem(i);
        QTest::mouseClick(window.lvwInfo->viewport(), Qt::LeftButton, {},
                          window.lvwInfo->visualItemRect(row).center());
        window.findChild<QAction *>(QStringLiteral("mnuViewRank"))->trigger();
    }
    if (auto *rank = window.findChild<frmRank *>(QStringLiteral("frmRank"))) {
        rank->resize(1100, 640);
        if (!QTest::qWaitForWindowExposed(rank))
            std::fprintf(stderr, "the Rank window did not show\n");
        save(*rank, out.filePath(QStringLiteral("rank-%1.png").arg(language)));
        rank->close();
    }

    // The chart window: the first bubble chart, then the history of the
    // first row that has one, with a few countries added by name.
    window.findChild<QAction *>(QStringLiteral("mnuViewChart"))->trigger();
    if (auto *chart = window.findChild<frmChart *>(QStringLiteral("frmChart"))) {
        chart->resize(1180, 720);
        if (!QTest::qWaitForWindowExposed(chart))
            std::fprintf(stderr, "the chart window did not show\n");
        save(*chart, out.filePath(QStringLiteral("chart-bubbles-%1.png").arg(language)));
        chart->tabKind->setCurrentIndex(1);
        for (int tab = 1; tab < window.TabStrip1->count() && chart->history()->series().value(0).values.isEmpty();
             ++tab) {
            window.TabStrip1->setSelectedIndex(tab);
            for (int i = 0; i < window.lvwInfo->topLevelItemCount(); ++i) {
                QTreeWidgetItem *row = window.lvwInfo->topLevelItem(i);
                window.lvwInfo->scrollToItem(row);
                QTest::mouseClick(window.lvwInfo->viewport(), Qt::LeftButton, {},
                                  window.lvwInfo->visualItemRect(row).center());
                QTest::qWait(100);
                if (!chart->history()->series().value(0).values.isEmpty())
                    break;
            }
        }
        for (const QTreeWidgetItem *node : window.tvwCountry->findItems(QStringLiteral("*"), Qt::MatchWildcard))
            if (chart->historyCountries().size() < 3 && node->text(0) != typed)
                chart->addCountry(node->text(0));
        save(*chart, out.filePath(QStringLiteral("chart-history-%1.png").arg(language)));
        chart->close();
    }

    // The About box, from the Help menu.
    platform.modal.onShow = [&](QWidget &box) {
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            std::fprintf(stderr, "the About box did not show\n");
        save(box, out.filePath(QStringLiteral("about-%1.png").arg(language)));
        box.hide();
    };
    window.mnuHelpAbout->trigger();
    return 0;
}
