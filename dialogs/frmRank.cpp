/*
 * Ranks countries by one field in a sortable list, optionally limited to a region and optionally
 * beside a choropleth map. The constructor builds the list over a RankModel and keeps the whole
 * ranking in m_world for region filtering. setRegions fills the region box, which stays hidden
 * until there is a region to offer. Choosing a region rebuilds the model from m_world, sorts it
 * again by the header and keeps the current country. showMap and showNoMap each take effect once:
 * they put a splitter in the list's place, holding the list beside the map or beside a notice. A
 * double-click or Enter emits countryChosen with the row's id.
 */
#include "dialogs/frmRank.h"

#include "core/data/readers/RegionReader.h"
#include "dialogs/RankModel.h"
#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/ShownText.h"
#include "toolkit/WindowAccessible.h"
#include "toolkit/map/ChoroplethView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// m_world keeps the unfiltered ranking that every later region filter starts from.
frmRank::frmRank(const QString &fieldName, FieldRanking ranking, const QVariant &currentId, QWidget *parent)
    : QWidget(parent, Qt::Window), cboRegion(new QComboBox(this)), m_fieldName(fieldName), m_world(ranking),
      m_model(new RankModel(std::move(ranking), this)), lvwRank(new CopyingView<QTreeView>(this))
{
    setObjectName(QStringLiteral("frmRank"));
    WindowAccessible::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ShownText::bounded(title()));

    lvwRank->setObjectName(QStringLiteral("lvwRank"));
    lvwRank->setItemDelegate(new ReadingOrderDelegate(lvwRank));
    lvwRank->setAccessibleName(tr("Ranking"));
    lvwRank->setRootIsDecorated(false);
    lvwRank->setUniformRowHeights(true);
    lvwRank->setAllColumnsShowFocus(true);
    lvwRank->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwRank->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRank->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwRank->setModel(m_model);
    // The rows come in rank order; the header shows it before any click.
    lvwRank->header()->setSortIndicator(RankModel::RankColumn, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the current indicator. Setting rank ascending first makes
    // that sort match the order the rows already have.
    lvwRank->setSortingEnabled(true);
    lvwRank->header()->setStretchLastSection(true);
    lvwRank->setColumnWidth(RankModel::RankColumn, 60);
    // Wide enough for the names and what is said of the unranked ("World
    // (group of countries, not ranked)"), within reason; what is still cut
    // keeps both its ends.
    lvwRank->setTextElideMode(Qt::ElideMiddle);
    lvwRank->resizeColumnToContents(RankModel::CountryColumn);
    // Contents of 300 pixels give 308; 150 is raised to 220, and 500 is cut to 380.
    lvwRank->setColumnWidth(RankModel::CountryColumn,
                            std::clamp(lvwRank->columnWidth(RankModel::CountryColumn) + 8, 220, 380));
    // The largest figures are the widest ("7,741,220 sq km", "$25.676 trillion").
    lvwRank->resizeColumnToContents(RankModel::ValueColumn);
    lvwRank->setColumnWidth(RankModel::ValueColumn,
                            std::clamp(lvwRank->columnWidth(RankModel::ValueColumn) + 8, 100, 240));

    cmdExport = createExportButton(this, &frmRank::exportRequested);
    cboRegion->setObjectName(QStringLiteral("cboRegion"));
    cboRegion->setAccessibleName(tr("Region"));
    // Item 0 carries no data, and showRegion reads index 0 as the whole world.
    cboRegion->addItem(tr("World"));
    auto *lblRegion = new QLabel(tr("Re&gion:"), this);
    lblRegion->setObjectName(QStringLiteral("lblRegion"));
    lblRegion->setBuddy(cboRegion);
    lblRegion->hide();
    cboRegion->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(lvwRank);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("layButtons"));
    buttons->setContentsMargins(4, 0, 4, 4);
    buttons->addWidget(lblRegion);
    buttons->addWidget(cboRegion);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    layout->addLayout(buttons);

    // The view's copy hook copies the selected rows as the model's lines.
    lvwRank->copy = [this] { copySelection(); };
    connect(lvwRank, &QTreeView::doubleClicked, this, &frmRank::chooseRow);
    // Enter opens the current country as a double-click does.
    auto *open = new QAction(QStringLiteral("Open Country"), lvwRank);
    open->setObjectName(QStringLiteral("mnuRankOpen"));
    open->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Enter opens a country only while the list itself has focus.
    open->setShortcutContext(Qt::WidgetShortcut);
    lvwRank->addAction(open);
    connect(open, &QAction::triggered, this, [this] { chooseRow(lvwRank->currentIndex()); });

    // A country that is not in the ranking gives a negative row, and then no row is made current.
    const int current = m_model->rowOfId(currentId);
    if (current >= 0)
        lvwRank->setCurrentIndex(m_model->index(current, RankModel::CountryColumn));
    // Connected after setup, so that building the window never triggers showRegion.
    connect(cboRegion, &QComboBox::currentIndexChanged, this, &frmRank::showRegion);
    closeOnEscape(*this);
    resize(560, 520);
}

void frmRank::setRegions(const QHash<qint32, QString> &regions)
{
    // Rebuilt on each call as region name to member ids: {5: Europe, 7: Europe} gives Europe: {5,
    // 7}.
    m_members.clear();
    for (auto it = regions.cbegin(); it != regions.cend(); ++it)
        m_members[it.value()].insert(it.key());
    // The Factbook's "World" region holds the World alone: the first entry
    // already ranks the whole world.
    QStringList names = RegionReader::names(regions);
    names.removeAll(QStringLiteral("World"));
    // The blocker keeps the removals and additions from calling showRegion.
    const QSignalBlocker quiet(cboRegion);
    // Every entry after the first "World" is replaced.
    while (cboRegion->count() > 1)
        cboRegion->removeItem(1);
    // Shown in the reader's language; each item keeps the data's name.
    for (const QString &name : names)
        cboRegion->addItem(RegionReader::shownName(name), name);
    cboRegion->setVisible(!names.isEmpty());
    if (auto *label = findChild<QLabel *>(QStringLiteral("lblRegion")))
        label->setVisible(!names.isEmpty());
}

