#include "dialogs/frmCompare.h"

#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ImageList.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

frmCompare::frmCompare(const QString &first, const QString &second, const QStringList &tabCaptions, int tab,
                       RowsOfTab rowsOfTab, const ImageList &images, QWidget *parent)
    : QWidget(parent, Qt::Window), tabCompare(new TabHeaders(this)),
      lvwCompare(new CopyingView<QTreeWidget>(this)), m_rowsOfTab(std::move(rowsOfTab)), m_images(images)
{
    setObjectName(QStringLiteral("frmCompare"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ShownText::bounded(tr("Compare %1 with %2").arg(first, second)));

    tabCompare->setObjectName(QStringLiteral("tabCompare"));
    tabCompare->setAccessibleName(tr("Topics"));
    for (const QString &caption : tabCaptions)
        tabCompare->addTab(ShownText::bounded(caption));

    lvwCompare->setObjectName(QStringLiteral("lvwCompare"));
    lvwCompare->setAccessibleName(tr("Facts side by side"));
    lvwCompare->setColumnCount(3);
    lvwCompare->setHeaderLabels({tr("Field"), ShownText::bounded(first), ShownText::bounded(second)});
    lvwCompare->setRootIsDecorated(false);
    lvwCompare->setUniformRowHeights(true);
    lvwCompare->setIconSize(QSize(ImageList::ImageSize, ImageList::ImageSize));
    lvwCompare->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwCompare->setAllColumnsShowFocus(true);
    lvwCompare->header()->setStretchLastSection(true);
    lvwCompare->setColumnWidth(0, 220);
    lvwCompare->setColumnWidth(1, 260);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(tabCompare);
    layout->addWidget(lvwCompare);

    cmdExport = createExportButton(this, &frmCompare::exportRequested);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    layout->addLayout(buttons);

    lvwCompare->copy = [this] { copySelection(); };

    tabCompare->setCurrentIndex(tab - 1);
    showTab(tab);
    connect(tabCompare, &TabHeaders::currentChanged, this, [this](int index) { showTab(index + 1); });
    closeOnEscape(*this);
    resize(760, 520);
}

void frmCompare::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_centring.centre(*this, *event);
}

void frmCompare::showTab(int tab)
{
    lvwCompare->clear();
    const std::optional<QList<ComparedRow>> rows = m_rowsOfTab(tab);
    if (!rows)
        return;
    for (const ComparedRow &row : *rows) {
        auto *item = new QTreeWidgetItem(lvwCompare);
        ShownText::setCellText(*item, 0, row.text);
        ShownText::setCellText(*item, 1, row.first);
        ShownText::setCellText(*item, 2, row.second);
        item->setIcon(0, m_images.icon(ImageList::rowKey(row.kind)));
    }
}

void frmCompare::copySelection() const
{
    copyLines(*lvwCompare, [this](int row) {
        const QTreeWidgetItem *item = lvwCompare->topLevelItem(row);
        return ShownText::wholeText(*item, 0).trimmed() + QLatin1Char('\t')
                + ShownText::wholeText(*item, 1).trimmed() + QLatin1Char('\t')
                + ShownText::wholeText(*item, 2).trimmed();
    });
}
