#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class HistoryChart;
class QAbstractItemModel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class clsFieldEl;
struct ChartSource;

// The chart window's history page: one fact over the years for the main
// window's country and a few more added by name, with the table of the
// values beside the chart. It draws only while it is on show.
class HistoryPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MostAddedCountries = 4;

    explicit HistoryPage(std::shared_ptr<const ChartSource> source, QWidget *parent = nullptr);

    // Whether the page is the window's current one; shown, it draws what
    // changed while it was not.
    void setOnShow(bool onShow);
    // The main window's country and the fact of its selected row (empty for
    // none), followed as the selection moves.
    void showCountry(qint32 id);
    void showFact(const QString &column);
    qint32 country() const { return m_country; }
    const QString &fact() const { return m_fact; }
    // Adds a country by its name as listed; false when no country has it or
    // the history is full.
    bool addCountry(const QString &name);
    // Adds the countries of `ids` that are not shown yet, while there is
    // room; returns how many.
    int addCountries(const QList<qint32> &ids);
    // The country followed, then the added ones.
    QList<qint32> countries() const;
    // "History of Population".
    QString title() const;
    const QAbstractItemModel *table() const;

    HistoryChart *picHistory;
    QTableWidget *tblHistory;
    QLineEdit *txtAddCountry;
    QPushButton *cmdAddCountry;
    QPushButton *cmdClearCountries;

signals:
    // The history shows another fact: the window's title follows.
    void rebuilt();

private:
    void rebuild();
    // Why the followed country has no line, where it has none.
    QString notice(const clsFieldEl *field, const QString &countryName);
    const QStringList &columnsWithYears();

    std::shared_ptr<const ChartSource> m_source;
    qint32 m_country = 0;
    QString m_fact;
    QList<qint32> m_added;
    bool m_onShow = false;
    // The history is drawn when its page is shown, and again on a change
    // while it is.
    bool m_stale = true;
    std::optional<QStringList> m_yearColumns;
};
