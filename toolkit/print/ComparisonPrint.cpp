/*
 * Prints a comparison of countries onto a paged device: a title and source line, then for each tab
 * a heading and its compared rows, split into tables of at most MostCountriesAcross countries
 * each. Layout measures every block with the printer's font metrics as it is added, place() then
 * assigns blocks to sheets in the order they were added, and print paints them sheet by sheet with
 * a footer. All blocks must be added before place() is called, and a row's head index refers to a
 * block added earlier.
 */
#include "toolkit/print/ComparisonPrint.h"

#include "core/data/readers/DataEdition.h"
#include "core/query/PageComparison.h"
#include "toolkit/print/PagePrint.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace ComparisonPrint {

namespace {

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// One thing laid out down a sheet: a line of text, or a table's row.
struct Block
{
    enum Kind { Text, Head, Row };
    Block(Kind k, QFont f, QStringList c) : kind(k), font(std::move(f)), cells(std::move(c)) {}

    Kind kind = Text;
    QFont font;
    QStringList cells; // a text's one cell, or the row's field then its values
    QList<int> marked; // per value: 1 largest, -1 smallest, 0 neither
    bool indented = false;
    double height = 0;
    int head = -1;             // a row's table head, repeated on a new sheet
    bool keepWithNext = false; // a heading stays with what follows it
};

// The countries in tables of at most MostCountriesAcross, of even sizes:
// five make three and two.
QList<QList<int>> groupsOf(int count)
{
    // Round the table count up and spread the countries evenly: with five countries and two
    // tables, c * 2 / 5 gives 0, 0, 0, 1, 1, so the tables hold three and two; with none there is
    // one empty group.
    const int tables = std::max(1, (count + MostCountriesAcross - 1) / MostCountriesAcross);
    QList<QList<int>> groups(tables);
    for (int c = 0; c < count; ++c)
        groups[c * tables / std::max(1, count)].append(c);
    return groups;
}

class Layout
{
public:
    Layout(QPagedPaintDevice &printer) : m_printer(printer)
    {
        const double dpi = std::max(1, printer.logicalDpiX());
        // Cell padding of three hundredths of an inch, whatever the device's resolution.
        m_pad = dpi * 0.03;
        m_width = printer.width();
        // The footer's height is taken off the body, so blocks never run into it.
        m_bodyHeight = printer.height() - PagePrint::footerHeight(printer);
    }

    double fieldWidth() const { return m_width * 0.3; }
    double valueWidth(int across) const { return (m_width - fieldWidth()) / std::max(1, across); }

    double textHeight(const QFont &f, double width, const QString &text) const
    {
        const QFontMetricsF metrics(f, &m_printer);
        // The height is measured as unbounded so that the text wraps only at the cell's width less
        // its padding, which is kept at least one unit.
        return metrics.boundingRect(QRectF(0, 0, std::max(1.0, width - 2 * m_pad), 1e9), Qt::TextWordWrap, text)
                       .height()
                + 2 * m_pad;
    }

    void add(Block block)
    {
        const int across = int(block.cells.size()) - 1;
        if (block.kind == Block::Text) {
            block.height = textHeight(block.font, m_width, block.cells.value(0));
        } else {
            block.height = textHeight(block.font, fieldWidth(), block.cells.value(0));
            for (int c = 1; c <= across; ++c)
                block.height =
                        std::max(block.height, textHeight(block.font, valueWidth(across), block.cells.at(c)));
        }
        // Capped below a whole body, so that every block fits on a sheet of its own and place()
        // only ever breaks between blocks.
        block.height = std::min(block.height, m_bodyHeight * 0.9);
        m_blocks.append(std::move(block));
    }

    int lastIndex() const { return int(m_blocks.size()) - 1; }

    // Each block's sheet and top; a row that starts a sheet has its table's
    // head drawn above it.
    struct Placed
    {
        int block;
        int sheet;
        double top;
    };
    QList<Placed> place() const
    {
        QList<Placed> placed;
        int sheet = 0;
        double y = 0;
        for (int i = 0; i < m_blocks.size(); ++i) {
            const Block &block = m_blocks.at(i);
            double needed = block.height;
            // A heading and a table's head come with the row after them.
            for (int next = i; m_blocks.at(next).keepWithNext && next + 1 < m_blocks.size(); ++next)
                needed += m_blocks.at(next + 1).height;
            // A block at the top of a sheet is placed even when its chain does not fit, so an
            // oversized chain cannot break sheets endlessly.
            if (y > 0 && y + needed > m_bodyHeight) {
                ++sheet;
                y = 0;
                if (block.kind == Block::Row && block.head >= 0) {
                    // The head is placed a second time on the new sheet, so the same block index
                    // can appear in more than one entry.
                    placed.append({block.head, sheet, y});
                    y += m_blocks.at(block.head).height;
                }
            }
            placed.append({i, sheet, y});
            y += block.height;
        }
        return placed;
    }

