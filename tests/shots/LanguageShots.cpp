// Pictures of the main window, Find, Rank with its map and the About box in
// the system's language, for a person to look at (scripts/language-shots.sh
// runs it once per language on a virtual display). Not a test: it checks
// nothing, it only drives the real windows with real key events and saves
// what they show.
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "dialogs/frmRank.h"
#include "support/FakePlatform.h"
#include "toolkit/BuildInfo.h"

#include <QApplication>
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
        QTest::keyClicks(text, typed);
        box.resize(420, 260);
        box.show();
        save(box, out.filePath(QStringLiteral("find-%1.png").arg(language)));
        QTest::keyClick(text, Qt::Key_Return);
        box.hide();
    };
    QTest::keyClick(window.tvwCountry, Qt::Key_F, Qt::ControlModifier);
    save(window, out.filePath(QStringLiteral("main-%1.png").arg(language)));

    // Rank: the row of the population, then Ctrl+R.
    for (int i = 0; i < window.lvwInfo->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = window.lvwInfo->topLevelItem(i);
        if (row->text(0).trimmed().startsWith(QStringLiteral("Population"))) {
            QTest::mouseClick(window.lvwInfo->viewport(), Qt::LeftButton, {},
                              window.lvwInfo->visualItemRect(row).center());
            break;
        }
    }
    QTest::keyClick(window.lvwInfo, Qt::Key_R, Qt::ControlModifier);
    if (auto *rank = window.findChild<frmRank *>(QStringLiteral("frmRank"))) {
        rank->resize(1100, 640);
        QTest::qWaitForWindowExposed(rank);
        save(*rank, out.filePath(QStringLiteral("rank-%1.png").arg(language)));
        rank->close();
    }

    // The About box, from the Help menu.
    platform.modal.onShow = [&](QWidget &box) {
        box.show();
        QTest::qWaitForWindowExposed(&box);
        save(box, out.filePath(QStringLiteral("about-%1.png").arg(language)));
        box.hide();
    };
    window.mnuHelpAbout->trigger();
    return 0;
}
