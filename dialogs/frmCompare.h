#pragma once

#include "core/query/PageComparison.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/SelectionCopy.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>

class ClosableHeader;
class QHBoxLayout;
class ImageList;
class QLabel;
class TabHeaders;

// Two to eight countries' pages side by side, one tab at a time: the field,
// then a column per country, with the groups and sub-fields of the page.
// In each numeric row the largest and the smallest value are marked, in
// words and in colour, and each value has a bar against the row's largest.
class frmCompare : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MostCountries = 8;
    static constexpr int FewestCountries = 2;
    // The role of a value's share of its row's largest (0 to 1), for its bar.
    static constexpr int ShareRole = Qt::UserRole + 20;

    struct Country
    {
        QString name;
        qint32 id = 0;
    };
    // The rows of tab `tab` (from 1) of these countries; nothing when they
    // could not be read.
    using RowsOfTab = std::function<std::optional<QList<ComparedRow>>(int tab, const QList<qint32> &ids)>;
    // The countries a typed text names: one country, or a region's.
    using CountriesNamed = std::function<QList<Country>(const QString &typed)>;

    frmCompare(QList<Country> countries, const QStringList &tabCaptions, int tab, RowsOfTab rowsOfTab,
               CountriesNamed countriesNamed, const ImageList &images, QWidget *parent = nullptr);

    const QList<Country> &countries() const { return m_countries; }
    // The countries' names, in the columns' order.
    QStringList names() const;

    TabHeaders *tabCompare;
    CopyingView<QTreeWidget> *lvwCompare;
    // The list's header: each country's column has a button that removes it
    // (two countries always stay).
    ClosableHeader *hdrCompare;
    // A country's name in any form Find accepts, or a region's; Enter adds it.
    QLineEdit *txtAdd;
    QPushButton *cmdAdd;
    // Removes the current column's country (also Delete in the list).
    QPushButton *cmdRemove;
    // Saves every tab of the comparison as a file (also Ctrl+E).
    QPushButton *cmdExport;
    // Every tab of the comparison on paper (also Ctrl+P), or shown first.
    QPushButton *cmdPrint;
    QPushButton *cmdPrintPreview;
    // The countries compared into the chart window's history.
    QPushButton *cmdHistory;

signals:
    void exportRequested();
    void printRequested();
    void printPreviewRequested();
    // The countries compared are wanted in the chart window's history.
    void historyRequested();
    // A row's whole value, asked for by a double-click or Enter: the
    // caption names the field (and the country), the text is whole.
    void wholeValueRequested(const QString &caption, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The builders of the window: the list with its header, the row that
    // adds a country, the buttons below, the list's keys, the tab keys.
    void setUpList();
    QHBoxLayout *setUpAdding();
    QHBoxLayout *createButtons();
    void setUpListKeys();
    void createTabKeys();
    void showTab(int tab);
    void showCurrentTab();
    void stepTab(int step);
    void askWholeValue(QTreeWidgetItem *item, int column);
    void copySelection() const;
    void addTyped();
    void removeColumn(int column);
    void moveColumn(int column, int by);
    void say(const QString &text);

    QList<Country> m_countries;
    RowsOfTab m_rowsOfTab;
    CountriesNamed m_countriesNamed;
    const ImageList &m_images;
    QLabel *lblSaid;
    FirstShowCentring m_centring;
};
