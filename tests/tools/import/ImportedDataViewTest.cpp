/*
 * Builds small Factbook-style source folders in temporary directories and runs FactbookImporter
 * over them into the fixture's output folder. It then starts the main window on that output and
 * checks what a user sees: the country tree, the info rows of each tab, a copied page, the ranking
 * window with its map legend, and its CSV export. The helper entity turns "Category/Entry/field"
 * paths into nested JSON, clickTabNamed selects a tab by its caption, and rowsOf flattens the info
 * list into "label=value" strings for comparison. In every test the import runs before f.start(),
 * because the window reads what the importer wrote.
 */
#include "core/export/TableExport.h"
#include "core/map/ShapeReader.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowClicks.h"
#include "support/MainWindowFixture.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WholeTextEdit.h"
#include "toolkit/map/ChoroplethView.h"
#include "tools/columns/ColumnCatalog.h"
#include "tools/import/FactbookImporter.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <tuple>

namespace {

// One Factbook entity file from "Category/Entry/field" paths and texts.
QByteArray entity(const QList<QPair<QString, QString>> &facts)
{
    // root collects every fact, and paths that share a prefix land in the same nested objects: the
    // short form and the long form of a country name both go under "Government" and then "Country
    // name".
    QJsonObject root;
    for (const auto &[path, text] : facts) {
        const QStringList parts = path.split(u'/');
        // std::function lets the lambda call itself, one path part per call. QJsonObject is a
        // value type, so each level copies the child, fills it and writes it back into its parent;
        // without the insert after the recursive call, the nested change would be lost.
        std::function<void(QJsonObject &, int)> put = [&](QJsonObject &node, int i) {
            // Past the last part the node is the leaf, and its value goes under "text", the key
            // the importer's entity files use for a fact's wording.
            if (i == parts.size()) {
                node.insert(QStringLiteral("text"), text);
                return;
            }
            // A key that is not there yet yields an empty object, so the first fact under a
            // category creates its whole path.
            QJsonObject child = node.value(parts[i]).toObject();
            put(child, i + 1);
            node.insert(parts[i], child);
        };
        put(root, 0);
    }
    return QJsonDocument(root).toJson();
}

// Selects the tab captioned `caption`: clicked as a person clicks it where
// the window is shown, else chosen as the tab row chooses it.
void clickTabNamed(frmMain &w, const QString &caption)
{
    // Tabs are counted from 1 up to count() inclusive, which is how the tab strip numbers them.
    for (int tab = 1; tab <= w.TabStrip1->count(); ++tab) {
        if (w.TabStrip1->caption(tab) == caption) {
            // A real click is only made on a shown window; on a hidden one the selected index is
            // set directly instead.
            if (w.isVisible())
                clickTab(w, tab);
            else
                w.TabStrip1->setSelectedIndex(tab);
            return;
        }
    }
    // QFAIL returns only from this helper, so the calling test continues on whatever tab was
    // selected and is already marked as failed.
    QFAIL(qPrintable("no tab " + caption));
}

// Each row of the page as "label=value", the label without its indent, the
// value whole.
QStringList rowsOf(const frmMain &w)
{
    QStringList rows;
    // Group headers and their sub-rows are all top-level items; the later lookup of "
    // election results" shows they differ only by the indent in their labels.
    for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem &row = *w.lvwInfo->topLevelItem(i);
        // trimmed() removes that indent. wholeText gives the full value rather than the shortened
        // display text, which is why expectations show filled rows ending in a space and group
        // headers with nothing after the '='.
        rows << row.text(0).trimmed() + '=' + ShownText::wholeText(row, 1);
    }
    return rows;
}

} // namespace

