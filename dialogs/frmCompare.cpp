/*
 * Shows the compared countries' pages as a tree list under a tab strip, and rebuilds every row
 * through the RowsOfTab callback whenever the tab, the set of countries or their order changes.
 * m_countries is the one list of countries, in column order: country i sits in column i+1, and
 * column 0 holds the field. Adding from the text box, removing through a header button, the Remove
 * button or Delete, and moving by dragging or by Ctrl+Shift+arrow all edit that list and then call
 * showCurrentTab. Export, printing, the history and whole values are only emitted as signals, for
 * the owner to carry out.
 */
#include "dialogs/frmCompare.h"

#include "core/export/TableExport.h"
#include "core/numbers/FigureWords.h"
#include "toolkit/ClosableHeader.h"
#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ImageList.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/WindowAccessible.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A value's bar: a thin line under its text, as long as its share of the
// row's largest. A value that its column cuts shows whole on hovering it,
// measured only then: measuring every cell of eight columns on each tab
// would cost a quarter of the tab's time.
class ShareBarDelegate : public ReadingOrderDelegate
{
public:
    using ReadingOrderDelegate::ReadingOrderDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Only a tooltip over a value column is handled here; the field column and every other
        // help event go to the base class.
        if (event->type() != QEvent::ToolTip || index.column() == 0)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString shown = index.data(Qt::DisplayRole).toString();
        const QVariant kept = index.data(ShownText::WholeTextRole);
        // The full text is the one kept under WholeTextRole when set, otherwise the displayed
        // text, with the mark stripped in both cases so that they compare alike.
        const QString whole = withoutMark(kept.isValid() ? kept.toString() : shown).trimmed();
        // A tooltip is shown when the cell shows a shortened text, or when the shown text is wider
        // than the cell less 12 px of padding; otherwise any tooltip still up from another cell is
        // hidden.
        if (whole != withoutMark(shown).trimmed()
            || option.fontMetrics.horizontalAdvance(shown.trimmed()) > option.rect.width() - 12)
            QToolTip::showText(event->globalPos(), ShownText::bounded(whole), view);
        else
            QToolTip::hideText();
        // Returning true in both cases keeps the base class from showing its own tooltip.
        return true;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant share = index.data(frmCompare::ShareRole);
        if (!share.isValid())
            return;
        const QRect cell = option.rect.adjusted(4, 0, -4, -1);
        // The bar is 4 px in from each side. For a 208 px cell, the inner width is 200, so a share
        // of 0.25 gives a 50 px bar. Shares are clamped to 0–1, and the bar is never narrower than
        // 1 px.
        const int width = std::max(1, int(cell.width() * std::clamp(share.toDouble(), 0.0, 1.0)));
        painter->fillRect(QRect(cell.left(), cell.bottom() - 2, width, 3),
                          option.palette.color(QPalette::Highlight));
    }
};

// The list, where Delete removes a country.
class CompareList : public CopyingView<QTreeWidget>
{
public:
    using CopyingView::CopyingView;

    std::function<void()> remove;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Delete is taken only when a remover has been set; every other key goes on to CopyingView
        // so that its own keys keep working.
        if (event->matches(QKeySequence::Delete) && remove) {
            remove();
            event->accept();
            return;
        }
        CopyingView::keyPressEvent(event);
    }
};

} // namespace

