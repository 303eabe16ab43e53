/*
 * Shows one fact over the years for a followed country plus up to MostAddedCountries added ones,
 * as a chart beside a table. Callers drive it through showCountry, showFact, setOnShow and the add
 * methods. Each change funnels into rebuild, which reads values through the shared ChartSource,
 * hands the series and a notice to the chart and refills the table. While the page is hidden,
 * rebuild only marks it stale, and setOnShow redraws it once it is shown. The list of columns with
 * several years is fetched once and kept.
 */
#include "dialogs/HistoryPage.h"

#include "core/template/clsFieldEl.h"
#include "dialogs/ChartSource.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/chart/HistoryChart.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read-only cells: selectable and enabled, but never editable.
QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A number that sorts as a number and reads as the chart writes it.
class NumberItem : public QTableWidgetItem
{
public:
    // Keeps the raw value under Qt::UserRole, so that comparison goes by number rather than by the
    // formatted text.
    NumberItem(double value, const QString &text) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// The table: one row per year, one column per country.
void fillTable(QTableWidget &table, const QList<HistoryChart::Series> &series, const ChartSource &source,
               const clsFieldEl *field)
{
    // Gathers each year that any series gives, once, then sorts them oldest first; a series with a
    // gap leaves that row's cell empty. Example: 2019 and 2021 for one country and 2020 and 2021
    // for another give three rows, and the first country's 2020 cell stays empty. Without a field
    // every series is empty, because rebuild reads values only for a field, so no row is made and
    // `*field` is never read.
    QList<int> years;
    for (const auto &s : series)
        for (const YearValue &v : s.values)
            if (!years.contains(v.year))
                years << v.year;
    std::sort(years.begin(), years.end());
    table.clear();
    QStringList headers{HistoryPage::tr("Year")};
    for (const auto &s : series)
        headers << s.name;
    table.setColumnCount(int(headers.size()));
    table.setHorizontalHeaderLabels(headers);
    table.setRowCount(int(years.size()));
    for (int row = 0; row < years.size(); ++row) {
        table.setItem(row, 0, textItem(QString::number(years[row])));
        for (qsizetype c = 0; c < series.size(); ++c)
            for (const YearValue &v : series[c].values)
                if (v.year == years[row])
                    table.setItem(row, int(c) + 1, new NumberItem(v.value, source.numberText(v.value, *field)));
    }
    table.resizeColumnsToContents();
}

} // namespace

HistoryPage::HistoryPage(std::shared_ptr<const ChartSource> source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("pagHistory"));
    // The chart names its fact and says why it has no line: a heading that
    // changed with the fact would lay the tabs out again and paint the chart
    // twice for each row the main window moves to.
    picHistory = new HistoryChart(this);
    tblHistory = new QTableWidget(this);
    tblHistory->setObjectName(QStringLiteral("tblHistory"));
    tblHistory->setItemDelegate(new ReadingOrderDelegate(tblHistory));
    tblHistory->setAccessibleName(tr("Values over the years"));
    tblHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHistory->verticalHeader()->hide();

    txtAddCountry = new QLineEdit(this);
    txtAddCountry->setObjectName(QStringLiteral("txtAddCountry"));
    txtAddCountry->setAccessibleName(tr("Country to add"));
    QStringList names;
    for (const auto &[id, name] : m_source->countries)
        names << name;
    // Suggests listed names that match anywhere in the name, in any letter case; addCountry still
    // resolves the final text itself.
    auto *completer = new QCompleter(names, txtAddCountry);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    txtAddCountry->setCompleter(completer);
    cmdAddCountry = new QPushButton(tr("A&dd"), this);
    cmdAddCountry->setObjectName(QStringLiteral("cmdAddCountry"));
    cmdClearCountries = new QPushButton(tr("&Remove Added"), this);
    cmdClearCountries->setObjectName(QStringLiteral("cmdClearCountries"));
    // Shared by the button and the Return key; the text is cleared only when the country was
    // added, so a miss stays in the box to be corrected.
    const auto add = [this] {
        if (addCountry(txtAddCountry->text()))
            txtAddCountry->clear();
    };
    connect(cmdAddCountry, &QPushButton::clicked, this, add);
    connect(txtAddCountry, &QLineEdit::returnPressed, this, add);
    // Drops every added country but keeps the followed one.
    connect(cmdClearCountries, &QPushButton::clicked, this, [this] {
        m_added.clear();
        rebuild();
    });
    auto *lblAdd = new QLabel(tr("Add a &country:"), this);
    lblAdd->setBuddy(txtAddCountry);
    auto *adding = new QHBoxLayout;
    adding->addWidget(lblAdd);
    adding->addWidget(txtAddCountry, 1);
    adding->addWidget(cmdAddCountry);
    adding->addWidget(cmdClearCountries);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(picHistory);
    split->addWidget(tblHistory);
    // The chart takes three parts of the width to the table's one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(adding);
}