// The importer's output, opened by the viewer as a user would see it.
class ImportedDataViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Imports five small entities and one flag, then checks the tree order, the first country's
    // page, a fact one country lacks, and the flag on the last tab.
    void viewerShowsImportedCountries()
    {
        // The default locale is fixed so that formatted figures compare against the English text
        // in the expectations.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        // The importer is given the factbook tree of region folders and a separate flags folder.
        QVERIFY(root.mkpath("factbook/europe") && root.mkpath("flags"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(root.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("factbook/europe/au.json",
                      entity({{"Government/Country name/conventional short form", "Austria"},
                              {"Government/Country name/conventional long form", "Republic of Austria"},
                              {"Government/Capital/name", "Vienna"},
                              {"Geography/Area/total", "83,871 sq km"},
                              {"People and Society/Population", "8,665,550 (July 2015 est.)"},
                              {"Communications/Internet country code", ".at"}})));
        // Belgium has no population fact, and the test later relies on that to show a missing fact
        // gives no row.
        QVERIFY(write("factbook/europe/be.json",
                      entity({{"Government/Country name/conventional short form", "Belgium"},
                              {"Government/Country name/conventional long form", "Kingdom of Belgium"},
                              {"Communications/Internet country code", ".be"}})));
        // Listed under "none" once, between Niue and Norfolk Island.
        QVERIFY(root.mkpath("factbook/middle-east") && root.mkpath("factbook/australia-oceania"));
        // The short form here is "none"; the expected tree lists this entity once, as United Arab
        // Emirates, last in alphabetical order.
        QVERIFY(write("factbook/middle-east/ae.json",
                      entity({{"Government/Country name/conventional short form", "none"},
                              {"Government/Country name/conventional long form", "United Arab Emirates"}})));
        QVERIFY(write("factbook/australia-oceania/ne.json",
                      entity({{"Government/Country name/conventional short form", "Niue"}})));
        QVERIFY(write("factbook/australia-oceania/nf.json",
                      entity({{"Government/Country name/conventional short form", "Norfolk Island"}})));
        // SUMMARY.md pairs each code in backticks with a display name, one per line.
        QVERIFY(write("factbook/SUMMARY.md", "`ae` United Arab Emirates\n`ne` Niue\n`nf` Norfolk Island\n"));
        // The flag is 60 by 40, and the last check expects that exact pixmap size. It is named
        // after Austria's ".at" internet code, not its au file name.
        QImage flag(60, 40, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(root.filePath("flags/at.png")));

        // The fixture supplies the output directory and records any message box in f.messages
        // instead of showing it.
        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.flagsFolder = root.filePath("flags");
        options.outputFolder = f.dir.path();
        FactbookImporter().run(options);

        frmMain &w = f.start();
        // value(0) rather than [0] keeps the failure message expression valid when the list is
        // empty, which is the passing case.
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        QStringList tree;
        for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i)
            tree << w.tvwCountry->topLevelItem(i)->text(0);
        // The tree is alphabetical across region folders, not in folder or file order.
        QCOMPARE(tree, QStringList({"Austria", "Belgium", "Niue", "Norfolk Island", "United Arab Emirates"}));
        // The bracketed part of the title is the selected country, here the first one in the tree.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
        QVERIFY(w.TabStrip1->count() >= 2);

        QVERIFY2(rowsOf(w).contains("Capital=Vienna "), qPrintable(rowsOf(w).join(" | ")));
        // No entity file contains an edition fact, so this row comes from the import itself.
        QVERIFY2(rowsOf(w).contains("Data edition=The World Factbook, 2015 edition "),
                 qPrintable(rowsOf(w).join(" | ")));

        // The Factbook's text as it writes it; a fact it does not give for
        // a country is no row of that country's page.
        clickTabNamed(w, "People and Society");
        QVERIFY2(rowsOf(w).contains("Population=8,665,550 (July 2015 est.) "), qPrintable(rowsOf(w).join(" | ")));
        // clickNode changes country while the People and Society tab stays selected.
        clickNode(w, "Belgium");
        QVERIFY2(!rowsOf(w).join(u'|').contains("Population"), qPrintable(rowsOf(w).join(" | ")));
        // Austria is selected again so the flag check below concerns its picture.
        clickNode(w, "Austria");

        // Every tab builds without an error; the last one shows the flag.
        for (int tab = 2; tab <= w.TabStrip1->count(); ++tab)
            w.TabStrip1->setSelectedIndex(tab);
        // Checked after every tab has been built, so an error from any tab's page fails here.
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        // isVisibleTo(&w) checks visibility relative to the window, so it holds whether or not the
        // window is on screen.
        QVERIFY(w.picPicture->isVisibleTo(&w));
        QCOMPARE(w.imgPicture->pixmap().size(), QSize(60, 40));
    }

    // The final edition's layout as the viewer shows it: plain texts, the
    // newest year's figure with its year, words where the Factbook gives words.
    void viewerShowsTheFinalEdition()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        QVERIFY(root.mkpath("factbook/europe") && root.mkpath("factbook/antarctica"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(root.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // Monaco uses the final layout: HTML in its texts, population nested under "total", GDP
        // split into one key per year, and a note stored as a plain string rather than a "text"
        // object.
        QVERIFY(write("factbook/europe/mn.json", R"json({
 "Introduction": {"Background": {"text": "<p>Founded in 1215 &ndash; <em>a</em> principality.</p><br><br>Second."}},
 "Government": {"Country name": {"conventional short form": {"text": "Monaco"}}, "Independence": {"text": "1419"}},
 "People and Society": {"Population": {"total": {"text": "32,047 (2025 est.)"}}},
 "Economy": {"Real GDP (purchasing power parity)": {
   "Real GDP (purchasing power parity) 2024": {"text": "$8.924 billion (2024 est.)"},
   "Real GDP (purchasing power parity) 2023": {"text": "$8.749 billion (2023 est.)"},
   "note": "<b>note:</b> data in 2021 dollars"}}})json"));
        // Antarctica gives its population in words rather than as a figure.
        QVERIFY(write("factbook/antarctica/ay.json", R"json({
 "Government": {"Country name": {"conventional short form": {"text": "Antarctica"}}},
 "People and Society": {"Population": {"total": {"text": "no permanent inhabitants"}}}})json"));

        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.outputFolder = f.dir.path();
        // The run's result reports through newerLayout that the files were read as this layout.
        QVERIFY(FactbookImporter().run(options).newerLayout);

        frmMain &w = f.start();
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
        // Antarctica sorts first and is selected at start; item 1 is Monaco.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Antarctica]"));
        // Without a real click, the current item is set and the click handler is called directly,
        // so the page is built.
        w.tvwCountry->setCurrentItem(w.tvwCountry->topLevelItem(1));
        w.tvwCountry_NodeClick(w.tvwCountry->topLevelItem(1));
        // The HTML is reduced to text: &ndash; becomes an en dash, the em tags are dropped, and
        // the double <br> becomes a single CRLF.
        QVERIFY2(rowsOf(w).contains("Background=Founded in 1215 \u2013 a principality.\r\nSecond. "),
                 qPrintable(rowsOf(w).join(" | ")));
        // The row shows the start of a text of several lines.
        const QTreeWidgetItem *background = w.lvwInfo->findItems("Background", Qt::MatchExactly).value(0);
        QVERIFY(background);
        // The displayed cell holds only the first line followed by an ellipsis.
        QCOMPARE(background->text(1), "Founded in 1215 \u2013 a principality. \u2026");
        QVERIFY2(rowsOf(w).contains("Data edition=The World Factbook, 2025 edition "),
                 qPrintable(rowsOf(w).join(" | ")));
        // A copied, exported or printed page names that edition as its source.
        if (!f.showActive())
            qWarning("main window not active");
        // Clearing first means leftover clipboard text cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        // Ctrl+Shift+C on the tree copies the page, whose first line is the country name, a tab,
        // and the edition as its source.
        QTest::keyClick(w.tvwCountry, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 0, 0),
                 QStringLiteral("Monaco\tSource: The World Factbook, 2025 edition"));
        clickTabNamed(w, "People and Society");
        // Population becomes a header row with an empty value, and its "total" part becomes a
        // sub-row.
        QCOMPARE(rowsOf(w), QStringList({"Population=", "total=32,047 (2025 est.) "}));
        clickTabNamed(w, "Economy");
        // The newest year on the fact's row, the earlier ones and its note after it.
        QCOMPARE(rowsOf(w),
                 QStringList({"Real GDP (purchasing power parity)=$8.924 billion (2024 est.) ",
                              "earlier years=$8.749 billion (2023 est.) ", "note=data in 2021 dollars "}));
        // The words the Factbook gives, not NA.
        w.tvwCountry->setCurrentItem(w.tvwCountry->topLevelItem(0));
        w.tvwCountry_NodeClick(w.tvwCountry->topLevelItem(0));
        clickTabNamed(w, "People and Society");
        // The words are shown as given rather than replaced by a no-value marker.
        QCOMPARE(rowsOf(w), QStringList({"Population=", "total=no permanent inhabitants "}));
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
    }

    // A Government page as the Factbook gives it: a field with parts a
    // group of rows read by their part names, its note a row of its own,
    // long results whole where the reader asks for them, and no row for
    // what a country does not have.
    void governmentPageFromAnImport()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        QVERIFY(root.mkpath("factbook/north-america") && root.mkpath("factbook/europe"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(root.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // The United States entity has executive parts, election results split by <br> inside em
        // tags, and a note with a non-breaking space after its prefix.
        QVERIFY(write("factbook/north-america/us.json", R"json({
 "Government": {
  "Country name": {"conventional short form": {"text": "United States"}},
  "Capital": {"name": {"text": "Washington, DC"}},
  "Executive branch": {
   "chief of state": {"text": "President Donald J. TRUMP (since 20 January 2025)"},
   "head of government": {"text": "President Donald J. TRUMP (since 20 January 2025)"},
   "election results": {"text": "<em><br>2024:</em> Donald J. TRUMP elected president<br><em><br>2020:</em> Joseph R. BIDEN, Jr. elected president"},
   "note": "<strong>note:</strong>\u00a0the president is both chief of state and head of government"},
  "Legislative branch": {"legislature name": {"text": "Congress"}, "legislative structure": {"text": "bicameral"}}}})json"));
        // The Holy See entity has no legislative branch and no note, for the absent-row check
        // below.
        QVERIFY(write("factbook/europe/vt.json", R"json({
 "Government": {
  "Country name": {"conventional short form": {"text": "Holy See (Vatican City)"}},
  "Capital": {"name": {"text": "Vatican City"}},
  "Executive branch": {"chief of state": {"text": "Pope LEO XIV (since 8 May 2025)"},
                       "head of government": {"text": "President of the Governorate"}}}})json"));

        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.outputFolder = f.dir.path();
        FactbookImporter().run(options);
        frmMain &w = f.start();
        // This is a hard check here, since the Enter key later needs a focused, active window.
        QVERIFY(f.showActive());

        clickNode(w, "United States");
        clickTabNamed(w, "Government");
        // Each field is a header row and its parts are sub-rows. The note becomes a sub-row with
        // its prefix and non-breaking space removed, and the leading <br> of the results is
        // dropped while the others become CRLF.
        QCOMPARE(rowsOf(w),
                 QStringList({"Country name=", "conventional short form=United States ",
                              "Capital=", "name=Washington, DC ", "Executive branch=",
                              "chief of state=President Donald J. TRUMP (since 20 January 2025) ",
                              "head of government=President Donald J. TRUMP (since 20 January 2025) ",
                              "election results=2024: Donald J. TRUMP elected president\r\n"
                              "2020: Joseph R. BIDEN, Jr. elected president ",
                              "note=the president is both chief of state and head of government ",
                              "Legislative branch=", "legislature name=Congress ",
                              "legislative structure=bicameral "}));
        // Sub-rows are indented under their group.
        const QTreeWidgetItem *results =
                w.lvwInfo->findItems("      election results", Qt::MatchExactly).value(0);
        // The lookup matched the label with its six-space indent, which shows the row is a
        // sub-row.
        QVERIFY(results);
        // The row shows the start; Enter shows the whole value, its line breaks kept.
        QCOMPARE(results->text(1), "2024: Donald J. TRUMP elected president \u2026");
        QString whole;
        // onShow runs when the modal dialog appears and captures the whole text of its Text1
        // editor before the fixture closes it.
        f.modal.onShow = [&whole](QWidget &window) {
            if (auto *text = window.findChild<WholeTextEdit *>("Text1"))
                whole = text->wholeText();
        };
        w.lvwInfo->setFocus(Qt::TabFocusReason);
        // const_cast is needed because the item was kept as const; setCurrentItem needs a
        // non-const pointer to the same item.
        w.lvwInfo->setCurrentItem(const_cast<QTreeWidgetItem *>(results));
        QTest::keyClick(w.lvwInfo, Qt::Key_Return);
        // Enter opened exactly one modal window, frmSupp.
        QCOMPARE(f.modal.shownNames, QStringList{"frmSupp"});
        // Both LF and CRLF line breaks are accepted in the editor's text.
        QVERIFY2(whole.contains(
                         "2024: Donald J. TRUMP elected president\n2020: Joseph R. BIDEN, Jr. elected president")
                         || whole.contains("2024: Donald J. TRUMP elected president\r\n2020: Joseph R. BIDEN"),
                 qPrintable(whole));

        // No legislature, no note: no rows for them.
        clickNode(w, "Holy See (Vatican City)");
        // No Legislative branch header appears at all, not even an empty one.
        QCOMPARE(rowsOf(w),
                 QStringList({"Country name=", "conventional short form=Holy See (Vatican City) ",
                              "Capital=", "name=Vatican City ",
                              "Executive branch=", "chief of state=Pope LEO XIV (since 8 May 2025) ",
                              "head of government=President of the Governorate "}));
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));

        // A template made by hand on the same database shows its own words:
        // the import's labels belong to the import's places.
        QVERIFY(f.writeTemplate({"!Mine", "", "Executive branch: chief of state|0||", "~Executive branch",
                                 "Executive branch: head of government|0||", "", "!Flag"}));
        // start() opens a second window on the same database, which now uses the template.
        frmMain &mine = f.start();
        QTreeWidgetItem *us = mine.tvwCountry->findItems("United States", Qt::MatchExactly).value(0);
        QVERIFY(us);
        mine.tvwCountry->setCurrentItem(us);
        mine.tvwCountry_NodeClick(us);
        QCOMPARE(rowsOf(mine),
                 QStringList({"Executive branch: chief of state=President Donald J. TRUMP (since 20 "
                              "January 2025) ",
                              "Executive branch=",
                              "Executive branch: head of government=President Donald J. TRUMP "
                              "(since 20 January 2025) "}));
    }

    // A figure in words reads the same on the page, in the ranking (whose
    // texts the map's hover shows too) and in the ranking's CSV, which keeps
    // its number; the map's legend speaks the same words.
    void figuresReadAlikeEverywhere()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QDir root(source.path());
        QVERIFY(root.mkpath("factbook/europe") && root.mkpath("factbook/north-america")
                && root.mkpath("factbook/australia-oceania"));
        auto write = [&](const QString &name, const QList<QPair<QString, QString>> &facts) {
            QFile file(root.filePath(name));
            const QByteArray bytes = entity(facts);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const QString name = "Government/Country name/conventional short form";
        const QString gdp = "Economy/GDP (purchasing power parity)";
        const QString independence = "Government/Independence";
        // The three GDP figures are written in three ways: trillions, billions, and a plain dollar
        // amount with a thousands comma.
        QVERIFY(write(
                "factbook/north-america/us.json",
                {{name, "United States"}, {independence, "4 July 1776"}, {gdp, "$25.676 trillion (2024 est.)"}}));
        QVERIFY(write("factbook/europe/mn.json",
                      {{name, "Monaco"}, {independence, "1419"}, {gdp, "$3.03 billion (2015 est.)"}}));
        // "none" as the independence date tests a fact given in words.
        QVERIFY(write("factbook/australia-oceania/wf.json",
                      {{name, "Wallis and Futuna"}, {independence, "none"}, {gdp, "$29,730 (2005)"}}));

        MainWindowFixture f;
        ImportOptions options;
        options.factbookFolder = root.filePath("factbook");
        options.outputFolder = f.dir.path();
        FactbookImporter().run(options);
        // Markers where the three lie, for the ranking's map.
        QString shapes = ShapeReader::createStatement() + u';';
        for (const auto &[code, latitude, longitude] :
             {std::tuple{"us", 38.0, -97.0}, std::tuple{"mn", 43.7, 7.4}, std::tuple{"wf", -13.3, -176.2}})
            shapes +=
                    QStringLiteral("insert into tbl_Shape values (%1, 'marker', %2, %3, null, null, null, null, "
                                   "null, null);")
                            .arg(FactbookImporter::idForCode(code))
                            .arg(latitude)
                            .arg(longitude);
        // The shapes are written before start(), so the window loads them.
        QVERIFY(f.execSql(shapes));
        frmMain &w = f.start();
        QVERIFY(f.showActive());

        const QStringList expected{"$25.676 trillion (2024 est.)", "$3.03 billion (2015 est.)", "$29,730 (2005)"};
        const QStringList countries{"United States", "Monaco", "Wallis and Futuna"};
        const QString field = "GDP (purchasing power parity)";
        QStringList shown;
        for (const QString &country : countries) {
            clickNode(w, country);
            clickTabNamed(w, "Economy");
            const QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
            QVERIFY2(row, qPrintable(country));
            // trimmed() drops the trailing space, so the displayed text matches the plain expected
            // figure.
            shown << row->text(1).trimmed();
        }
        QCOMPARE(shown, expected);

        // Ranked by the stored number, shown in the same words.
        const QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
        // Clicking the row makes it current, and then Ctrl+R opens the ranking for that field.
        QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(row).center());
        QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
        // The ranking window is a child of w and is found by its object name.
        auto *rank = w.findChild<frmRank *>("frmRank");
        QVERIFY(rank);
        QStringList lines;
        for (int i = 0; i < rank->model().rowCount(); ++i)
            lines << rank->model().line(i);
        // The order follows the stored numbers from largest to smallest: 25,676,000,000,000, then
        // 3,030,000,000, then 29,730.
        QCOMPARE(lines,
                 QStringList({"1\tUnited States\t$25.676 trillion (2024 est.)",
                              "2\tMonaco\t$3.03 billion (2015 est.)", "3\tWallis and Futuna\t$29,730 (2005)"}));
        const ChoroplethView *view = rank->findChild<ChoroplethView *>();
        QVERIFY(view);
        // The legend's class bounds are round figures in the same words.
        QCOMPARE(
                view->legendTexts(),
                QStringList({"under 1 billion", "1 billion to 10 trillion", "10 trillion and over", "No value"}));
        // The CSV keeps the shown text and adds the stored number, so "$25.676 trillion" is paired
        // with 25676000000000.
        const QString csv = QString::fromUtf8(TableExport::rankingCsv(field, {}, rank->ranking()));
        QVERIFY2(csv.contains("1,United States,$25.676 trillion (2024 est.),25676000000000,"), qPrintable(csv));
        // The "$29,730" text is quoted because it contains a comma, and its number is written as
        // 29730.
        QVERIFY2(csv.contains("3,Wallis and Futuna,\"$29,730 (2005)\",29730,"), qPrintable(csv));
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test; the included moc file gives this
// Q_OBJECT class, declared in a .cpp, its meta-object.
QTEST_MAIN(ImportedDataViewTest)
#include "ImportedDataViewTest.moc"
