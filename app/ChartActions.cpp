#include "app/ChartActions.h"

#include "app/CountryList.h"
#include "app/Globals.h"
#include "app/ToolMenus.h"
#include "core/chart/ChartData.h"
#include "core/data/DataEdition.h"
#include "core/errors/AppError.h"
#include "core/errors/ErrorTrap.h"
#include "core/query/FieldRanking.h"
#include "core/template/RowField.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmChart.h"
#include "toolkit/FileExport.h"
#include "toolkit/PictureExport.h"
#include "toolkit/TabStrip.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QTreeWidget>

namespace {

const QString Module = QStringLiteral("frmMain");

} // namespace

ChartActions::ChartActions(Window window, Globals &globals, Platform &platform, ToolMenus &tools)
    : QObject(&window.form), m_window(window), m_globals(globals), m_platform(platform), m_tools(tools)
{
    mnuViewChart = tools.mnuView->addAction(tr("C&hart..."));
    mnuViewChart->setObjectName(QStringLiteral("mnuViewChart"));
    mnuViewChart->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(mnuViewChart, &QAction::triggered, this, &ChartActions::openChart);
    connect(m_window.tree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChartActions::followCountry);
    connect(&m_window.list, &QTreeWidget::currentItemChanged, this, &ChartActions::followRow);
}

frmChart *ChartActions::chartWindow() const
{
    return m_chart.data();
}

QTreeWidgetItem *ChartActions::nodeOfId(qint32 id) const
{
    QTreeWidget *tree = &m_window.tree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = tree->topLevelItem(i);
        bool ok = false;
        if (node->data(0, CountryList::TagRole).toLongLong(&ok) == id && ok)
            return node;
    }
    return nullptr;
}

void ChartActions::openChart()
{
    if (m_chart) {
        m_chart->raise();
        m_chart->activateWindow();
        return;
    }
    trapErrors(
            [this] {
                const QString path = m_globals.DatabasePath();
                ChartData data = ChartData::read(path, m_window.tabs);
                ChartSource source;
                source.fields = std::move(data.fields);
                source.currencyFields = std::move(data.currencyFields);
                source.regions = std::move(data.regions);
                source.regionOrder = std::move(data.regionOrder);
                source.columnsWithYears = std::move(data.columnsWithYears);
                source.ranking = [path](const clsFieldEl &field) { return FieldRanking::read(path, field); };
                source.years = [path](qint32 id, const QString &column) {
                    return ChartData::years(path, id, column);
                };
                QTreeWidget *tree = &m_window.tree;
                qint32 anyId = 0;
                for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *node = tree->topLevelItem(i);
                    bool ok = false;
                    const qint64 id = node->data(0, CountryList::TagRole).toLongLong(&ok);
                    if (ok) {
                        source.countries.append({qint32(id), node->text(0)});
                        anyId = anyId == 0 ? qint32(id) : anyId;
                    }
                }
                source.source = DataEdition::sourceLine(DataEdition::read(path, anyId));
                m_chart = new frmChart(std::move(source), &m_window.form);
                connect(m_chart, &frmChart::countryChosen, this, &ChartActions::choose);
                connect(m_chart, &frmChart::exportRequested, this, &ChartActions::exportChart);
                followCountry();
                followRow();
                m_chart->show();
            },
            [this](const AppError &error) {
                m_globals.ReportError(error.number(), error.description(), Module,
                                      QStringLiteral("mnuViewChart_Click"));
            });
}

void ChartActions::followCountry()
{
    if (!m_chart)
        return;
    const QList<QTreeWidgetItem *> selected = m_window.tree.selectedItems();
    // A reloaded list selects nothing: the chart keeps its country.
    if (selected.isEmpty())
        return;
    bool ok = false;
    const qint64 id = selected.first()->data(0, CountryList::TagRole).toLongLong(&ok);
    if (ok)
        m_chart->showCountry(qint32(id));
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

void ChartActions::choose(qint32 id)
{
    if (QTreeWidgetItem *node = nodeOfId(id))
        m_tools.showCountry(node);
}

void ChartActions::exportChart()
{
    if (!m_chart)
        return;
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
