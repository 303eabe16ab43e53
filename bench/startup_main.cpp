#include "FirstPaint.h"
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "support/FakePlatform.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/ProgramStyle.h"

#include <QApplication>
#include <QTreeWidget>

// Start-up to the first page as the viewer does it, on the data in the
// folder given, ending as soon as that page is painted. A box would be a
// failed start-up, so boxes are counted instead of shown.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder with kartavia.mdb and template.txt>\n", argv[0]);
        return 2;
    }
    QApplication::setOrganizationName(QString::fromUtf8(BuildInfo::Company));
    QApplication::setApplicationName(QString::fromUtf8(BuildInfo::Title));
    // In the system's language, as the viewer starts.
    InterfaceLanguage::install(app);
    ProgramStyle::install(app);
    FakePlatform platform(QString::fromLocal8Bit(argv[1]));
    frmMain window(platform.platform);
    window.Form_Load();
    if (!showAndPaint(window))
        return 1;
    // What the boxes said, for a look at a failed start-up.
    for (const auto &box : platform.messages.shown)
        std::fprintf(stderr, "box: %s\n", qPrintable(QString(box.text).replace(QStringLiteral("\r\n"), " | ")));
    std::printf("boxes %lld\nrows %d\n", static_cast<long long>(platform.messages.shown.size()),
                window.lvwInfo->topLevelItemCount());
    printPeakMemory();
    return platform.messages.shown.isEmpty() && window.lvwInfo->topLevelItemCount() > 0 ? 0 : 1;
}
