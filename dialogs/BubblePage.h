#pragma once

#include <QHash>
#include <QWidget>

#include <memory>

class BubbleChart;
class BubbleTableModel;
class FieldRanking;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTableView;
class clsFieldEl;
struct ChartSource;

// The chart window's bubble page: any two facts across the world, with a
// third as the bubbles' areas, the regions to show and the table of the
// plotted values beside the chart.
class BubblePage : public QWidget
{
    Q_OBJECT

public:
    explicit BubblePage(std::shared_ptr<const ChartSource> source, QWidget *parent = nullptr);

    // The main window's country, ringed.
    void setCountry(qint32 id);
    // The field shown on each axis and as the size, by name; an empty size
    // for bubbles all alike.
    void chooseFields(const QString &x, const QString &y, const QString &size);
    // "Life expectancy against GDP per capita".
    QString title() const;
    const QAbstractItemModel *table() const;

    QComboBox *cboX;
    QComboBox *cboY;
    QComboBox *cboSize;
    QCheckBox *chkLogX;
    QCheckBox *chkLogY;
    QListWidget *lstRegions;
    QTableView *tblBubbles;
    BubbleChart *picBubbles;

signals:
    void countryChosen(qint32 id);
    // The chart shows other facts: the window's title follows.
    void rebuilt();

private:
    // The boxes that choose the facts, laid out in a row.
    QGridLayout *createControls();
    // The chart beside the regions and the table.
    QSplitter *createCharts();
    void chooseDefaults();
    const FieldRanking *rankingOf(const clsFieldEl *field);
    const clsFieldEl *fieldAt(const QComboBox *box) const;
    void rebuild();
    void fillTable();
    void regionToggled(QListWidgetItem *item);
    void chooseFromTable(int row);

    std::shared_ptr<const ChartSource> m_source;
    QHash<QString, std::shared_ptr<FieldRanking>> m_rankings;
    BubbleTableModel *m_table = nullptr;
};