    void paint(QPainter &painter, const Placed &at) const
    {
        const Block &block = m_blocks.at(at.block);
        painter.setFont(block.font);
        painter.setPen(Qt::black);
        if (block.kind == Block::Text) {
            painter.drawText(QRectF(0, at.top, m_width, block.height).adjusted(m_pad, m_pad, -m_pad, -m_pad),
                             Qt::TextWordWrap, block.cells.value(0));
            return;
        }
        const int across = int(block.cells.size()) - 1;
        double x = 0;
        for (int c = 0; c <= across; ++c) {
            const double w = c == 0 ? fieldWidth() : valueWidth(across);
            const QRectF cell(x, at.top, w, block.height);
            if (block.kind == Block::Head)
                painter.fillRect(cell, QColor(230, 230, 230));
            else if (c > 0 && block.marked.value(c - 1) != 0)
                painter.fillRect(cell,
                                 block.marked.value(c - 1) > 0 ? QColor::fromHsl(130, 120, 215)
                                                               : QColor::fromHsl(25, 150, 220));
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            // Only the field column of a sub-field row is indented, by six paddings.
            const double indent = c == 0 && block.indented ? m_pad * 6 : 0;
            painter.drawText(cell.adjusted(m_pad + indent, m_pad, -m_pad, -m_pad), Qt::TextWordWrap,
                             block.cells.at(c));
            x += w;
        }
    }

    double bodyHeight() const { return m_bodyHeight; }

private:
    QPagedPaintDevice &m_printer;
    double m_pad = 0;
    double m_width = 0;
    double m_bodyHeight = 0;
    QList<Block> m_blocks;
};

} // namespace

int print(QPagedPaintDevice &printer, const PrintedComparison &comparison)
{
    QPainter painter;
    // Returns zero sheets when painting cannot start on the device.
    if (!painter.begin(&printer))
        return 0;
    Layout layout(printer);
    layout.add({Block::Text, font(14, true), {comparison.title}});
    layout.add({Block::Text, font(9), {DataEdition::sourceLine(comparison.edition)}});
    const QList<QList<int>> groups = groupsOf(int(comparison.names.size()));
    for (const ComparedTab &tab : comparison.tabs) {
        const QList<ComparedRow> rows = comparePages(tab.pages);
        if (rows.isEmpty())
            continue;
        Block heading{Block::Text, font(11, true), {tab.caption}};
        heading.keepWithNext = true;
        layout.add(heading);
        for (const QList<int> &group : groups) {
            Block head{Block::Head, font(9, true), {QCoreApplication::translate("ComparisonPrint", "Field")}};
            for (int c : group)
                head.cells << comparison.names.value(c);
            head.keepWithNext = true;
            layout.add(head);
            const int headIndex = layout.lastIndex();
            for (const ComparedRow &row : rows) {
                // Group rows are set in bold.
                Block line{Block::Row, font(9, row.kind == PageRowKind::Group), {row.text.trimmed()}};
                line.indented = row.kind == PageRowKind::SubField;
                line.head = headIndex;
                for (int c : group) {
                    // Each value is cut to MostCellCharacters before its comparison mark is
                    // appended, so the mark is never cut off.
                    const QString value =
                            PagePrint::cutForPrint(row.values.value(c), MostCellCharacters).trimmed();
                    line.cells << value + comparedMark(row, c);
                    // A group without the row's largest or smallest country marks all of its cells
                    // 0.
                    line.marked << (c == row.largest ? 1 : c == row.smallest ? -1 : 0);
                }
                layout.add(line);
            }
        }
    }
    const QList<Layout::Placed> placed = layout.place();
    // At least one sheet, so a footer is still printed when nothing was placed.
    const int laidOut = placed.isEmpty() ? 1 : placed.last().sheet + 1;
    // Capped at PagePrint::MostSheets; the footer is given both counts, and blocks placed beyond
    // the cap are never painted.
    const int sheets = std::min(laidOut, PagePrint::MostSheets);
    for (int sheet = 0, next = 0; sheet < sheets; ++sheet) {
        if (sheet > 0)
            printer.newPage();
        // next carries over from sheet to sheet, because place() returns its entries in sheet
        // order.
        for (; next < placed.size() && placed.at(next).sheet == sheet; ++next)
            layout.paint(painter, placed.at(next));
        PagePrint::drawFooter(painter, printer, sheet, sheets, laidOut, comparison.title, comparison.edition);
    }
    painter.end();
    return sheets;
}

} // namespace ComparisonPrint