void HistoryPage::setOnShow(bool onShow)
{
    m_onShow = onShow;
    // Once shown, a page that missed changes draws them now; while hidden, rebuild only sets
    // m_stale again.
    if (m_stale)
        rebuild();
}

void HistoryPage::showCountry(qint32 id)
{
    // Choosing the same country again does not redraw.
    if (id == m_country)
        return;
    m_country = id;
    // A country that was added and now becomes the followed one leaves the added list, so it gets
    // one line only.
    m_added.removeAll(id);
    rebuild();
}

void HistoryPage::showFact(const QString &column)
{
    if (column == m_fact)
        return;
    m_fact = column;
    rebuild();
}

QList<qint32> HistoryPage::countries() const
{
    // The followed country comes first, and only when one is set (0 for none), so it is series 0
    // and the table's first value column.
    QList<qint32> ids;
    if (m_country != 0)
        ids << m_country;
    return ids + m_added;
}

bool HistoryPage::addCountry(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty() || m_added.size() >= MostAddedCountries)
        return false;
    // An exact name in any case wins at once; otherwise the first listed name that begins with the
    // text is kept. Example: for "india" with "Indian Ocean" listed before "India", the prefix
    // match takes Indian Ocean, then the exact India replaces it and ends the scan. Id 0 stands
    // for no match.
    qint32 found = 0;
    for (const auto &[id, listed] : m_source->countries) {
        if (listed.compare(wanted, Qt::CaseInsensitive) == 0) {
            found = id;
            break;
        }
        if (found == 0 && listed.startsWith(wanted, Qt::CaseInsensitive))
            found = id;
    }
    // An unknown name, the followed country and a country already added are all refused.
    if (found == 0 || found == m_country || m_added.contains(found))
        return false;
    m_added << found;
    rebuild();
    return true;
}

int HistoryPage::addCountries(const QList<qint32> &ids)
{
    int added = 0;
    // Checks each id against m_added as that list grows, so an id repeated within ids counts once;
    // stops at the cap and redraws once for the whole batch.
    for (qint32 id : ids) {
        if (m_added.size() >= MostAddedCountries)
            break;
        if (id != 0 && id != m_country && !m_added.contains(id)) {
            m_added << id;
            ++added;
        }
    }
    if (added > 0)
        rebuild();
    return added;
}

const QStringList &HistoryPage::columnsWithYears()
{
    // Fetched only on first need. A missing callback caches an empty list, so every fact then
    // reads as given for one year, and the optional keeps an empty result from being fetched
    // again.
    if (!m_yearColumns)
        m_yearColumns = m_source->yearColumns ? m_source->yearColumns() : QStringList();
    return *m_yearColumns;
}

QString HistoryPage::notice(const clsFieldEl *field, const QString &countryName)
{
    // Checks run from the broadest cause down: no fact selected, a fact that is not a figure, a
    // fact given for one year, and last a country without values.
    if (m_fact.isEmpty())
        return tr("Select a row of the page to see its fact over the years.");
    if (!field)
        return tr("\"%1\" is not a figure; it has no history.").arg(m_fact);
    if (!columnsWithYears().contains(m_fact, Qt::CaseInsensitive))
        return tr("\"%1\" is given for one year only; it has no history.").arg(m_fact);
    return tr("%1 gives \"%2\" for no year.")
            .arg(countryName.isEmpty() ? tr("This country") : countryName, m_fact);
}

void HistoryPage::rebuild()
{
    // Hidden, it waits until it is shown.
    m_stale = !m_onShow;
    if (m_stale)
        return;
    const ChartSource &source = *m_source;
    const clsFieldEl *field = source.fieldNamed(m_fact);
    QString nameOfCountry;
    QList<HistoryChart::Series> series;
    for (qint32 id : countries()) {
        QString name;
        // There is no break, so the last entry with this id gives the name; an id not in the list
        // gets an empty name.
        for (const auto &[listed, text] : source.countries)
            if (listed == id)
                name = text;
        if (id == m_country)
            nameOfCountry = name;
        QList<YearValue> values;
        // Values are read only for a figure whose column has several years; otherwise the series
        // stays empty but still gets its own table column.
        if (field && source.years && columnsWithYears().contains(field->Name))
            values = source.years(id, field->Name);
        series.append({id, name, values});
    }
    // The formatter captures the ChartSource that m_source keeps alive; without a field the chart
    // gets an empty NumberText.
    picHistory->setSeries(
            m_fact, series,
            field ? HistoryChart::NumberText([&source, field](double v) { return source.numberText(v, *field); })
                  : HistoryChart::NumberText(),
            notice(field, nameOfCountry));
    cmdClearCountries->setEnabled(!m_added.isEmpty());
    fillTable(*tblHistory, series, source, field);
    // Emitted after every drawn rebuild, not only when the fact changes.
    emit rebuilt();
}

QString HistoryPage::title() const
{
    return m_fact.isEmpty() ? tr("History") : tr("History of %1").arg(m_fact);
}

const QAbstractItemModel *HistoryPage::table() const
{
    // The table's model, for callers that read the values shown.
    return tblHistory->model();
}
