#include "dialogs/frmChart.h"

#include "core/chart/AxisScale.h"
#include "core/chart/BubblePoints.h"
#include "core/numbers/FigureWords.h"
#include "core/data/readers/RegionReader.h"
#include "core/export/CsvWriter.h"
#include "core/template/clsFieldEl.h"
#include "dialogs/BubbleTableModel.h"
#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/ShownText.h"
#include "toolkit/chart/BubbleChart.h"
#include "toolkit/chart/ChartPalette.h"
#include "toolkit/chart/HistoryChart.h"

#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The first plotted fields a newcomer sees: is a longer life bought with a
// larger income? Each name is tried in turn; the data may lack any.
const QStringList DefaultX{QStringLiteral("GDP per capita (PPP)"), QStringLiteral("Real GDP per capita")};
const QStringList DefaultY{QStringLiteral("Life exp., both"), QStringLiteral("Life expectancy at birth")};
const QStringList DefaultSize{QStringLiteral("Population")};

int indexOfAny(const QComboBox *box, const QStringList &names)
{
    for (const QString &name : names)
        if (const int index = box->findText(name); index >= 0)
            return index;
    return -1;
}

QIcon regionIcon(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 12, 12));
    return QIcon(pixmap);
}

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

QTableWidgetItem *numberItem(double value, const QString &text)
{
    return new NumberItem(value, text);
}

} // namespace

frmChart::frmChart(ChartSource source, QWidget *parent) : QWidget(parent, Qt::Window), m_source(std::move(source))
{
    setObjectName(QStringLiteral("frmChart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Chart"));

    tabKind = new QTabWidget(this);
    tabKind->setObjectName(QStringLiteral("tabKind"));
    tabKind->addTab(createBubblePage(), tr("&Bubbles"));
    tabKind->addTab(createHistoryPage(), tr("&History"));
    connect(tabKind, &QTabWidget::currentChanged, this, [this] {
        if (m_historyStale)
            rebuildHistory();
        setWindowTitle(ShownText::bounded(chartTitle()));
    });

    cmdExport = createExportButton(this, &frmChart::exportRequested);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabKind);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    layout->addLayout(buttons);
    closeOnEscape(*this);

    // The defaults, then every later change redraws.
    const int x = indexOfAny(cboX, DefaultX);
    const int y = indexOfAny(cboY, DefaultY);
    const int size = indexOfAny(cboSize, DefaultSize);
    cboX->setCurrentIndex(x >= 0 ? x : 0);
    cboY->setCurrentIndex(y >= 0 ? y : std::min(1, cboY->count() - 1));
    cboSize->setCurrentIndex(size >= 0 ? size : 0);
    for (QComboBox *box : {cboX, cboY, cboSize})
        connect(box, &QComboBox::currentIndexChanged, this, &frmChart::rebuildBubbles);
    for (QCheckBox *box : {chkLogX, chkLogY})
        connect(box, &QCheckBox::toggled, this, &frmChart::rebuildBubbles);
    rebuildBubbles();
    rebuildHistory();
    setWindowTitle(ShownText::bounded(chartTitle()));
    resize(1100, 700);
}

