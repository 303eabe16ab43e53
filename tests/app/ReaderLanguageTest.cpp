// The program in the reader's language: run once per locale (LANG set by
// the test's registration), it checks the interface's texts, the country
// names, their order, Find in other languages and the mirrored layout.
#include "app/CountryList.h"
#include "app/InterfaceLanguage.h"
#include "core/data/readers/RegionReader.h"
#include "core/errors/AppError.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "dialogs/BubblePage.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmChart.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowFixture.h"
#include "support/RankOpening.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "tools/names/LocalNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Three tabs in this order: Overview with Capital, Geography with Land, and Flag.
// rankUsesTheReadersNames reaches Land by paging from the first tab to the second.
const QStringList Template{"!Overview", "", "Capital|0||", "!Geography", "", "Land|1|sq km|", "!Flag"};

// Five countries whose German names sort otherwise than their English ones.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
    Capital TEXT, Land DOUBLE);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 82445);
insert into tbl_Country values (2, 'Denmark', 'Kingdom of Denmark', '', 'Copenhagen', 42434);
insert into tbl_Country values (3, 'Egypt', 'Arab Republic of Egypt', '', 'Cairo', 1995450);
insert into tbl_Country values (4, 'Germany', 'Federal Republic of Germany', '', 'Berlin', 348672);
insert into tbl_Country values (5, 'Switzerland', 'Swiss Confederation', '', 'Bern', 39997);
)";

// Typing as a keyboard of that script does: one key event per character.
void type(QWidget *widget, const QString &text)
{
    // The key code is Qt::Key_unknown and each character travels only as the event's text, so
    // Cyrillic or Japanese characters, which have no Qt::Key value, arrive the same way as Latin
    // ones.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString language()
{
    // The language code of the system locale, for example "de" under a German locale; ONLY_IN
    // compares each data row's lang with it.
    return QLocale::languageToCode(QLocale::system().language());
}

QStringList treeNames(const frmMain &w)
{
    // Top-level names in display order, so the comparisons check both the names and their sorting.
    QStringList names;
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i)
        names << w.tvwCountry->topLevelItem(i)->text(0);
    return names;
}

// Skips the rows of the other locales' runs.
#define ONLY_IN(lang)                                                                                            \
    if (QString(lang) != language())                                                                             \
    QSKIP("another locale's row")

} // namespace

class ReaderLanguageTest : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase; interfaceTexts expects it to be false only in the English run.
    bool m_translated = false;

    // withNames false writes only the template and the countries, which gives the "older data"
    // case with no local names.
    static void setUp(MainWindowFixture &f, bool withNames = true)
    {
        QVERIFY(f.writeTemplate(Template));
        QVERIFY(f.execSql(Countries));
        if (!withNames)
            return;
        // A pair's index i gives country Id i+1, so the pairs follow the Ids in Countries (1
        // Austria to 5 Switzerland).
        const QList<std::pair<const char *, const char *>> codes{
                {"au", "at"}, {"da", "dk"}, {"eg", "eg"}, {"gm", "de"}, {"sz", "ch"}};
        QList<LocalName> names;
        for (qsizetype i = 0; i < codes.size(); ++i)
            names += LocalNames::of(qint32(i + 1), QLatin1String(codes[i].first), QLatin1String(codes[i].second));
        // The names are written to kartavia.mdb in the fixture's directory.
        LocalNames::write(f.path(QStringLiteral("kartavia.mdb")), names);
    }

    static frmMain &startShown(MainWindowFixture &f)
    {
        frmMain &w = f.start();
        // An inactive window is only logged, not failed, so the test goes on to its own checks.
        if (!f.showActive())
            qWarning("main window not active");
        return w;
    }

