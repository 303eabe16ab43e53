#include "dialogs/frmRank.h"

#include "app/ShownText.h"
#include "dialogs/RankModel.h"
#include "dialogs/ScreenCentre.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

frmRank::frmRank(const QString &fieldName, FieldRanking ranking, const QVariant &currentId,
                 QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(new RankModel(std::move(ranking), this)),
      lvwRank(new CopyingView<QTreeView>(this))
{
    setObjectName(QStringLiteral("frmRank"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ShownText::bounded(QStringLiteral("Rank by ") + fieldName.trimmed()));

    lvwRank->setObjectName(QStringLiteral("lvwRank"));
    lvwRank->setAccessibleName(QStringLiteral("Ranking"));
    lvwRank->setRootIsDecorated(false);
    lvwRank->setUniformRowHeights(true);
    lvwRank->setAllColumnsShowFocus(true);
    lvwRank->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwRank->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRank->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwRank->setModel(m_model);
    // The rows come in rank order; the header shows it before any click.
    lvwRank->header()->setSortIndicator(RankModel::RankColumn, Qt::AscendingOrder);
    lvwRank->setSortingEnabled(true);
    lvwRank->header()->setStretchLastSection(true);
    lvwRank->setColumnWidth(RankModel::RankColumn, 60);
    lvwRank->setColumnWidth(RankModel::CountryColumn, 220);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvwRank);

    lvwRank->copy = [this] { copySelection(); };
    connect(lvwRank, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit countryChosen(m_model->country(index.row()).id);
    });

    const int current = m_model->rowOfId(currentId);
    if (current >= 0)
        lvwRank->setCurrentIndex(m_model->index(current, RankModel::CountryColumn));
    resize(560, 520);
}

void frmRank::setMapView(QWidget *view)
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splRank"));
    // The layout hands back the list's old item, which is ours to free.
    const std::unique_ptr<QLayoutItem> old(layout()->replaceWidget(lvwRank, splitter));
    splitter->addWidget(lvwRank);
    splitter->addWidget(view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({460, 640});
    resize(std::max(width(), 1120), std::max(height(), 560));
}

void frmRank::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    centreOnScreen(*this);
    // Only now does the view know how many rows it can show.
    lvwRank->scrollTo(lvwRank->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void frmRank::copySelection() const
{
    copyLines(*lvwRank, [this](int row) { return m_model->line(row); });
}
