// Pictures of chosen pages of the real data, for a person to look at
// (scripts/page-shots.sh runs it on a virtual display): each "country|tab"
// given, the whole-value window of the longest value of them all, and that
// country's page exported (CSV, HTML) and printed to PDF. Not a test: it
// checks nothing.
#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "core/export/PageExport.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "support/FakePlatform.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/PagePrint.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTest>
#include <QTreeWidget>

namespace {

void save(QWidget &window, const QString &path)
{
    // Lets pending layout and painting finish, then waits 200 ms before grabbing. A line is
    // printed only when the picture was written.
    QApplication::processEvents();
    QTest::qWait(200);
    if (window.grab().save(path))
        std::printf("%s: %s\n", qPrintable(path), qPrintable(window.windowTitle()));
}

// Lower-cases the text and turns every character that is not a letter or digit into '-'. For
// example, "Costa Rica" becomes "costa-rica".
QString fileName(const QString &text)
{
    QString name = text.toLower();
    for (QChar &c : name) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Needs the run folder, the output folder and at least one "country|tab" argument; otherwise
    // it exits with 2.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <run folder> <output folder> <country|tab>...\n", argv[0]);
        return 2;
    }
    QApplication::setOrganizationName(QString::fromUtf8(BuildInfo::Company));
    QApplication::setApplicationName(QString::fromUtf8(BuildInfo::Title));
    InterfaceLanguage::install(app);
    const QString language = QLocale::system().name();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    FakePlatform platform(folder);
    frmMain window(platform.platform);
    window.Form_Load();
    window.resize(1100, 760);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    QString longestCountry;
    int longestTab = 0;
    QString longestRow;
    qsizetype longest = 0;
    for (int i = 3; i < argc; ++i) {
        // The country is the text before the first '|', and the tab is everything after it.
        const QString country = QString::fromLocal8Bit(argv[i]).section(u'|', 0, 0);
        const QString tab = QString::fromLocal8Bit(argv[i]).section(u'|', 1);
        QTreeWidgetItem *node = window.tvwCountry->findItems(country, Qt::MatchExactly).value(0);
        if (!node) {
            std::fprintf(stderr, "no country %s\n", qPrintable(country));
            continue;
        }
        window.tvwCountry->setCurrentItem(node);
        window.tvwCountry_NodeClick(node);
        // Tabs are numbered from 1 through count. If no caption matches, the tab selected before
        // stays.
        for (int t = 1; t <= window.TabStrip1->count(); ++t) {
            if (window.TabStrip1->caption(t) == tab)
                window.TabStrip1->setSelectedIndex(t);
        }
        save(window, out.filePath(QStringLiteral("%1-%2-%3.png").arg(fileName(country), fileName(tab), language)));
        for (int r = 0; r < window.lvwInfo->topLevelItemCount(); ++r) {
            const QTreeWidgetItem &row = *window.lvwInfo->topLevelItem(r);
            // Strict comparison keeps the first row when lengths tie. Only the second column's
            // whole text is measured.
            const qsizetype size = ShownText::wholeText(row, 1).size();
            if (size > longest) {
                longest = size;
                longestCountry = country;
                longestTab = window.TabStrip1->selectedIndex();
                longestRow = row.text(0);
            }
        }
    }
    // Nothing is left to show when no country was found or every value was empty.
    if (longestCountry.isEmpty())
        return 0;

    // The longest value whole in its window, as Enter opens it.
    QTreeWidgetItem *node = window.tvwCountry->findItems(longestCountry, Qt::MatchExactly).value(0);
    window.tvwCountry->setCurrentItem(node);
    window.tvwCountry_NodeClick(node);
    window.TabStrip1->setSelectedIndex(longestTab);
    // The row is found again by its first-column text; the first exact match is used.
    QTreeWidgetItem *row = window.lvwInfo->findItems(longestRow, Qt::MatchExactly).value(0);
    // Set before the double-click so the window that the double-click opens is sized, shot and
    // hidden.
    platform.modal.onShow = [&](QWidget &box) {
        box.resize(700, 520);
        box.show();
        save(box, out.filePath(QStringLiteral("whole-value-%1.png").arg(language)));
        box.hide();
    };
    if (row) {
        window.lvwInfo->scrollToItem(row);
        QTest::mouseDClick(window.lvwInfo->viewport(), Qt::LeftButton, {},
                           window.lvwInfo->visualItemRect(row).center());
    }

    // That country's page exported and printed, every tab.
    clsItemCol tabs;
    // Tab indexes run from 1 to the template's count, each paired with its field name as the
    // caption.
    TemplateReader::read(QDir(folder).filePath(QStringLiteral("template.txt")), tabs);
    QList<int> indexes;
    QStringList captions;
    for (int t = 1; t <= tabs.Count(); ++t) {
        indexes << t;
        captions << tabs.Item(t)->FieldName;
    }
    // The folder is passed with a trailing slash, together with the database file inside it.
    const PageSource source{QDir(folder).absolutePath() + u'/', QDir(folder).filePath(QStringLiteral("kartavia.mdb"))};
    const ExportedPage page =
            PageExport::read(source, node->data(0, Qt::UserRole).toInt(), longestCountry, indexes, captions, tabs);
    const QString base = out.filePath(QStringLiteral("export-%1").arg(fileName(longestCountry)));
    QFile csv(base + QStringLiteral(".csv"));
    // Each export is written only if its file opens.
    if (csv.open(QIODevice::WriteOnly))
        csv.write(PageExport::csv(page));
    QFile html(base + QStringLiteral(".html"));
    if (html.open(QIODevice::WriteOnly))
        html.write(PageExport::html(page));
    QPdfWriter pdf(base + QStringLiteral(".pdf"));
    // Prints the sheet count that PagePrint::print returns, with the longest value's length,
    // country and row.
    std::printf("%s.pdf: %d sheets; longest value %lld characters (%s, %s)\n", qPrintable(base),
                PagePrint::print(pdf, page, QImage(page.picturePath)), static_cast<long long>(longest),
                qPrintable(longestCountry), qPrintable(longestRow.trimmed()));
    return 0;
}