QWidget *frmChart::createBubblePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pagBubbles"));
    cboX = new QComboBox(page);
    cboX->setObjectName(QStringLiteral("cboX"));
    cboY = new QComboBox(page);
    cboY->setObjectName(QStringLiteral("cboY"));
    cboSize = new QComboBox(page);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->addItem(tr("(all alike)"));
    // Measuring every fact's name for the boxes' widths would cost more than
    // drawing the chart: the layout gives them their room.
    for (QComboBox *box : {cboX, cboY, cboSize}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(14);
    }
    for (const auto &field : m_source.fields) {
        cboX->addItem(field->Name);
        cboY->addItem(field->Name);
        cboSize->addItem(field->Name);
    }
    chkLogX = new QCheckBox(tr("&Logarithmic"), page);
    chkLogX->setObjectName(QStringLiteral("chkLogX"));
    chkLogY = new QCheckBox(tr("L&ogarithmic"), page);
    chkLogY->setObjectName(QStringLiteral("chkLogY"));
    auto *controls = new QGridLayout;
    auto *lblX = new QLabel(tr("&Across:"), page);
    lblX->setBuddy(cboX);
    auto *lblY = new QLabel(tr("&Up:"), page);
    lblY->setBuddy(cboY);
    auto *lblSize = new QLabel(tr("&Size:"), page);
    lblSize->setBuddy(cboSize);
    controls->addWidget(lblX, 0, 0);
    controls->addWidget(cboX, 0, 1);
    controls->addWidget(chkLogX, 0, 2);
    controls->addWidget(lblY, 0, 3);
    controls->addWidget(cboY, 0, 4);
    controls->addWidget(chkLogY, 0, 5);
    controls->addWidget(lblSize, 0, 6);
    controls->addWidget(cboSize, 0, 7);
    controls->setColumnStretch(1, 1);
    controls->setColumnStretch(4, 1);
    controls->setColumnStretch(7, 1);

    picBubbles = new BubbleChart(page);
    connect(picBubbles, &BubbleChart::countryChosen, this, &frmChart::countryChosen);

    lstRegions = new QListWidget(page);
    lstRegions->setObjectName(QStringLiteral("lstRegions"));
    lstRegions->setAccessibleName(tr("Regions"));
    for (qsizetype i = 0; i < m_source.regionOrder.size(); ++i) {
        // Shown in the reader's language; the data's name switches it.
        const QString shown = RegionReader::shownName(m_source.regionOrder[i]);
        auto *item = new QListWidgetItem(regionIcon(ChartPalette::colour(int(i), palette())), shown, lstRegions);
        item->setData(Qt::UserRole, m_source.regionOrder[i]);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(shown);
    }
    // A long name ends in an ellipsis rather than under a scroll bar.
    lstRegions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRegions->setTextElideMode(Qt::ElideRight);
    lstRegions->setVisible(!m_source.regionOrder.isEmpty());
    connect(lstRegions, &QListWidget::itemChanged, this, &frmChart::regionToggled);

    tblBubbles = new QTableView(page);
    tblBubbles->setObjectName(QStringLiteral("tblBubbles"));
    m_bubbleTable = new BubbleTableModel(tblBubbles);
    tblBubbles->setModel(m_bubbleTable);
    // Figures keep their own order in a right-to-left table: "$3.7 trillion".
    tblBubbles->setItemDelegate(new ReadingOrderDelegate(tblBubbles));
    tblBubbles->setAccessibleName(tr("Values of the bubble chart"));
    tblBubbles->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblBubbles->setSelectionMode(QAbstractItemView::SingleSelection);
    tblBubbles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblBubbles->verticalHeader()->hide();
    tblBubbles->setWordWrap(false);
    tblBubbles->horizontalHeader()->setStretchLastSection(true);
    connect(tblBubbles, &QTableView::activated, this,
            [this](const QModelIndex &index) { chooseFromTable(index.row()); });

    auto *side = new QSplitter(Qt::Vertical, page);
    side->addWidget(lstRegions);
    side->addWidget(tblBubbles);
    side->setStretchFactor(1, 1);
    auto *split = new QSplitter(Qt::Horizontal, page);
    split->setObjectName(QStringLiteral("splBubbles"));
    split->addWidget(picBubbles);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    return page;
}

