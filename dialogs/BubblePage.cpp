/*
 * Builds the chart window's bubble page: a row of three field boxes and two logarithmic switches
 * above a splitter holding the chart, the region list and the value table. The constructor creates
 * the controls, then the charts, then chooseDefaults, which picks starting fields before wiring
 * signals and draws once. rebuild reads the chosen fields and fetches each field's ranking,
 * caching it by name. It joins the rankings into points, gives them to the chart, then fillTable
 * copies the chart's shown points into the table model. Region toggles only hide points in the
 * chart and refill the table. Choices made in the chart or the table leave through countryChosen.
 */
#include "dialogs/BubblePage.h"

#include "core/chart/AxisScale.h"
#include "core/chart/BubblePoints.h"
#include "core/data/readers/RegionReader.h"
#include "core/template/clsFieldEl.h"
#include "dialogs/BubbleTableModel.h"
#include "dialogs/ChartSource.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/chart/BubbleChart.h"
#include "toolkit/chart/ChartPalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The first plotted fields a newcomer sees: is a longer life bought with a
// larger income? Each name is tried in turn; the data may lack any.
// The imports name their columns as the Factbook names its fields.
const QStringList DefaultX{QStringLiteral("GDP per capita (PPP)"), QStringLiteral("Real GDP per capita"),
                           QStringLiteral("GDP - per capita (PPP)")};
const QStringList DefaultY{QStringLiteral("Life exp., both"), QStringLiteral("Life expectancy at birth"),
                           QStringLiteral("Life expectancy at birth: total population")};
// Matched against cboSize, whose first entry is "(all alike)", so a found index already includes
// that offset.
const QStringList DefaultSize{QStringLiteral("Population"), QStringLiteral("Population: total")};

// Returns the first name, in list order, that the box holds exactly and with matching case; -1
// when none is present or the list is empty.
int indexOfAny(const QComboBox *box, const QStringList &names)
{
    for (const QString &name : names)
        if (const int index = box->findText(name); index >= 0)
            return index;
    return -1;
}

QIcon regionIcon(const QColor &colour)
{
    // A 12-pixel antialiased disc inset by one pixel inside a transparent 14-pixel square, so the
    // disc's edge is not clipped.
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 12, 12));
    return QIcon(pixmap);
}

} // namespace

BubblePage::BubblePage(std::shared_ptr<const ChartSource> source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("pagBubbles"));
    // The controls must exist before chooseDefaults, and the chart and table must exist before
    // rebuild; this order provides both.
    QGridLayout *controls = createControls();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(createCharts(), 1);
    chooseDefaults();
}

QGridLayout *BubblePage::createControls()
{
    cboX = new QComboBox(this);
    cboX->setObjectName(QStringLiteral("cboX"));
    cboY = new QComboBox(this);
    cboY->setObjectName(QStringLiteral("cboY"));
    cboSize = new QComboBox(this);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    // This entry puts the size box's indexes one above the field indexes, and fieldAt subtracts
    // that one.
    cboSize->addItem(tr("(all alike)"));
    // Measuring every fact's name for the boxes' widths would cost more than
    // drawing the chart: the layout gives them their room.
    for (QComboBox *box : {cboX, cboY, cboSize}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(14);
    }
    // All three boxes list the fields in the source's order, which fieldAt relies on to turn an
    // index into a field.
    for (const auto &field : m_source->fields) {
        cboX->addItem(field->Name);
        cboY->addItem(field->Name);
        cboSize->addItem(field->Name);
    }
    chkLogX = new QCheckBox(tr("&Logarithmic"), this);
    chkLogX->setObjectName(QStringLiteral("chkLogX"));
    // The two switches use different access keys, L and O, so that the shortcuts do not clash.
    chkLogY = new QCheckBox(tr("L&ogarithmic"), this);
    chkLogY->setObjectName(QStringLiteral("chkLogY"));
    // The grid has no parent here; it is owned once the constructor adds it to the page's layout.
    auto *controls = new QGridLayout;
    auto *lblX = new QLabel(tr("&Across:"), this);
    lblX->setBuddy(cboX);
    auto *lblY = new QLabel(tr("&Up:"), this);
    lblY->setBuddy(cboY);
    auto *lblSize = new QLabel(tr("&Size:"), this);
    lblSize->setBuddy(cboSize);
    controls->addWidget(lblX, 0, 0);
    controls->addWidget(cboX, 0, 1);
    controls->addWidget(chkLogX, 0, 2);
    controls->addWidget(lblY, 0, 3);
    controls->addWidget(cboY, 0, 4);
    controls->addWidget(chkLogY, 0, 5);
    controls->addWidget(lblSize, 0, 6);
    controls->addWidget(cboSize, 0, 7);
    // Only the combo box columns take spare width; labels and switches keep their natural size.
    controls->setColumnStretch(1, 1);
    controls->setColumnStretch(4, 1);
    controls->setColumnStretch(7, 1);
    return controls;
}