QString frmRank::title() const
{
    // The window's own words; exports name the ranking in the data's words.
    const QString field = m_fieldName.trimmed();
    return m_region.isEmpty() ? tr("Rank by %1").arg(field)
                              : tr("Rank by %1 in %2").arg(field, RegionReader::shownName(m_region));
}

void frmRank::showRegion(int index)
{
    // Index 0 clears the region, which means the whole ranking.
    m_region = index > 0 ? cboRegion->itemData(index).toString() : QString();
    const QModelIndex current = lvwRank->currentIndex();
    // The current country's id is taken before the model changes, so it can be found again
    // afterwards.
    const QVariant currentId = current.isValid() ? m_model->country(current.row()).id : QVariant();
    // An unknown region gives an empty member set to the filter.
    FieldRanking shown = m_region.isEmpty() ? m_world : m_world.within(m_members.value(m_region));
    if (m_mapView)
        m_mapView->setRanking(shown, !m_region.isEmpty());
    m_model->setRanking(std::move(shown));
    // The list keeps the order its header shows.
    const QHeaderView *header = lvwRank->header();
    // The model comes back in rank order, so it is sorted again only when the header shows another
    // column or order.
    if (header->sortIndicatorSection() != RankModel::RankColumn
        || header->sortIndicatorOrder() != Qt::AscendingOrder)
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // A country outside the new region gives a negative row, which becomes the top row.
    const int row = std::max(0, m_model->rowOfId(currentId));
    // An empty ranking leaves no row to make current.
    if (m_model->rowCount() > 0) {
        lvwRank->setCurrentIndex(m_model->index(row, RankModel::CountryColumn));
        lvwRank->scrollTo(lvwRank->currentIndex());
    }
    setWindowTitle(ShownText::bounded(title()));
}

void frmRank::showMap(std::shared_ptr<const MapGeometry> shapes)
{
    // Without shapes the window stays a list.
    if (m_mapView || !shapes || !shapes->available())
        return;
    m_mapView = new ChoroplethView(std::move(shapes), m_model->ranking(), this);
    connect(m_mapView, &ChoroplethView::countryChosen, this, &frmRank::countryChosen);
    // The list's current country is outlined on the map.
    const auto outline = [this](const QModelIndex &current) {
        // With no current row the map's selection is 0.
        m_mapView->map()->setSelected(current.isValid() ? qint32(m_model->country(current.row()).id.toLongLong())
                                                        : 0);
    };
    // Using the map view as context ends this connection when the view is destroyed.
    connect(lvwRank->selectionModel(), &QItemSelectionModel::currentChanged, m_mapView, outline);
    outline(lvwRank->currentIndex());

    cmdExportMap = new QPushButton(tr("Export &Map..."), this);
    cmdExportMap->setObjectName(QStringLiteral("cmdExportMap"));
    connect(cmdExportMap, &QPushButton::clicked, this, &frmRank::mapExportRequested);
    if (auto *buttons = findChild<QHBoxLayout *>(QStringLiteral("layButtons")))
        buttons->insertWidget(buttons->indexOf(cmdExport), cmdExportMap);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splRank"));
    // The layout hands back the list's old item, which is ours to free.
    const std::unique_ptr<QLayoutItem> old(layout()->replaceWidget(lvwRank, splitter));
    splitter->addWidget(lvwRank);
    splitter->addWidget(m_mapView);
    // Extra width on resizing goes to the map.
    splitter->setStretchFactor(1, 1);
    // Rank 60 plus country 220 plus 160 is 440, which is raised to 460.
    splitter->setSizes({std::max(460,
                                 lvwRank->columnWidth(RankModel::RankColumn)
                                         + lvwRank->columnWidth(RankModel::CountryColumn) + 160),
                        640});
    // The window only grows, to at least 1120×560.
    resize(std::max(width(), 1120), std::max(height(), 560));
}

void frmRank::showNoMap(const QString &why)
{
    // Does nothing once a map or a notice is shown.
    if (m_mapView || lblNoMap)
        return;
    lblNoMap = new QLabel(this);
    lblNoMap->setObjectName(QStringLiteral("lblNoMap"));
    lblNoMap->setTextFormat(Qt::PlainText);
    // Plain text, so the reason is shown exactly as given.
    lblNoMap->setText(tr("The map cannot be shown.\n%1").arg(why));
    lblNoMap->setWordWrap(true);
    lblNoMap->setAlignment(Qt::AlignCenter);
    lblNoMap->setMargin(24);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splRank"));
    const std::unique_ptr<QLayoutItem> old(layout()->replaceWidget(lvwRank, splitter));
    splitter->addWidget(lvwRank);
    splitter->addWidget(lblNoMap);
    splitter->setSizes({460, 300});
    resize(std::max(width(), 800), height());
}

void frmRank::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only once shown does the view know how many rows it can show.
    if (m_centring.centre(*this, *event))
        lvwRank->scrollTo(lvwRank->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void frmRank::chooseRow(const QModelIndex &index)
{
    // Invalid indexes, such as Enter with no current row, emit nothing.
    if (index.isValid())
        emit countryChosen(m_model->country(index.row()).id);
}

void frmRank::copySelection() const
{
    copyLines(*lvwRank, [this](int row) { return m_model->line(row); });
}

const FieldRanking &frmRank::ranking() const
{
    return m_model->ranking();
}