QWidget *frmChart::createHistoryPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pagHistory"));
    // The chart names its fact and says why it has no line: a heading that
    // changed with the fact would lay the tabs out again and paint the chart
    // twice for each row the main window moves to.
    picHistory = new HistoryChart(page);
    tblHistory = new QTableWidget(page);
    tblHistory->setObjectName(QStringLiteral("tblHistory"));
    tblHistory->setItemDelegate(new ReadingOrderDelegate(tblHistory));
    tblHistory->setAccessibleName(tr("Values over the years"));
    tblHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHistory->verticalHeader()->hide();

    txtAddCountry = new QLineEdit(page);
    txtAddCountry->setObjectName(QStringLiteral("txtAddCountry"));
    txtAddCountry->setAccessibleName(tr("Country to add"));
    QStringList names;
    for (const auto &[id, name] : m_source.countries)
        names << name;
    auto *completer = new QCompleter(names, txtAddCountry);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    txtAddCountry->setCompleter(completer);
    cmdAddCountry = new QPushButton(tr("A&dd"), page);
    cmdAddCountry->setObjectName(QStringLiteral("cmdAddCountry"));
    cmdClearCountries = new QPushButton(tr("&Remove Added"), page);
    cmdClearCountries->setObjectName(QStringLiteral("cmdClearCountries"));
    const auto add = [this] {
        if (addCountry(txtAddCountry->text()))
            txtAddCountry->clear();
    };
    connect(cmdAddCountry, &QPushButton::clicked, this, add);
    connect(txtAddCountry, &QLineEdit::returnPressed, this, add);
    connect(cmdClearCountries, &QPushButton::clicked, this, [this] {
        m_added.clear();
        rebuildHistory();
    });
    auto *lblAdd = new QLabel(tr("Add a &country:"), page);
    lblAdd->setBuddy(txtAddCountry);
    auto *adding = new QHBoxLayout;
    adding->addWidget(lblAdd);
    adding->addWidget(txtAddCountry, 1);
    adding->addWidget(cmdAddCountry);
    adding->addWidget(cmdClearCountries);

    auto *split = new QSplitter(Qt::Horizontal, page);
    split->addWidget(picHistory);
    split->addWidget(tblHistory);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(split, 1);
    layout->addLayout(adding);
    return page;
}

void frmChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_centring.centre(*this, *event);
}

const clsFieldEl *frmChart::fieldAt(const QComboBox *box) const
{
    // The size box starts with "all alike".
    const int index = box->currentIndex() - (box == cboSize ? 1 : 0);
    return index >= 0 && index < m_source.fields.size() ? m_source.fields[index].get() : nullptr;
}

