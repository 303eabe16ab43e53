#include "dialogs/frmCompare.h"

#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ImageList.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/WindowAccessible.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

frmCompare::frmCompare(const QString &first, const QString &second, const QStringList &tabCaptions, int tab,
                       RowsOfTab rowsOfTab, const ImageList &images, QWidget *parent)
    : QWidget(parent, Qt::Window), tabCompare(new TabHeaders(this)),
      lvwCompare(new CopyingView<QTreeWidget>(this)), m_rowsOfTab(std::move(rowsOfTab)), m_images(images)
{
    setObjectName(QStringLiteral("frmCompare"));
    WindowAccessible::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ShownText::bounded(QStringLiteral("Compare %1 with %2").arg(first, second)));

    tabCompare->setObjectName(QStringLiteral("tabCompare"));
    tabCompare->setAccessibleName(QStringLiteral("Topics"));
    for (const QString &caption : tabCaptions)
        tabCompare->addTab(ShownText::bounded(caption));

    lvwCompare->setObjectName(QStringLiteral("lvwCompare"));
    lvwCompare->setAccessibleName(QStringLiteral("Facts side by side"));
    lvwCompare->setColumnCount(3);
    lvwCompare->setHeaderLabels({QStringLiteral("Field"), ShownText::bounded(first), ShownText::bounded(second)});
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
    m_countries = {first, second};
    // A cut value is read whole in its own window, as on the main page.
    connect(lvwCompare, &QTreeWidget::itemDoubleClicked, this, &frmCompare::askWholeValue);
    auto *whole = new QAction(QStringLiteral("Whole Value"), lvwCompare);
    whole->setObjectName(QStringLiteral("mnuCompareWholeValue"));
    whole->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    whole->setShortcutContext(Qt::WidgetShortcut);
    lvwCompare->addAction(whole);
    connect(whole, &QAction::triggered, this,
            [this] { askWholeValue(lvwCompare->currentItem(), lvwCompare->currentColumn()); });

    tabCompare->setCurrentIndex(tab - 1);
    showTab(tab);
    connect(tabCompare, &TabHeaders::currentChanged, this, [this](int index) { showTab(index + 1); });
    // The next and previous tab from anywhere in the window, with the main window's keys.
    auto *next = new QAction(QStringLiteral("Next Tab"), this);
    next->setObjectName(QStringLiteral("mnuCompareNextTab"));
    next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(next, &QAction::triggered, this, [this] { stepTab(1); });
    auto *previous = new QAction(QStringLiteral("Previous Tab"), this);
    previous->setObjectName(QStringLiteral("mnuComparePreviousTab"));
    // Shift+Tab arrives as Backtab.
    previous->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                            QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(previous, &QAction::triggered, this, [this] { stepTab(-1); });
    addAction(next);
    addAction(previous);
    closeOnEscape(*this);
    // Wide enough for every tab's caption where the screen allows (the first
    // showing keeps the window within the screen).
    resize(std::clamp(tabCompare->wholeWidth() + 12, 760, 1400), 520);
}

void frmCompare::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_centring.centre(*this, *event);
}

void frmCompare::stepTab(int step)
{
    const int count = tabCompare->count();
    if (count == 0)
        return;
    tabCompare->setCurrentIndex((tabCompare->currentIndex() + step + count) % count);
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
        // A value that its column cuts shows whole on hovering it.
        const QFontMetrics metrics = lvwCompare->fontMetrics();
        for (int column = 1; column <= 2; ++column) {
            const QString whole = ShownText::wholeText(*item, column).trimmed();
            const int room = column == 1
                    ? lvwCompare->columnWidth(1)
                    : lvwCompare->viewport()->width() - lvwCompare->columnWidth(0) - lvwCompare->columnWidth(1);
            if (whole != item->text(column).trimmed() || metrics.horizontalAdvance(whole) > room - 12)
                item->setToolTip(column, ShownText::bounded(whole));
        }
    }
}

void frmCompare::askWholeValue(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    const QString field = ShownText::wholeText(*item, 0).trimmed();
    if (column == 1 || column == 2) {
        emit wholeValueRequested(QStringLiteral("%1 - %2").arg(field, m_countries.at(column - 1)),
                                 ShownText::wholeText(*item, column).trimmed());
        return;
    }
    emit wholeValueRequested(field,
                             QStringLiteral("%1: %2\n\n%3: %4")
                                     .arg(m_countries.at(0), ShownText::wholeText(*item, 1).trimmed(),
                                          m_countries.at(1), ShownText::wholeText(*item, 2).trimmed()));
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