// m_images is kept by reference, so the ImageList passed in must outlive this window.
frmCompare::frmCompare(QList<Country> countries, const QStringList &tabCaptions, int tab, RowsOfTab rowsOfTab,
                       CountriesNamed countriesNamed, const ImageList &images, QWidget *parent)
    : QWidget(parent, Qt::Window), tabCompare(new TabHeaders(this)), lvwCompare(new CompareList(this)),
      txtAdd(new QLineEdit(this)), cmdAdd(new QPushButton(tr("&Add"), this)),
      cmdRemove(new QPushButton(tr("&Remove Country"), this)), m_countries(std::move(countries)),
      m_rowsOfTab(std::move(rowsOfTab)), m_countriesNamed(std::move(countriesNamed)), m_images(images),
      lblSaid(new QLabel(this))
{
    setObjectName(QStringLiteral("frmCompare"));
    WindowAccessible::install();
    setAttribute(Qt::WA_DeleteOnClose);

    tabCompare->setObjectName(QStringLiteral("tabCompare"));
    tabCompare->setAccessibleName(tr("Topics"));
    // Tabs are numbered from 1 for m_rowsOfTab but from 0 in TabHeaders, hence the minus one and
    // plus one below.
    for (const QString &caption : tabCaptions)
        tabCompare->addTab(ShownText::bounded(caption));
    // setUpList must run before showTab, because showTab uses hdrCompare, which only setUpList
    // creates.
    setUpList();
    QHBoxLayout *adding = setUpAdding();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addLayout(adding);
    layout->addWidget(tabCompare);
    layout->addWidget(lvwCompare);
    layout->addLayout(createButtons());
    setUpListKeys();

    // The current tab is set before currentChanged is connected, so the first tab is built once,
    // by the explicit showTab call.
    tabCompare->setCurrentIndex(tab - 1);
    showTab(tab);
    connect(tabCompare, &TabHeaders::currentChanged, this, [this](int index) { showTab(index + 1); });
    createTabKeys();
    closeOnEscape(*this);
    // Wide enough for every tab's caption and the columns where the screen
    // allows (the first showing keeps the window within the screen).
    resize(std::clamp(std::max(tabCompare->wholeWidth() + 12, 240 + 170 * int(m_countries.size())), 760, 1600),
           560);
}

void frmCompare::setUpList()
{
    lvwCompare->setObjectName(QStringLiteral("lvwCompare"));
    lvwCompare->setAccessibleName(tr("Facts side by side"));
    lvwCompare->setRootIsDecorated(false);
    lvwCompare->setUniformRowHeights(true);
    lvwCompare->setIconSize(QSize(ImageList::ImageSize, ImageList::ImageSize));
    lvwCompare->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The delegate is parented to the list, which deletes it.
    lvwCompare->setItemDelegate(new ShareBarDelegate(lvwCompare));
    // Each country's header has a button that removes it.
    hdrCompare = new ClosableHeader(*this, lvwCompare);
    hdrCompare->setObjectName(QStringLiteral("hdrCompare"));
    lvwCompare->setHeader(hdrCompare);
    connect(hdrCompare, &ClosableHeader::closeClicked, this, &frmCompare::removeColumn);
    // Horizontal scrolling moves the columns, so the header's buttons are placed again on each
    // scroll.
    connect(lvwCompare->horizontalScrollBar(), &QScrollBar::valueChanged, hdrCompare,
            &ClosableHeader::placeButtons);
    lvwCompare->header()->setStretchLastSection(true);
    // A country's column moves by dragging its header; the field's stays first.
    lvwCompare->header()->setSectionsMovable(true);
    lvwCompare->header()->setFirstSectionMovable(false);
    connect(lvwCompare->header(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        // The header's own move is undone: the columns are rebuilt in the new order.
        QHeaderView *header = lvwCompare->header();
        const QSignalBlocker quiet(header);
        // The drag is reversed with signals blocked, so the reversal does not fire sectionMoved
        // again. Visual order thus stays equal to logical order, and column numbers keep matching
        // m_countries.
        header->moveSection(to, from);
        if (from >= 1 && to >= 1)
            moveColumn(from, to - from);
    });
}

