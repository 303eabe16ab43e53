/*
 * Builds the chart window: a tab widget holding a bubble page and a history page, which share one
 * read-only chart source, with an Export button below. Most public methods forward to one of the
 * two pages. Whichever tab is current decides which page supplies the title, the picture size, the
 * painting and the CSV, through historyShown(), which is true when the second tab is current. The
 * window title is refreshed whenever the tab changes or either page reports that it has rebuilt.
 */
#include "dialogs/frmChart.h"

#include "core/export/CsvWriter.h"
#include "dialogs/BubblePage.h"
#include "dialogs/HistoryPage.h"
#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ShownText.h"
#include "toolkit/chart/BubbleChart.h"
#include "toolkit/chart/HistoryChart.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmChart::frmChart(ChartSource source, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(std::make_shared<const ChartSource>(std::move(source)))
{
    setObjectName(QStringLiteral("frmChart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Chart"));

    tabKind = new QTabWidget(this);
    tabKind->setObjectName(QStringLiteral("tabKind"));
    // The pages get no parent here; addTab reparents them into the tab widget, which then owns
    // them.
    pagBubbles = new BubblePage(m_source);
    pagHistory = new HistoryPage(m_source);
    // The tab order matters: historyShown tests for index 1, so the history page must be added
    // second.
    tabKind->addTab(pagBubbles, tr("&Bubbles"));
    tabKind->addTab(pagHistory, tr("&History"));
    connect(tabKind, &QTabWidget::currentChanged, this, [this] {
        // The history page is told whether it is now the shown tab before the title is read, since
        // the title follows the current page.
        pagHistory->setOnShow(historyShown());
        showTitle();
    });
    connect(pagBubbles, &BubblePage::countryChosen, this, &frmChart::countryChosen);
    connect(pagBubbles, &BubblePage::rebuilt, this, &frmChart::showTitle);
    connect(pagHistory, &HistoryPage::rebuilt, this, &frmChart::showTitle);

    cmdExport = createExportButton(this, &frmChart::exportRequested);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabKind);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    layout->addLayout(buttons);
    closeOnEscape(*this);
    // Sets the title once before either page has reported a rebuild.
    showTitle();
    resize(1100, 700);
}

void frmChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_centring.centre(*this, *event);
}

void frmChart::showTitle()
{
    setWindowTitle(ShownText::bounded(chartTitle()));
}

BubbleChart *frmChart::bubbles() const
{
    return pagBubbles->picBubbles;
}

HistoryChart *frmChart::history() const
{
    return pagHistory->picHistory;
}

void frmChart::chooseFields(const QString &x, const QString &y, const QString &size)
{
    pagBubbles->chooseFields(x, y, size);
}

void frmChart::showCountry(qint32 id)
{
    // Skips a country that is already shown, so that a selection which reports the same country
    // again does not rebuild both pages. Only the history page is asked, so the bubble page is
    // assumed to be in step with it.
    if (id == shownCountry())
        return;
    pagBubbles->setCountry(id);
    pagHistory->showCountry(id);
}

void frmChart::showFact(const QString &column)
{
    pagHistory->showFact(column);
}

qint32 frmChart::shownCountry() const
{
    return pagHistory->country();
}

const QString &frmChart::shownFact() const
{
    return pagHistory->fact();
}

QList<qint32> frmChart::historyCountries() const
{
    return pagHistory->countries();
}

bool frmChart::addCountry(const QString &name)
{
    return pagHistory->addCountry(name);
}

int frmChart::addCountries(const QList<qint32> &ids)
{
    return pagHistory->addCountries(ids);
}

QString frmChart::chartTitle() const
{
    return historyShown() ? pagHistory->title() : pagBubbles->title();
}

QSize frmChart::pictureSize() const
{
    return historyShown() ? history()->pictureSize() : bubbles()->pictureSize();
}

void frmChart::paintPicture(QPainter &painter, const QSize &size) const
{
    // The title above the chart.
    const QFontMetrics metrics(font());
    // The title band is two text lines high; with a 16 px font it is 32 px, and the chart then
    // gets the height minus 32.
    const int titleHeight = metrics.height() * 2;
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(8, 0, size.width() - 16, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, chartTitle());
    painter.setFont(font());
    // The translation moves the chart's origin below the title band; restore undoes it, so the
    // caller's painter comes back unchanged.
    painter.save();
    painter.translate(0, titleHeight);
    const QSize rest(size.width(), size.height() - titleHeight);
    if (historyShown())
        history()->paintPicture(painter, rest);
    else
        bubbles()->paintPicture(painter, rest);
    painter.restore();
}

QByteArray frmChart::valuesCsv() const
{
    CsvWriter csv;
    // The first record holds the title and the source, then comes the table's header row, then one
    // record per table row.
    csv.addRecord({CsvWriter::textCell(chartTitle()), CsvWriter::textCell(m_source->source)});
    const QAbstractItemModel *table = historyShown() ? pagHistory->table() : pagBubbles->table();
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << CsvWriter::textCell(table->headerData(c, Qt::Horizontal).toString());
    csv.addRecord(headers);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QModelIndex cell = table->index(r, c);
            // A cell that keeps a double under UserRole is written as the number itself, with up
            // to 15 significant digits, rather than its formatted display text; any other cell
            // writes its display text through textCell.
            if (cell.data(Qt::UserRole).typeId() == QMetaType::Double)
                fields << QString::number(cell.data(Qt::UserRole).toDouble(), 'g', 15);
            else
                fields << CsvWriter::textCell(cell.data().toString());
        }
        csv.addRecord(fields);
    }
    return csv.bytes();
}
