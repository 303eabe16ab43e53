#pragma once

#include "core/query/PageComparison.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/SelectionCopy.h"

#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>

class ImageList;
class TabHeaders;

// Two countries' pages side by side, one tab at a time: Field | first |
// second, with the groups and sub-fields of the page.
class frmCompare : public QWidget
{
    Q_OBJECT

public:
    // The rows of tab `tab` (from 1); nothing when they could not be read.
    using RowsOfTab = std::function<std::optional<QList<ComparedRow>>(int tab)>;

    frmCompare(const QString &first, const QString &second, const QStringList &tabCaptions, int tab,
               RowsOfTab rowsOfTab, const ImageList &images, QWidget *parent = nullptr);

    TabHeaders *tabCompare;
    CopyingView<QTreeWidget> *lvwCompare;
    // Saves every tab of the comparison as a file (also Ctrl+E).
    QPushButton *cmdExport;

signals:
    void exportRequested();
    // A row's whole value, asked for by a double-click or Enter: the
    // caption names the field (and the country), the text is whole.
    void wholeValueRequested(const QString &caption, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTab(int tab);
    void stepTab(int step);
    void askWholeValue(QTreeWidgetItem *item, int column);
    void copySelection() const;

    RowsOfTab m_rowsOfTab;
    const ImageList &m_images;
    QStringList m_countries;
    FirstShowCentring m_centring;
};