QHBoxLayout *frmCompare::setUpAdding()
{
    txtAdd->setObjectName(QStringLiteral("txtAdd"));
    txtAdd->setAccessibleName(tr("Add a country or a region"));
    txtAdd->setPlaceholderText(tr("a country, or a region such as “all of South America”"));
    auto *lblAdd = new QLabel(tr("Add &country:"), this);
    lblAdd->setBuddy(txtAdd);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    lblSaid->setObjectName(QStringLiteral("lblSaid"));
    connect(txtAdd, &QLineEdit::returnPressed, this, &frmCompare::addTyped);
    connect(cmdAdd, &QPushButton::clicked, this, &frmCompare::addTyped);
    connect(cmdRemove, &QPushButton::clicked, this,
            [this] { removeColumn(lvwCompare->currentIndex().isValid() ? lvwCompare->currentColumn() : -1); });

    // Delete in the list removes the current column's country; Ctrl+Shift+Left
    // and Right move it.
    static_cast<CompareList *>(lvwCompare)->remove = [this] { cmdRemove->click(); };
    for (const int by : {-1, 1}) {
        auto *move = new QAction(this);
        move->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | (by < 0 ? Qt::Key_Left : Qt::Key_Right)));
        // Widget context: the two move keys act only while the list has focus.
        move->setShortcutContext(Qt::WidgetShortcut);
        connect(move, &QAction::triggered, this, [this, by] {
            if (lvwCompare->currentIndex().isValid())
                moveColumn(lvwCompare->currentColumn(), by);
        });
        lvwCompare->addAction(move);
    }

    auto *adding = new QHBoxLayout;
    adding->setContentsMargins(0, 0, 0, 4);
    adding->addWidget(lblAdd);
    adding->addWidget(txtAdd, 1);
    adding->addWidget(cmdAdd);
    adding->addWidget(cmdRemove);
    return adding;
}

QHBoxLayout *frmCompare::createButtons()
{
    cmdExport = createExportButton(this, &frmCompare::exportRequested);
    cmdHistory = new QPushButton(tr("Add to &History"), this);
    cmdHistory->setObjectName(QStringLiteral("cmdHistory"));
    cmdHistory->setToolTip(tr("Shows these countries in the chart window's history of a fact"));
    connect(cmdHistory, &QPushButton::clicked, this, &frmCompare::historyRequested);
    // Printing as the main window prints a page: Ctrl+P, and a preview.
    cmdPrint = new QPushButton(tr("&Print..."), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrintPreview = new QPushButton(tr("Print Pre&view..."), this);
    cmdPrintPreview->setObjectName(QStringLiteral("cmdPrintPreview"));
    auto *print = new QAction(tr("Print"), this);
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Added to the window with the default window context, so Ctrl+P works whichever child has
    // focus.
    addAction(print);
    connect(print, &QAction::triggered, this, &frmCompare::printRequested);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCompare::printRequested);
    connect(cmdPrintPreview, &QPushButton::clicked, this, &frmCompare::printPreviewRequested);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addWidget(lblSaid, 1);
    buttons->addWidget(cmdHistory);
    buttons->addWidget(cmdPrintPreview);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExport);
    return buttons;
}

void frmCompare::setUpListKeys()
{
    // Copying from the list goes through copySelection, which writes whole texts rather than
    // shortened ones.
    lvwCompare->copy = [this] { copySelection(); };
    // A cut value is read whole in its own window, as on the main page.
    connect(lvwCompare, &QTreeWidget::itemDoubleClicked, this, &frmCompare::askWholeValue);
    auto *whole = new QAction(QStringLiteral("Whole Value"), lvwCompare);
    whole->setObjectName(QStringLiteral("mnuCompareWholeValue"));
    whole->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Return and Enter open the whole value only while the list has focus, so Enter in txtAdd
    // still adds a country.
    whole->setShortcutContext(Qt::WidgetShortcut);
    lvwCompare->addAction(whole);
    connect(whole, &QAction::triggered, this,
            [this] { askWholeValue(lvwCompare->currentItem(), lvwCompare->currentColumn()); });
}

void frmCompare::createTabKeys()
{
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
}

void frmCompare::stepTab(int step)
{
    const int count = tabCompare->count();
    if (count == 0)
        return;
    // Adding count keeps the index from going negative: with 5 tabs, index 0 and step -1 give 4,
    // and index 4 and step 1 give 0.
    tabCompare->setCurrentIndex((tabCompare->currentIndex() + step + count) % count);
}

