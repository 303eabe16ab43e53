#pragma once

#include "app/frmMain.h"
#include "dialogs/frmRank.h"

#include <QTest>
#include <QTreeWidget>

// View > Rank by This Field by its key on the page row `row`, clicked first,
// as a person does; the Rank window, or null when none opened.
inline frmRank *openRank(frmMain &w, const QTreeWidgetItem *row)
{
    if (!row)
        return nullptr;
    QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(row).center());
    QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
    return w.findChild<frmRank *>("frmRank");
}

// The same on the row that reads `text` in the field column ("Land", or
// "      Land" for a group's sub-field).
inline frmRank *openRank(frmMain &w, const QString &text)
{
    return openRank(w, w.lvwInfo->findItems(text, Qt::MatchExactly).value(0));
}

// The same from the keyboard alone: into the list, `downs` times the Down
// arrow, then the key.
inline frmRank *openRankByKeys(frmMain &w, int downs)
{
    w.lvwInfo->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(w.lvwInfo, Qt::Key_Down);
    QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
    return w.findChild<frmRank *>("frmRank");
}