const clsFieldEl *frmChart::fieldNamed(const QString &name) const
{
    for (const auto &field : m_source.fields)
        if (field->Name.compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

const FieldRanking *frmChart::rankingOf(const clsFieldEl *field)
{
    if (!field || !m_source.ranking)
        return nullptr;
    auto &kept = m_rankings[field->Name];
    if (!kept)
        kept = std::make_shared<FieldRanking>(m_source.ranking(*field));
    return kept.get();
}

QString frmChart::numberText(double value, const clsFieldEl &field) const
{
    return FigureWords(field.Trailer, m_source.currencyFields.contains(field.Name)).text(value, 4, true);
}

void frmChart::chooseFields(const QString &x, const QString &y, const QString &size)
{
    const QSignalBlocker bx(cboX), by(cboY), bs(cboSize);
    cboX->setCurrentIndex(cboX->findText(x));
    cboY->setCurrentIndex(cboY->findText(y));
    const int s = size.isEmpty() ? 0 : cboSize->findText(size);
    cboSize->setCurrentIndex(s >= 0 ? s : 0);
    rebuildBubbles();
}

void frmChart::rebuildBubbles()
{
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    const clsFieldEl *size = fieldAt(cboSize);
    QList<BubblePoint> points;
    if (x && y) {
        const FieldRanking *xs = rankingOf(x);
        const FieldRanking *ys = rankingOf(y);
        const FieldRanking *sizes = rankingOf(size);
        if (xs && ys)
            points = BubblePoints::join(*xs, *ys, sizes, m_source.regions);
    }
    // A logarithmic axis is offered where every value is above zero.
    QList<double> xValues, yValues;
    for (const BubblePoint &p : points) {
        xValues << p.x;
        yValues << p.y;
    }
    const auto offer = [](QCheckBox *box, const QList<double> &values) {
        const bool possible = AxisScale::allPositive(values);
        box->setEnabled(possible);
        box->setToolTip(possible ? QString() : tr("Some values are zero or less."));
        return possible && box->isChecked() ? AxisScale::Kind::Logarithmic : AxisScale::Kind::Linear;
    };
    BubbleChart::Axis xAxis{x ? x->Name : QString(), offer(chkLogX, xValues), {}};
    BubbleChart::Axis yAxis{y ? y->Name : QString(), offer(chkLogY, yValues), {}};
    if (x)
        xAxis.text = [this, x](double v) { return numberText(v, *x); };
    if (y)
        yAxis.text = [this, y](double v) { return numberText(v, *y); };
    BubbleChart::Size sizeSpec;
    if (size) {
        sizeSpec.title = size->Name;
        sizeSpec.text = [this, size](double v) { return numberText(v, *size); };
    }
    picBubbles->setPoints(std::move(points), xAxis, yAxis, sizeSpec, m_source.regionOrder);
    picBubbles->setSelected(m_country);
    fillBubbleTable();
    if (tabKind)
        setWindowTitle(ShownText::bounded(chartTitle()));
}

void frmChart::fillBubbleTable()
{
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    const clsFieldEl *size = fieldAt(cboSize);
    QStringList headers{tr("Country"), tr("Region"), x ? x->Name : QString(), y ? y->Name : QString()};
    QList<BubbleTableModel::NumberText> texts;
    for (const clsFieldEl *field : {x, y, size})
        if (field)
            texts << [this, field](double v) { return numberText(v, *field); };
        else
            texts << BubbleTableModel::NumberText();
    if (size)
        headers << size->Name;
    const bool sorted = tblBubbles->isSortingEnabled();
    m_bubbleTable->setPoints(picBubbles->shownPoints(), headers, texts);
    if (!sorted) {
        tblBubbles->setSortingEnabled(true);
        tblBubbles->sortByColumn(0, Qt::AscendingOrder);
    } else {
        m_bubbleTable->sort(tblBubbles->horizontalHeader()->sortIndicatorSection(),
                            tblBubbles->horizontalHeader()->sortIndicatorOrder());
    }
    // Measuring every cell would cost more than the chart itself.
    tblBubbles->setColumnWidth(0, 170);
    for (int c = 1; c < m_bubbleTable->columnCount(); ++c)
        tblBubbles->setColumnWidth(c, 120);
}

void frmChart::chooseFromTable(int row)
{
    const QVariant id = m_bubbleTable->index(row, BubbleTableModel::NameColumn).data(Qt::UserRole);
    if (id.isValid())
        emit countryChosen(qint32(id.toLongLong()));
}

void frmChart::regionToggled(QListWidgetItem *)
{
    QSet<QString> hidden;
    for (int i = 0; i < lstRegions->count(); ++i)
        if (lstRegions->item(i)->checkState() != Qt::Checked)
            hidden.insert(lstRegions->item(i)->data(Qt::UserRole).toString());
    picBubbles->setHiddenRegions(hidden);
    fillBubbleTable();
}

void frmChart::showCountry(qint32 id)
{
    if (id == m_country)
        return;
    m_country = id;
    m_added.removeAll(id);
    picBubbles->setSelected(id);
    rebuildHistory();
}

void frmChart::showFact(const QString &column)
{
    if (column == m_fact)
        return;
    m_fact = column;
    rebuildHistory();
}

QList<qint32> frmChart::historyCountries() const
{
    QList<qint32> ids;
    if (m_country != 0)
        ids << m_country;
    return ids + m_added;
}

bool frmChart::addCountry(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty() || m_added.size() >= MostAddedCountries)
        return false;
    qint32 found = 0;
    for (const auto &[id, listed] : m_source.countries) {
        if (listed.compare(wanted, Qt::CaseInsensitive) == 0) {
            found = id;
            break;
        }
        if (found == 0 && listed.startsWith(wanted, Qt::CaseInsensitive))
            found = id;
    }
    if (found == 0 || found == m_country || m_added.contains(found))
        return false;
    m_added << found;
    rebuildHistory();
    return true;
}

int frmChart::addCountries(const QList<qint32> &ids)
{
    int added = 0;
    for (qint32 id : ids) {
        if (m_added.size() >= MostAddedCountries)
            break;
        if (id != 0 && id != m_country && !m_added.contains(id)) {
            m_added << id;
            ++added;
        }
    }
    if (added > 0)
        rebuildHistory();
    return added;
}

const QStringList &frmChart::columnsWithYears()
{
    if (!m_yearColumns)
        m_yearColumns = m_source.yearColumns ? m_source.yearColumns() : QStringList();
    return *m_yearColumns;
}

void frmChart::rebuildHistory()
{
    // Hidden, it waits until it is shown.
    m_historyStale = !tabKind || tabKind->currentIndex() != 1;
    if (m_historyStale)
        return;
    const clsFieldEl *field = fieldNamed(m_fact);
    QString nameOfCountry;
    QList<HistoryChart::Series> series;
    for (qint32 id : historyCountries()) {
        QString name;
        for (const auto &[listed, text] : m_source.countries)
            if (listed == id)
                name = text;
        if (id == m_country)
            nameOfCountry = name;
        QList<YearValue> values;
        if (field && m_source.years && columnsWithYears().contains(field->Name))
            values = m_source.years(id, field->Name);
        series.append({id, name, values});
    }
    QString notice;
    if (m_fact.isEmpty())
        notice = tr("Select a row of the page to see its fact over the years.");
    else if (!field)
        notice = tr("\"%1\" is not a figure; it has no history.").arg(m_fact);
    else if (!columnsWithYears().contains(m_fact, Qt::CaseInsensitive))
        notice = tr("\"%1\" is given for one year only; it has no history.").arg(m_fact);
    else
        notice = tr("%1 gives \"%2\" for no year.")
                         .arg(nameOfCountry.isEmpty() ? tr("This country") : nameOfCountry, m_fact);
    picHistory->setSeries(
            m_fact, series,
            field ? HistoryChart::NumberText([this, field](double v) { return numberText(v, *field); })
                  : HistoryChart::NumberText(),
            notice);
    cmdClearCountries->setEnabled(!m_added.isEmpty());

    // The table: one row per year, one column per country.
    QList<int> years;
    for (const auto &s : series)
        for (const YearValue &v : s.values)
            if (!years.contains(v.year))
                years << v.year;
    std::sort(years.begin(), years.end());
    tblHistory->clear();
    QStringList headers{tr("Year")};
    for (const auto &s : series)
        headers << s.name;
    tblHistory->setColumnCount(int(headers.size()));
    tblHistory->setHorizontalHeaderLabels(headers);
    tblHistory->setRowCount(int(years.size()));
    for (int row = 0; row < years.size(); ++row) {
        tblHistory->setItem(row, 0, textItem(QString::number(years[row])));
        for (qsizetype c = 0; c < series.size(); ++c)
            for (const YearValue &v : series[c].values)
                if (v.year == years[row])
                    tblHistory->setItem(row, int(c) + 1, numberItem(v.value, numberText(v.value, *field)));
    }
    tblHistory->resizeColumnsToContents();
    if (tabKind)
        setWindowTitle(ShownText::bounded(chartTitle()));
}

QString frmChart::chartTitle() const
{
    if (tabKind && tabKind->currentIndex() == 1)
        return m_fact.isEmpty() ? tr("History") : tr("History of %1").arg(m_fact);
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    if (!x || !y)
        return tr("Chart");
    return tr("%1 against %2").arg(y->Name, x->Name);
}

QSize frmChart::pictureSize() const
{
    return tabKind->currentIndex() == 1 ? picHistory->pictureSize() : picBubbles->pictureSize();
}

void frmChart::paintPicture(QPainter &painter, const QSize &size) const
{
    // The title above the chart.
    const QFontMetrics metrics(font());
    const int titleHeight = metrics.height() * 2;
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(8, 0, size.width() - 16, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, chartTitle());
    painter.setFont(font());
    painter.save();
    painter.translate(0, titleHeight);
    const QSize rest(size.width(), size.height() - titleHeight);
    if (tabKind->currentIndex() == 1)
        picHistory->paintPicture(painter, rest);
    else
        picBubbles->paintPicture(painter, rest);
    painter.restore();
}

QByteArray frmChart::valuesCsv() const
{
    CsvWriter csv;
    csv.addRecord({CsvWriter::textCell(chartTitle()), CsvWriter::textCell(m_source.source)});
    const QAbstractItemModel *table = tabKind->currentIndex() == 1 ? tblHistory->model() : m_bubbleTable;
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << CsvWriter::textCell(table->headerData(c, Qt::Horizontal).toString());
    csv.addRecord(headers);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QModelIndex cell = table->index(r, c);
            if (cell.data(Qt::UserRole).typeId() == QMetaType::Double)
                fields << QString::number(cell.data(Qt::UserRole).toDouble(), 'g', 15);
            else
                fields << CsvWriter::textCell(cell.data().toString());
        }
        csv.addRecord(fields);
    }
    return csv.bytes();
}