QSplitter *BubblePage::createCharts()
{
    picBubbles = new BubbleChart(this);
    // Forwarded signal to signal: a click on a bubble reaches this page's countryChosen unchanged.
    connect(picBubbles, &BubbleChart::countryChosen, this, &BubblePage::countryChosen);

    lstRegions = new QListWidget(this);
    lstRegions->setObjectName(QStringLiteral("lstRegions"));
    lstRegions->setAccessibleName(tr("Regions"));
    const QStringList &regions = m_source->regionOrder;
    for (qsizetype i = 0; i < regions.size(); ++i) {
        // Shown in the reader's language; the data's name switches it.
        const QString shown = RegionReader::shownName(regions[i]);
        // The icon's colour comes from the region's position in regionOrder, the same list rebuild
        // hands to the chart.
        auto *item = new QListWidgetItem(regionIcon(ChartPalette::colour(int(i), palette())), shown, lstRegions);
        // The data's own region name is kept for regionToggled; the translated name is only shown.
        item->setData(Qt::UserRole, regions[i]);
        // The flags leave out ItemIsEditable, so a region's name cannot be edited in place.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(shown);
    }
    // A long name ends in an ellipsis rather than under a scroll bar.
    lstRegions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRegions->setTextElideMode(Qt::ElideRight);
    lstRegions->setVisible(!regions.isEmpty());
    // Connected only after every item was checked, so filling the list fires no toggles.
    connect(lstRegions, &QListWidget::itemChanged, this, &BubblePage::regionToggled);

    tblBubbles = new QTableView(this);
    tblBubbles->setObjectName(QStringLiteral("tblBubbles"));
    // The model is parented to the view and destroyed with it.
    m_table = new BubbleTableModel(tblBubbles);
    tblBubbles->setModel(m_table);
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

    auto *side = new QSplitter(Qt::Vertical, this);
    side->addWidget(lstRegions);
    side->addWidget(tblBubbles);
    // The table takes the side's spare height; the chart gets three parts of the width to the
    // side's one.
    side->setStretchFactor(1, 1);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splBubbles"));
    split->addWidget(picBubbles);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    return split;
}

// Setting the indexes before connecting the signals avoids one redraw per box; the single rebuild
// at the end draws once.
void BubblePage::chooseDefaults()
{
    // The defaults, then every later change redraws.
    const int x = indexOfAny(cboX, DefaultX);
    const int y = indexOfAny(cboY, DefaultY);
    const int size = indexOfAny(cboSize, DefaultSize);
    cboX->setCurrentIndex(x >= 0 ? x : 0);
    // With no default found, the second field is used, or index 0 when there is only one. An empty
    // box gives min(1, -1) = -1, which clears the box, and fieldAt then yields null.
    cboY->setCurrentIndex(y >= 0 ? y : std::min(1, cboY->count() - 1));
    cboSize->setCurrentIndex(size >= 0 ? size : 0);
    for (QComboBox *box : {cboX, cboY, cboSize})
        connect(box, &QComboBox::currentIndexChanged, this, &BubblePage::rebuild);
    for (QCheckBox *box : {chkLogX, chkLogY})
        connect(box, &QCheckBox::toggled, this, &BubblePage::rebuild);
    rebuild();
}

const clsFieldEl *BubblePage::fieldAt(const QComboBox *box) const
{
    // The size box starts with "all alike".
    const int index = box->currentIndex() - (box == cboSize ? 1 : 0);
    // The bounds check also covers -1 from a box with nothing chosen.
    return index >= 0 && index < m_source->fields.size() ? m_source->fields[index].get() : nullptr;
}

// Null when no field is chosen or the source offers no ranking function. Otherwise each field name
// is ranked at most once and reused on every redraw. Fields sharing a name share one ranking.
const FieldRanking *BubblePage::rankingOf(const clsFieldEl *field)
{
    if (!field || !m_source->ranking)
        return nullptr;
    auto &kept = m_rankings[field->Name];
    // Held through shared_ptr, so the returned pointer stays valid when the hash reallocates on
    // later inserts.
    if (!kept)
        kept = std::make_shared<FieldRanking>(m_source->ranking(*field));
    return kept.get();
}

void BubblePage::setCountry(qint32 id)
{
    picBubbles->setSelected(id);
}

void BubblePage::chooseFields(const QString &x, const QString &y, const QString &size)
{
    // The blockers stop each index change from redrawing; the explicit rebuild draws once.
    const QSignalBlocker bx(cboX), by(cboY), bs(cboSize);
    // A name not in the box gives index -1, which leaves that axis without a field and the chart
    // empty.
    cboX->setCurrentIndex(cboX->findText(x));
    cboY->setCurrentIndex(cboY->findText(y));
    const int s = size.isEmpty() ? 0 : cboSize->findText(size);
    // An empty or unknown size name falls back to "(all alike)".
    cboSize->setCurrentIndex(s >= 0 ? s : 0);
    rebuild();
}