private slots:
    void initTestCase()
    {
        // As main() does, from the system's locale.
        m_translated = InterfaceLanguage::install(*qApp);
        // Logs the locale and the install result, so the output shows which locale this run
        // covered.
        qInfo("locale %s, translated: %d", qPrintable(QLocale::system().name()), m_translated);
    }

    // Rows for all three languages; a run skips the rows of the other locales through ONLY_IN.
    void interfaceTexts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("en File") << "en"
                                 << "mnuFile"
                                 << "&File";
        QTest::newRow("en View") << "en"
                                 << "mnuView"
                                 << "&View";
        QTest::newRow("en Find") << "en"
                                 << "mnuEditFind"
                                 << "&Find...";
        QTest::newRow("de File") << "de"
                                 << "mnuFile"
                                 << "&Datei";
        QTest::newRow("de View") << "de"
                                 << "mnuView"
                                 << "&Ansicht";
        QTest::newRow("de Find") << "de"
                                 << "mnuEditFind"
                                 << "&Suchen...";
        QTest::newRow("de names switch") << "de"
                                         << "mnuViewEnglishNames"
                                         << "Ländernamen auf &Englisch";
        // The Arabic captions keep the '&' mnemonic marker.
        QTest::newRow("ar File") << "ar"
                                 << "mnuFile"
                                 << "&ملف";
        QTest::newRow("ar Help") << "ar"
                                 << "mnuHelp"
                                 << "&تعليمات";
    }

    void interfaceTexts()
    {
        QFETCH(QString, lang);
        QFETCH(QString, object);
        QFETCH(QString, text);
        // Skips before any fixture is built, so rows of other locales cost nothing.
        ONLY_IN(lang);
        // The interface is expected to be translated exactly when the row's language is not
        // English.
        QCOMPARE(m_translated, lang != "en");
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // The object name is tried first as a menu, compared by title, then as an action, compared
        // by text; a name that matches neither fails with that name.
        if (auto *menu = w.findChild<QMenu *>(object))
            QCOMPARE(menu->title(), text);
        else if (auto *action = w.findChild<QAction *>(object))
            QCOMPARE(action->text(), text);
        else
            QFAIL(qPrintable(object));
    }

    // A damaged map shape's reason reaches the window (the map's notice, a
    // box) in the reader's language.
    void mapFaultsInTheReadersLanguage_data()
    {
        // There is no Arabic members row, so the Arabic run checks only the outline message.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("members");
        QTest::addColumn<QString>("description");
        QTest::newRow("en outline") << "en" << false
                                    << "The outline is damaged: its bytes do not make an outline";
        QTest::newRow("en members") << "en" << true << "The member list is damaged: \u201cx\u201d is not an Id";
        QTest::newRow("de outline") << "de" << false
                                    << "Der Umriss ist beschädigt: seine Bytes ergeben keinen Umriss";
        QTest::newRow("de members") << "de" << true
                                    << "Die Mitgliederliste ist beschädigt: \u201ex\u201c ist keine Id";
        QTest::newRow("ar outline") << "ar" << false << "المخطط تالف: بايتاته لا تشكّل مخططًا";
    }

    void mapFaultsInTheReadersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, members);
        QFETCH(QString, description);
        ONLY_IN(lang);
        // Each input is expected to throw AppError; reaching QFAIL means nothing was thrown.
        try {
            if (members)
                ShapeLimits::parseMembers(QStringLiteral("1,x"));
            else
                ShapeBlob::decode(QByteArray("\x01\x00\x00\x00\xff", 5));
            QFAIL("no fault");
        } catch (const AppError &error) {
            // The whole description is compared, including each language's own quotation marks:
            // “x” in English, „x“ in German.
            QCOMPARE(error.description(), description);
        }
    }

    void regionsInTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("regions");
        QTest::newRow("en") << "en" << QStringList{"Africa", "Europe"};
        QTest::newRow("de") << "de" << QStringList{"Afrika", "Europa"};
        QTest::newRow("ar") << "ar" << QStringList{"أفريقيا", "أوروبا"};
    }

    // Rank's region choice names the Factbook's regions in the reader's
    // language; typing one chooses it, and the title names it so.
    void regionsInTheReadersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, regions);
        ONLY_IN(lang);
        MainWindowFixture f;
        // Land on the first tab, before the picture's.
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "Land|1|sq km|", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        // Egypt (Id 3) is in Africa and the other four countries are in Europe.
        QVERIFY(f.execSql(RegionReader::createStatement()
                          + ";insert into tbl_Region values (1, 'Europe'), (2, 'Europe'), (3, 'Africa'), "
                            "(4, 'Europe'), (5, 'Europe');"));
        frmMain &w = startShown(f);
        auto *rank = openRank(w, "Land");
        QVERIFY(rank);
        QStringList offered;
        // Item 0 is skipped; the region names are read from index 1 on.
        for (int i = 1; i < rank->cboRegion->count(); ++i)
            offered << rank->cboRegion->itemText(i);
        QCOMPARE(offered, regions);
        // Typing "Europe" (or its translation) chooses that region, which keeps the four European
        // countries.
        type(rank->cboRegion, regions.last());
        QCOMPARE(rank->cboRegion->currentText(), regions.last());
        QCOMPARE(rank->model().rowCount(), 4);
        QVERIFY2(rank->windowTitle().contains(regions.last()), qPrintable(rank->windowTitle()));
        // Closed before the chart opens, so only the chart is under test in the next step.
        rank->close();
        // The chart's legend names them so too.
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        auto *chart = w.findChild<frmChart *>("frmChart");
        QVERIFY(chart);
        QStringList legend;
        for (int i = 0; i < chart->pagBubbles->lstRegions->count(); ++i)
            legend << chart->pagBubbles->lstRegions->item(i)->text();
        // Both lists are sorted because only the legend's names are asserted, not their order.
        legend.sort();
        QStringList wanted = regions;
        wanted.sort();
        QCOMPARE(legend, wanted);
    }

    void namesInTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("withNames");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("title");
        const QStringList english{"Austria", "Denmark", "Egypt", "Germany", "Switzerland"};
        // The title shows the first country in the tree, in brackets.
        QTest::newRow("en") << "en" << true << english << "Pellwick Kartavia - [Austria]";
        // German order: Ä with the A's, Ö with the O's.
        QTest::newRow("de") << "de" << true
                            << QStringList{"Ägypten", "Dänemark", "Deutschland", "Österreich", "Schweiz"}
                            << "Pellwick Kartavia - [Ägypten]";
        // Without local names the German run keeps the English names and their order.
        QTest::newRow("de, older data") << "de" << false << english << "Pellwick Kartavia - [Austria]";
        // Arabic order: the article counts, the hamza on the alef does not.
        QTest::newRow("ar") << "ar" << true << QStringList{"الدانمرك", "ألمانيا", "النمسا", "سويسرا", "مصر"}
                            << "Pellwick Kartavia - [الدانمرك]";
    }

    void namesInTheReadersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, withNames);
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        ONLY_IN(lang);
        MainWindowFixture f;
        setUp(f, withNames);
        frmMain &w = startShown(f);
        // On a mismatch the names actually shown are printed, comma-separated.
        QVERIFY2(treeNames(w) == names, qPrintable(treeNames(w).join(u',')));
        QCOMPARE(w.windowTitle(), title);
        // The switch back to English shows only where there is something to switch.
        QCOMPARE(w.findChild<QAction *>("mnuViewEnglishNames")->isVisible(), names.first() != "Austria");
        QVERIFY(f.messages.shown.isEmpty());
    }

    void switchToEnglishAndBack()
    {
        ONLY_IN("de");
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // In German order, item 2 is Deutschland; Up moves the selection to Dänemark, and the
        // title follows it.
        w.tvwCountry->setCurrentItem(w.tvwCountry->topLevelItem(2));
        QTest::keyClick(w.tvwCountry, Qt::Key_Up);
        QCOMPARE(w.windowTitle(), "Pellwick Kartavia - [Dänemark]");
        auto *view = w.findChild<QMenu *>("mnuView");
        auto *englishNames = w.findChild<QAction *>("mnuViewEnglishNames");
        // The first click checks the entry (English names) and the second unchecks it.
        for (const bool english : {true, false}) {
            // The menu is opened as a popup and clicked at the centre of the entry, so the action
            // is triggered as by a mouse.
            view->popup(w.mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(view));
            QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(englishNames).center());
            QCOMPARE(englishNames->isChecked(), english);
            // The same country stays selected under its other name.
            QCOMPARE(w.windowTitle(),
                     english ? "Pellwick Kartavia - [Denmark]" : "Pellwick Kartavia - [Dänemark]");
            // The first name flips between Austria and Ägypten, showing that the tree was sorted
            // again under the other names.
            QCOMPARE(treeNames(w).first(), english ? "Austria" : "Ägypten");
        }
    }

    // Rank lists the countries under the names the tree shows, and writes
    // figures in words with the language's own scale words: a German
    // "Billion" would be a million million.
    void rankUsesTheReadersNames()
    {
        ONLY_IN("de");
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // The Geography tab, by its key from the list.
        QTest::keyClick(w.lvwInfo, Qt::Key_PageDown, Qt::ControlModifier);
        QTreeWidgetItem *land = w.lvwInfo->topLevelItem(0);
        QVERIFY(land);
        QCOMPARE(land->text(0), "Land");
        QWidget *rank = openRank(w, land);
        QVERIFY(rank);
        // Found by object name as a generic item view, and read through its model.
        auto *view = rank->findChild<QAbstractItemView *>("lvwRank");
        QVERIFY(view);
        QStringList listed;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            listed << view->model()->index(row, 1).data().toString();
        // Largest Land value first: Egypt 1,995,450, Germany 348,672, Austria 82,445, Denmark
        // 42,434, Switzerland 39,997, each under its German name.
        QCOMPARE(listed, (QStringList{"Ägypten", "Deutschland", "Österreich", "Dänemark", "Schweiz"}));
        QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(), "In Worten");
        // Egypt's 1,995,450 is written as 1.995 million, with the German decimal comma and "Mio.".
        QCOMPARE(view->model()->index(0, 3).data().toString(), "1,995 Mio. sq km");
    }

    void findInAnyLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("title");
        // A name in another language is listed as the local name, a dash, then that name with its
        // language in brackets; the English or local name alone shows no suffix.
        QTest::newRow("de: French name") << "de"
                                         << "Allemagne"
                                         << "Deutschland — Allemagne (français)"
                                         << "Pellwick Kartavia - [Deutschland]";
        QTest::newRow("de: Russian name") << "de"
                                          << "германия"
                                          << "Deutschland — Германия (русский)"
                                          << "Pellwick Kartavia - [Deutschland]";
        QTest::newRow("de: English name") << "de"
                                          << "germany"
                                          << "Deutschland"
                                          << "Pellwick Kartavia - [Deutschland]";
        QTest::newRow("de: the reader's own") << "de"
                                              << "österreich"
                                              << "Österreich"
                                              << "Pellwick Kartavia - [Österreich]";
        QTest::newRow("en: German name") << "en"
                                         << "deutschland"
                                         << "Germany — Deutschland (Deutsch)"
                                         << "Pellwick Kartavia - [Germany]";
        QTest::newRow("en: Japanese name") << "en"
                                           << "スイス"
                                           << "Switzerland — スイス (日本語)"
                                           << "Pellwick Kartavia - [Switzerland]";
        QTest::newRow("ar: French name") << "ar"
                                         << "autriche"
                                         << "النمسا — Autriche (français)"
                                         << "Pellwick Kartavia - [النمسا]";
    }

    void findInAnyLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        QFETCH(QString, title);
        ONLY_IN(lang);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        QStringList shown;
        // Runs when the Find box is shown: it types the text, reads the list and presses Return,
        // and the main window then shows the found country.
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            QVERIFY(text && list);
            type(text, typed);
            for (int i = 0; i < list->model()->rowCount(); ++i)
                shown << list->model()->index(i, 0).data().toString();
            QTest::keyClick(text, Qt::Key_Return);
        };
        // The assertions below rely on onShow having run during this key click.
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        // Exactly one entry is expected in the list.
        QCOMPARE(shown, QStringList{listed});
        QCOMPARE(w.windowTitle(), title);
    }

    void arabicMirrorsTheWindow()
    {
        ONLY_IN("ar");
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        QVERIFY(w.isRightToLeft());
        // The tree, on the left in English, stands on the right.
        const int tree = w.tvwCountry->mapTo(&w, QPoint(0, 0)).x();
        const int list = w.lvwInfo->mapTo(&w, QPoint(0, 0)).x();
        QVERIFY2(tree > list, qPrintable(QStringLiteral("tree at %1, list at %2").arg(tree).arg(list)));
        // The tabs run from the right, and a click and the arrow keys go the way they look.
        TabHeaders *tabs = w.TabStrip1->tabBar();
        // Header 0 lies right of header 1. A click on header 1 selects tab 2, because
        // selectedIndex counts from 1.
        QVERIFY(tabs->tabRect(0).x() > tabs->tabRect(1).x());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(w.TabStrip1->selectedIndex(), 2);
        // Right moves towards header 0 (tab 1) and Left moves back to tab 2, matching their
        // positions on screen.
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(w.TabStrip1->selectedIndex(), 2);
        // The menu bar starts on the right: File is right of Help.
        const QMenuBar *bar = w.menuBar();
        // Compared through each menu's action geometry in the bar.
        QVERIFY(bar->actionGeometry(w.mnuFile->menuAction()).x()
                > bar->actionGeometry(w.mnuHelp->menuAction()).x());
    }
};

// The same binary runs under each locale its registration sets in LANG.
QTEST_MAIN(ReaderLanguageTest)
#include "ReaderLanguageTest.moc"
