#pragma once

#include "app/frmMain.h"
#include "dialogs/frmCompare.h"
#include "support/FakeModalPresenter.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

// View > Compare With by its key from the tree, the second country picked in
// Find by typing `typed` and Enter, as a person does; the Compare window, or
// null when none opened.
inline frmCompare *openCompare(frmMain &w, FakeModalPresenter &modal, const QString &typed)
{
    modal.onShow = [typed](QWidget &box) {
        auto *text = box.findChild<QLineEdit *>("txtFind");
        QTest::keyClicks(text, typed);
        QTest::keyClick(text, Qt::Key_Return);
    };
    // From the tree, where Enter picks in Find rather than opening the
    // page row's whole value.
    w.tvwCountry->setFocus();
    QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
    modal.onShow = nullptr;
    return w.findChild<frmCompare *>("frmCompare");
}