void BubblePage::rebuild()
{
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    const clsFieldEl *size = fieldAt(cboSize);
    QList<BubblePoint> points;
    // Points exist only when both axes have a field and a ranking; a missing size ranking is
    // passed as null.
    if (x && y) {
        const FieldRanking *xs = rankingOf(x);
        const FieldRanking *ys = rankingOf(y);
        const FieldRanking *sizes = rankingOf(size);
        if (xs && ys)
            points = BubblePoints::join(*xs, *ys, sizes, m_source->regions);
    }
    // A logarithmic axis is offered where every value is above zero.
    QList<double> xValues, yValues;
    for (const BubblePoint &p : points) {
        xValues << p.x;
        yValues << p.y;
    }
    // A switch is disabled while any value is zero or below, but its checked state is kept. A
    // later choice of positive values turns the logarithmic scale back on.
    const auto offer = [](QCheckBox *box, const QList<double> &values) {
        const bool possible = AxisScale::allPositive(values);
        box->setEnabled(possible);
        box->setToolTip(possible ? QString() : tr("Some values are zero or less."));
        return possible && box->isChecked() ? AxisScale::Kind::Logarithmic : AxisScale::Kind::Linear;
    };
    const ChartSource &source = *m_source;
    const auto text = [&source](const clsFieldEl *field) {
        return [&source, field](double v) { return source.numberText(v, *field); };
    };
    // The axis' number formatter starts empty and is set only when its field exists.
    BubbleChart::Axis xAxis{x ? x->Name : QString(), offer(chkLogX, xValues), {}};
    BubbleChart::Axis yAxis{y ? y->Name : QString(), offer(chkLogY, yValues), {}};
    if (x)
        xAxis.text = text(x);
    if (y)
        yAxis.text = text(y);
    BubbleChart::Size sizeSpec;
    if (size) {
        sizeSpec.title = size->Name;
        sizeSpec.text = text(size);
    }
    // The region order goes with the points so the chart's colours follow the same positions as
    // the list's icons.
    picBubbles->setPoints(std::move(points), xAxis, yAxis, sizeSpec, m_source->regionOrder);
    // The table must follow setPoints, because it copies the chart's shown points rather than the
    // full set.
    fillTable();
    emit rebuilt();
}

void BubblePage::fillTable()
{
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    const clsFieldEl *size = fieldAt(cboSize);
    // The headers are country, region, across and up, plus size only when one is chosen. texts
    // always holds three slots, with an empty function where no size is shown.
    QStringList headers{tr("Country"), tr("Region"), x ? x->Name : QString(), y ? y->Name : QString()};
    QList<BubbleTableModel::NumberText> texts;
    const ChartSource &source = *m_source;
    for (const clsFieldEl *field : {x, y, size})
        if (field)
            texts << [&source, field](double v) { return source.numberText(v, *field); };
        else
            texts << BubbleTableModel::NumberText();
    if (size)
        headers << size->Name;
    // The first fill turns sorting on and sorts by country ascending. After that, setPoints has
    // replaced the rows, so the header's current column and order are applied again.
    const bool sorted = tblBubbles->isSortingEnabled();
    m_table->setPoints(picBubbles->shownPoints(), headers, texts);
    if (!sorted) {
        tblBubbles->setSortingEnabled(true);
        tblBubbles->sortByColumn(0, Qt::AscendingOrder);
    } else {
        m_table->sort(tblBubbles->horizontalHeader()->sortIndicatorSection(),
                      tblBubbles->horizontalHeader()->sortIndicatorOrder());
    }
    // Measuring every cell would cost more than the chart itself.
    tblBubbles->setColumnWidth(0, 170);
    for (int c = 1; c < m_table->columnCount(); ++c)
        tblBubbles->setColumnWidth(c, 120);
}

void BubblePage::chooseFromTable(int row)
{
    // The Id is read from the model's own row, which after sorting is the row the view shows; a
    // row out of range gives an invalid value and nothing is emitted.
    const QVariant id = m_table->index(row, BubbleTableModel::NameColumn).data(Qt::UserRole);
    if (id.isValid())
        emit countryChosen(qint32(id.toLongLong()));
}

void BubblePage::regionToggled(QListWidgetItem *)
{
    // The hidden set is rebuilt from every item, not just the one changed, so it always matches
    // all the checkboxes.
    QSet<QString> hidden;
    for (int i = 0; i < lstRegions->count(); ++i)
        if (lstRegions->item(i)->checkState() != Qt::Checked)
            hidden.insert(lstRegions->item(i)->data(Qt::UserRole).toString());
    picBubbles->setHiddenRegions(hidden);
    // The fields are unchanged, so no rebuild is needed and rebuilt is not emitted; only the
    // table, which lists the shown points, is refilled.
    fillTable();
}

QString BubblePage::title() const
{
    const clsFieldEl *x = fieldAt(cboX);
    const clsFieldEl *y = fieldAt(cboY);
    if (!x || !y)
        return tr("Chart");
    // The up field is named first: up "Life exp." against across "GDP" gives "Life exp. against
    // GDP".
    return tr("%1 against %2").arg(y->Name, x->Name);
}

const QAbstractItemModel *BubblePage::table() const
{
    // Owned by tblBubbles through its parent.
    return m_table;
}
