#include "app/ChartActions.h"

#include "app/CountryTree.h"
#include "app/Globals.h"
#include "core/chart/ChartData.h"
#include "core/data/readers/DataEdition.h"
#include "core/errors/AppError.h"
#include "core/query/FieldRanking.h"
#include "core/template/RowField.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmChart.h"
#include "toolkit/FileExport.h"
#include "toolkit/PictureExport.h"
#include "toolkit/SettledCall.h"
#include "toolkit/TabStrip.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTreeWidget>

ChartActions::ChartActions(Window window, Globals &globals, Platform &platform)
    : QObject(&window.form), m_window(window), m_globals(globals), m_platform(platform),
      m_follow(new SettledCall([this] { showSelected(); }, this))
{
    mnuViewChart = new QAction(tr("C&hart..."), this);
    mnuViewChart->setObjectName(QStringLiteral("mnuViewChart"));
    mnuViewChart->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(mnuViewChart, &QAction::triggered, this, &ChartActions::openChart);
    // Every way of selecting a country passes through the tree's selection.
    connect(m_window.tree.selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChartActions::follow);
    connect(&m_window.list, &QTreeWidget::currentItemChanged, this, &ChartActions::follow);
}

frmChart *ChartActions::chartWindow() const
{
    return m_chart.data();
}

void ChartActions::openChart()
{
    if (m_chart) {
        m_chart->raise();
        m_chart->activateWindow();
        return;
    }
    m_globals.trap(QStringLiteral("mnuViewChart_Click"), [this] {
        const QString path = m_globals.DatabasePath();
        ChartData data = ChartData::read(path, m_window.tabs);
        ChartSource source;
        source.fields = std::move(data.fields);
        source.currencyFields = std::move(data.currencyFields);
        source.regions = std::move(data.regions);
        source.regionOrder = std::move(data.regionOrder);
        source.yearColumns = [path] { return ChartData::yearColumns(path); };
        // The countries under the names the tree gives them, in the interface's language.
        source.ranking = [path, names = m_globals.Naming().shownNames()](const clsFieldEl &field) {
            return ChartData::ranking(path, field, names);
        };
        source.years = [path](qint32 id, const QString &column) { return ChartData::years(path, id, column); };
        const CountryTree &tree = m_window.tree;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem *node = tree.topLevelItem(i);
            try {
                source.countries.append({CountryTree::idOf(*node), node->text(0)});
            } catch (const AppError &) {
                // A node without an Id cannot be charted.
            }
        }
        source.source = DataEdition::sourceLine(DataEdition::read(path));
        m_chart = new frmChart(std::move(source), &m_window.form);
        connect(m_chart, &frmChart::countryChosen, this, [this](qint32 id) { m_window.tree.select(id); });
        connect(m_chart, &frmChart::exportRequested, this, &ChartActions::exportChart);
        showSelected();
        m_chart->show();
    });
}

void ChartActions::addToHistory(const QList<qint32> &ids)
{
    openChart();
    if (!m_chart)
        return;
    // The chart shows the selection of now before it adds beside it.
    m_follow->settle();
    m_chart->addCountries(ids);
    m_chart->tabKind->setCurrentIndex(1);
    m_chart->raise();
    m_chart->activateWindow();
}

void ChartActions::follow()
{
    // The click's page is built and painted first; the chart redraws after
    // it, once for a run of arrow keys through the tree or the page.
    if (m_chart)
        m_follow->request();
}

void ChartActions::showSelected()
{
    followCountry();
    followRow();
}

void ChartActions::followCountry()
{
    if (!m_chart)
        return;
    // A reloaded list selects nothing: the chart keeps its country; so does a
    // node without an Id.
    try {
        if (const std::optional<qint32> id = m_window.tree.selectedId())
            m_chart->showCountry(*id);
    } catch (const AppError &) {
    }
}

void ChartActions::followRow()
{
    if (!m_chart)
        return;
    const int tab = m_window.tabStrip.selectedIndex();
    QTreeWidgetItem *row = m_window.list.currentItem();
    // The picture tab shows no rows; a page without a current row keeps the fact.
    if (!row || tab < 1 || tab > m_window.tabs.Count())
        return;
    const auto field = fieldOfRow(*m_window.tabs.Item(tab)->Fields(), m_window.list.indexOfTopLevelItem(row));
    if (field)
        m_chart->showFact(field->Name);
}

void ChartActions::exportChart()
{
    if (!m_chart)
        return;
    // The picture is of the country and the fact selected now.
    m_follow->settle();
    frmChart *chart = m_chart;
    const QString title = chart->chartTitle();
    const QSize size = chart->pictureSize();
    const PictureExport::Caption caption{title, chart->source()};
    const auto paint = [chart](QPainter &painter, const QSize &at) { chart->paintPicture(painter, at); };
    FileExport(chart, m_platform)
            .save(tr("Export Chart"), FileExport::fileNameOf(title),
                  {FileExport::Png, FileExport::Svg, FileExport::Csv}, [&](int format) {
                      switch (format) {
                      case 0:
                          return PictureExport::png(size, paint, caption);
                      case 1:
                          return PictureExport::svg(size, paint, caption);
                      default:
                          return chart->valuesCsv();
                      }
                  });
}
