#pragma once

#include "core/data/readers/YearReader.h"
#include "core/query/FieldRanking.h"
#include "toolkit/ScreenCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BubbleChart;
class BubbleTableModel;
class HistoryChart;
class clsFieldEl;

// What the chart window reads, through the core's readers.
struct ChartSource
{
    // The facts that can be plotted, in the template's order.
    QList<std::shared_ptr<clsFieldEl>> fields;
    QSet<QString> currencyFields; // written with a dollar sign
    std::function<FieldRanking(const clsFieldEl &field)> ranking;
    QHash<qint32, QString> regions; // empty for data without regions
    QStringList regionOrder;
    // A country's values of a column over the years, oldest first.
    std::function<QList<YearValue>(qint32 id, const QString &column)> years;
    // The columns given for several years, read when the history is first shown.
    std::function<QStringList()> yearColumns;
    // Every country of the list by name, to add to a history.
    QList<QPair<qint32, QString>> countries;
    // The data's source line ("The World Factbook, 2025 edition").
    QString source;
};

// Charts of the facts: a bubble chart of any two facts across the world,
// and the history of one fact for a few countries. It stays open beside the
// main window and follows its selection; a click on a bubble asks for that
// country's page. Each chart has a table of the same values beside it.
class frmChart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MostAddedCountries = 4;

    explicit frmChart(ChartSource source, QWidget *parent = nullptr);

    // The main window's country, and the fact of its selected row (empty
    // for none), followed as the selection moves.
    void showCountry(qint32 id);
    void showFact(const QString &column);
    qint32 shownCountry() const { return m_country; }
    const QString &shownFact() const { return m_fact; }

    BubbleChart *bubbles() const { return picBubbles; }
    HistoryChart *history() const { return picHistory; }
    // Adds a country to the history by its name as listed; false when no
    // country has it or the history is full.
    bool addCountry(const QString &name);
    // Adds the countries of `ids` that are not shown yet, while the history
    // has room; returns how many.
    int addCountries(const QList<qint32> &ids);
    QList<qint32> historyCountries() const;
    // The field shown on each axis; -1 for none.
    void chooseFields(const QString &x, const QString &y, const QString &size);

    // The shown chart as a picture and its values as CSV, for Export.
    QString chartTitle() const;
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;
    QByteArray valuesCsv() const;
    const QString &source() const { return m_source.source; }

    QTabWidget *tabKind;
    QComboBox *cboX;
    QComboBox *cboY;
    QComboBox *cboSize;
    QCheckBox *chkLogX;
    QCheckBox *chkLogY;
    QListWidget *lstRegions;
    QTableView *tblBubbles;
    QTableWidget *tblHistory;
    QLineEdit *txtAddCountry;
    QPushButton *cmdAddCountry;
    QPushButton *cmdClearCountries;
    QPushButton *cmdExport;

signals:
    void countryChosen(qint32 id);
    void exportRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createBubblePage();
    QWidget *createHistoryPage();
    const FieldRanking *rankingOf(const clsFieldEl *field);
    const clsFieldEl *fieldAt(const QComboBox *box) const;
    const clsFieldEl *fieldNamed(const QString &name) const;
    QString numberText(double value, const clsFieldEl &field) const;
    void rebuildBubbles();
    void fillBubbleTable();
    void rebuildHistory();
    const QStringList &columnsWithYears();
    void regionToggled(QListWidgetItem *item);
    void chooseFromTable(int row);

    ChartSource m_source;
    QHash<QString, std::shared_ptr<FieldRanking>> m_rankings;
    BubbleTableModel *m_bubbleTable = nullptr;
    BubbleChart *picBubbles = nullptr;
    HistoryChart *picHistory = nullptr;
    qint32 m_country = 0;
    QString m_fact;
    QList<qint32> m_added;
    // The history is drawn when its tab is shown, and again on a change
    // while it is.
    bool m_historyStale = true;
    std::optional<QStringList> m_yearColumns;
    FirstShowCentring m_centring;
};
