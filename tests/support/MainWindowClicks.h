#pragma once

#include "app/frmMain.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"

#include <QTest>
#include <QTreeWidget>

// Real mouse clicks on the main window's tree node named `text` and on its
// tab `index` (from 1), as a person makes them.
inline void clickNode(frmMain &w, const QString &text)
{
    QTreeWidgetItem *node = w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
    QVERIFY(node);
    QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {}, w.tvwCountry->visualItemRect(node).center());
}

inline void clickTab(frmMain &w, int index)
{
    TabHeaders *bar = w.TabStrip1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}
