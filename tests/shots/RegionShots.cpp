// Pictures of Rank by region and of Compare with eight countries on the real
// data, for a person to look at (scripts/region-shots.sh runs it on a
// virtual display for each edition). Not a test: it checks nothing, it only
// drives the real windows through their menu entries and keys and saves
// what they show.
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmRank.h"
#include "support/FakePlatform.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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

void typeInto(QWidget *box, const QString &text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InterfaceLanguage::install(app);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <run folder> <output folder> <edition's name> [region...]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString edition = QString::fromLocal8Bit(argv[3]);
    QStringList regions;
    for (int i = 4; i < argc; ++i)
        regions << QString::fromLocal8Bit(argv[i]);
    if (regions.isEmpty())
        regions = {"Africa", "Europe", "Australia and Oceania", "South America"};
    FakePlatform platform(QString::fromLocal8Bit(argv[1]));
    frmMain window(platform.platform);
    window.Form_Load();
    window.resize(1000, 680);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    platform.modal.onShow = [](QWidget &box) { typeInto(box.findChild<QLineEdit *>("txtFind"), "france"); };
    window.findChild<QAction *>(QStringLiteral("mnuEditFind"))->trigger();

    // Rank by the first row that ranks on the Geography tab (the area), by region.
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
        for (const QString &region : regions) {
            const int index = rank->cboRegion->findText(region);
            if (index < 0) {
                std::fprintf(stderr, "no region %s\n", qPrintable(region));
                continue;
            }
            rank->cboRegion->setCurrentIndex(index);
            save(*rank, out.filePath(QStringLiteral("rank-%1-%2.png").arg(region.section(' ', 0, 0), edition)));
        }
        rank->close();
    }

    // Compare: France with Germany, then six more typed, on the Economy tab.
    window.TabStrip1->setSelectedIndex(1);
    platform.modal.onShow = [](QWidget &box) { typeInto(box.findChild<QLineEdit *>("txtFind"), "germany"); };
    window.findChild<QAction *>(QStringLiteral("mnuViewCompare"))->trigger();
    if (auto *compare = window.findChild<frmCompare *>(QStringLiteral("frmCompare"))) {
        for (const char *name : {"united states", "china", "japan", "india", "brazil", "nigeria"})
            typeInto(compare->txtAdd, QString::fromLatin1(name));
        for (int tab = 0; tab < compare->tabCompare->count(); ++tab)
            if (compare->tabCompare->tabText(tab) == QStringLiteral("Economy"))
                compare->tabCompare->setCurrentIndex(tab);
        compare->resize(1500, 700);
        if (!QTest::qWaitForWindowExposed(compare))
            std::fprintf(stderr, "the Compare window did not show\n");
        save(*compare, out.filePath(QStringLiteral("compare-eight-%1.png").arg(edition)));
    }
    return 0;
}
