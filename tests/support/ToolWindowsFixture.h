#pragma once

#include "app/InterfaceLanguage.h"
#include "app/frmMain.h"
#include "core/data/readers/RegionReader.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

// The sample countries and the clicks that the tests of Find, Rank, Compare
// and the menus share: five countries on one tab with a group, the same
// with the entity kinds and other names of a newer import, the main window
// shown and active, a row or a node by its text, the list's context menu.
namespace ToolWindows {

inline const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Water DOUBLE, Income CURRENCY);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 82445.5, 1426, 47500.25);
insert into tbl_Country values (2, 'Cote d''Ivoire', 'Republic of C)"
                                     "\xc3\xb4"
                                     R"(te d''Ivoire', '',
                                'Yamoussoukro', 318003, -1, 2100);
insert into tbl_Country values (3, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200, 24800, null);
insert into tbl_Country values (4, 'none', 'Holy See', '', 'Vatican City', 0.44, 0, 47500.25);
insert into tbl_Country values (5, 'Micronesia, Federated States of', 'Federated States of Micronesia', '',
                                'Palikir', 702, 0, -3400);
)";

inline const QStringList Template{"!Overview",      "", "Capital|0||",       "~Area", "Land|1|sq km|",
                                  "Water|0|sq km|", "", "Income|2|million|", "!Flag"};

inline QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

inline QTreeWidgetItem *row(frmMain &w, const QString &text)
{
    return w.lvwInfo->findItems(text, Qt::MatchExactly).value(0);
}

inline QStringList pageRows(frmMain &w)
{
    QStringList rows;
    for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i)
        rows.append(w.lvwInfo->topLevelItem(i)->text(0) + '|' + w.lvwInfo->topLevelItem(i)->text(1));
    return rows;
}

inline void clickRow(frmMain &w, const QString &text)
{
    QTreeWidgetItem *item = row(w, text);
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(item).center());
}

// The list's context menu, opened by a right-click on the row.
inline QMenu *openContextMenu(frmMain &w, const QString &text)
{
    QTreeWidgetItem *item = row(w, text);
    if (!item)
        return nullptr;
    const QPoint pos = w.lvwInfo->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, w.lvwInfo->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(w.lvwInfo->viewport(), &event);
    auto *menu = w.findChild<QMenu *>("mnuInfoContext");
    return menu && menu->isVisible() ? menu : nullptr;
}

inline void clickEntry(QMenu *menu, const char *name)
{
    QAction *action = menu->findChild<QAction *>(name);
    if (!action)
        action = menu->parentWidget()->window()->findChild<QAction *>(name);
    QVERIFY2(action && menu->actionGeometry(action).isValid(), name);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

inline frmMain &startShown(MainWindowFixture &f)
{
    frmMain &w = f.start();
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("main window not active");
    return w;
}

inline void setUp(MainWindowFixture &f)
{
    QVERIFY(f.writeTemplate(Template));
    QVERIFY(f.execSql(Countries));
}

// Databases of the newer importer say what each entity is and keep its
// other names; the viewer uses them where they are.
inline void setUpWithKinds(MainWindowFixture &f)
{
    QVERIFY(f.writeTemplate(Template));
    QVERIFY(f.execSql(R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                      Capital TEXT, Land DOUBLE, Water DOUBLE, Income CURRENCY, EntityKind TEXT, OtherNames TEXT);
insert into tbl_Country values (1, 'World', 'World', '', '', 5000, 0, 100, 'aggregate', null);
insert into tbl_Country values (2, 'Russia', 'Russian Federation', '', 'Moscow', 1700, 0, 5, 'sovereign', 'RF');
insert into tbl_Country values (3, 'Greenland', 'Greenland', '', 'Nuuk', 2100, 0, 1, 'dependency', 'Kalaallit Nunaat');
insert into tbl_Country values (4, 'Pacific Ocean', 'Pacific Ocean', '', '', 9000, 0, null, 'ocean', null);
insert into tbl_Country values (5, 'Burma', 'Union of Burma', '', 'Rangoon', 650, 0, '<0.01', 'sovereign', 'Myanmar');
insert into tbl_Country values (6, 'Saint Lucia', 'Saint Lucia', '', 'Castries', 0.6, 0, 0, 'sovereign',
                            'St Lucia; St. Lucia');
insert into tbl_Country values (7, 'Estonia', 'Republic of Estonia', '', 'Tallinn', 420, 0, 2, 'sovereign', 'Eesti');
insert into tbl_Country values (8, 'United States', 'United States of America', '', 'Washington', 1500, 0, 3,
                            'sovereign', 'US; USA; America');
)"));
    QVERIFY(f.execSql(RegionReader::createStatement() + QStringLiteral(R"(;
insert into tbl_Region values (1, 'World'), (2, 'Europe'), (3, 'North America'), (4, 'Oceans'), (5, 'East and Southeast Asia'),
                          (6, 'Central America and the Caribbean'), (7, 'Europe'), (8, 'North America');
)")));
}

// As main() does in an English locale: American English numbers, and the
// singular of the texts with a count.
inline void useEnglish()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(!InterfaceLanguage::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
}

} // namespace ToolWindows
