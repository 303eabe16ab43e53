#pragma once

#include "dialogs/ChartSource.h"
#include "toolkit/ScreenCentre.h"

#include <QTabWidget>
#include <QWidget>

#include <memory>

class BubbleChart;
class BubblePage;
class HistoryChart;
class HistoryPage;
class QPushButton;

// Charts of the facts: a bubble chart of any two facts across the world,
// and the history of one fact for a few countries, each on a page of its
// own. It stays open beside the main window and follows its selection; a
// click on a bubble asks for that country's page. Each chart has a table of
// the same values beside it.
class frmChart : public QWidget
{
    Q_OBJECT

public:
    explicit frmChart(ChartSource source, QWidget *parent = nullptr);

    // The main window's country, and the fact of its selected row (empty
    // for none), followed as the selection moves.
    void showCountry(qint32 id);
    void showFact(const QString &column);
    qint32 shownCountry() const;
    const QString &shownFact() const;

    BubbleChart *bubbles() const;
    HistoryChart *history() const;
    // Adds a country to the history by its name as listed; false when no
    // country has it or the history is full.
    bool addCountry(const QString &name);
    // Adds the countries of `ids` that are not shown yet, while the history
    // has room; returns how many.
    int addCountries(const QList<qint32> &ids);
    QList<qint32> historyCountries() const;
    // The field shown on each axis and as the size.
    void chooseFields(const QString &x, const QString &y, const QString &size);

    // The shown chart as a picture and its values as CSV, for Export.
    QString chartTitle() const;
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;
    QByteArray valuesCsv() const;
    const QString &source() const { return m_source->source; }

    QTabWidget *tabKind;
    BubblePage *pagBubbles;
    HistoryPage *pagHistory;
    QPushButton *cmdExport;

signals:
    void countryChosen(qint32 id);
    void exportRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool historyShown() const { return tabKind->currentIndex() == 1; }
    void showTitle();

    std::shared_ptr<const ChartSource> m_source;
    FirstShowCentring m_centring;
};