void frmCompare::askWholeValue(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    const auto value = [item](int c) { return withoutMark(ShownText::wholeText(*item, c)).trimmed(); };
    const QString field = ShownText::wholeText(*item, 0).trimmed();
    // On a country's column the caption names both the field and the country, and the text is that
    // one cell. On the field column, each country's value follows its name, separated by blank
    // lines.
    if (column >= 1 && column <= m_countries.size()) {
        emit wholeValueRequested(QStringLiteral("%1 - %2").arg(field, m_countries.at(column - 1).name),
                                 value(column));
        return;
    }
    QStringList parts;
    for (int c = 0; c < m_countries.size(); ++c)
        parts << QStringLiteral("%1: %2").arg(m_countries.at(c).name, value(c + 1));
    emit wholeValueRequested(field, parts.join(QStringLiteral("\n\n")));
}

QStringList frmCompare::names() const
{
    QStringList names;
    for (const Country &country : m_countries)
        names << country.name;
    return names;
}

void frmCompare::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_centring.centre(*this, *event);
}

void frmCompare::showCurrentTab()
{
    showTab(tabCompare->currentIndex() + 1);
}

void frmCompare::showTab(int tab)
{
    const QStringList all = names();
    // For A, B, C and D the title reads "Compare A with B, C and D"; for two countries it is
    // "Compare A with B".
    const QString others = all.size() > 2
            ? tr("%1 and %2").arg(all.mid(1, all.size() - 2).join(QStringLiteral(", ")), all.last())
            : all.value(1);
    setWindowTitle(ShownText::bounded(tr("Compare %1 with %2").arg(all.value(0), others)));
    // The current column and row are read before clear(), so that the cursor can return to them
    // once the rows are rebuilt. The row is -1 when there is no current cell.
    const int current = lvwCompare->currentIndex().isValid() ? lvwCompare->currentColumn() : -1;
    const int currentRow = lvwCompare->currentIndex().row();
    lvwCompare->clear();
    QStringList heads{tr("Field")};
    for (const Country &country : m_countries)
        heads << ShownText::bounded(country.name);
    lvwCompare->setColumnCount(int(heads.size()));
    lvwCompare->setHeaderLabels(heads);
    QStringList removals;
    for (const Country &country : m_countries)
        removals << tr("Remove %1").arg(ShownText::bounded(country.name));
    // The last argument is true only above two countries, matching the floor that removeColumn
    // enforces.
    hdrCompare->setCloseButtons(1, removals, m_countries.size() > FewestCountries);
    lvwCompare->setColumnWidth(0, 220);
    for (int column = 1; column < heads.size(); ++column)
        lvwCompare->setColumnWidth(column, m_countries.size() > 3 ? 150 : 260);

    QList<qint32> ids;
    for (const Country &country : m_countries)
        ids << country.id;
    const std::optional<QList<ComparedRow>> rows = m_rowsOfTab(tab, ids);
    // When the callback cannot read the rows, the list is left empty under its new headers.
    if (!rows)
        return;
    // Green marks the largest value and orange the smallest. Lightness is 50 on a dark base and
    // about 215 on a light one, so the text stays readable.
    const QColor largest(QColor::fromHsl(130, 120, palette().color(QPalette::Base).lightness() < 128 ? 50 : 215));
    const QColor smallest(QColor::fromHsl(25, 150, palette().color(QPalette::Base).lightness() < 128 ? 50 : 220));
    QList<QTreeWidgetItem *> items;
    items.reserve(rows->size());
    for (const ComparedRow &row : *rows) {
        auto *item = new QTreeWidgetItem;
        ShownText::setCellText(*item, 0, row.text);
        item->setIcon(0, m_images.icon(ImageList::rowKey(row.kind)));
        // The row's largest absolute value. For 20, -50 and a missing value it is 50, so the bars'
        // shares are 0.4 and 1.
        double top = 0;
        for (const std::optional<double> &number : row.numbers)
            if (number)
                top = std::max(top, std::fabs(*number));
        const FigureWords words(row.unit, row.currency);
        for (int c = 0; c < row.values.size(); ++c) {
            const QString mark = comparedMark(row, c);
            // A large figure also reads as the Factbook words it, beside the page's own text.
            QString value = row.values.at(c);
            // value() returns an empty optional past the end of the numbers, so a value without a
            // number is left as written.
            if (const std::optional<double> number = row.numbers.value(c)) {
                const QString said = words.besidePage(*number, value);
                if (!said.isEmpty())
                    value = tr("%1 (%2)").arg(value.trimmed(), said);
            }
            ShownText::setCellText(*item, c + 1, mark.isEmpty() ? value : value.trimmed() + mark);
            if (!mark.isEmpty()) {
                // A non-empty mark means that the cell is the row's largest or smallest;
                // row.largest chooses between the two colours.
                item->setBackground(c + 1, c == row.largest ? largest : smallest);
                item->setData(c + 1, Qt::AccessibleTextRole, value.trimmed() + mark);
            }
            // A row where every number is zero has top 0 and gets no bars, which also avoids
            // dividing by zero.
            if (row.numbers.value(c) && top > 0 && row.largest >= 0)
                item->setData(c + 1, ShareRole, std::fabs(*row.numbers.at(c)) / top);
        }
        items.append(item);
    }
    lvwCompare->addTopLevelItems(items);
    // The column is clamped to the country count, so if the last column is removed, the cursor
    // lands on the new last one.
    if (currentRow >= 0 && currentRow < lvwCompare->topLevelItemCount())
        lvwCompare->setCurrentItem(lvwCompare->topLevelItem(currentRow),
                                   std::clamp(current, 0, int(m_countries.size())));
}

void frmCompare::say(const QString &text)
{
    lblSaid->setText(text);
    lblSaid->setAccessibleName(text);
}

void frmCompare::addTyped()
{
    const QString typed = txtAdd->text().trimmed();
    if (typed.isEmpty())
        return;
    // A typed text can name several countries, as a region does; a match for none is reported and
    // the text is kept.
    const QList<Country> named = m_countriesNamed(typed);
    if (named.isEmpty()) {
        say(tr("No country or region is called “%1”.").arg(typed));
        return;
    }
    int added = 0;
    bool full = false;
    for (const Country &country : named) {
        // Countries already compared are skipped by id, so repeating a name adds nothing.
        const bool there = std::any_of(m_countries.cbegin(), m_countries.cend(),
                                       [&](const Country &c) { return c.id == country.id; });
        if (there)
            continue;
        // Adding stops at eight countries. With six compared, a region naming five new ones adds
        // two and reports the limit.
        if (m_countries.size() >= MostCountries) {
            full = true;
            break;
        }
        m_countries.append(country);
        ++added;
    }
    txtAdd->clear();
    say(full ? tr("At most %1 countries are compared; %2 added.").arg(MostCountries).arg(added)
             : tr("%n countries added.", nullptr, added));
    // Nothing is rebuilt when every named country was already there.
    if (added > 0)
        showCurrentTab();
}

void frmCompare::removeColumn(int column)
{
    // Column 0, the field, and any column past the last country are ignored.
    if (column < 1 || column > m_countries.size())
        return;
    // Below two there would be nothing to compare, so the last two countries always stay.
    if (m_countries.size() <= FewestCountries) {
        say(tr("At least %1 countries are compared.").arg(FewestCountries));
        return;
    }
    const QString name = m_countries.takeAt(column - 1).name;
    say(tr("%1 removed.").arg(name));
    showCurrentTab();
}

void frmCompare::moveColumn(int column, int by)
{
    const int from = column - 1;
    const int to = from + by;
    // from and to index m_countries, and any move outside it is dropped: moving the first country
    // left gives to = -1.
    if (from < 0 || from >= m_countries.size() || to < 0 || to >= m_countries.size())
        return;
    m_countries.move(from, to);
    const int row = lvwCompare->currentIndex().row();
    showCurrentTab();
    if (row >= 0)
        lvwCompare->setCurrentItem(lvwCompare->topLevelItem(row), to + 1);
}

void frmCompare::copySelection() const
{
    // For each selected row, copyLines gets that row's cells as whole texts with marks stripped,
    // joined by tabs.
    copyLines(*lvwCompare, [this](int row) {
        const QTreeWidgetItem *item = lvwCompare->topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < lvwCompare->columnCount(); ++column)
            cells << withoutMark(ShownText::wholeText(*item, column)).trimmed();
        return cells.join(QLatin1Char('\t'));
    });
}
