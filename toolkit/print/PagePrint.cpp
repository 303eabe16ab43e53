/*
 * Lays out a country's page and paints it onto the sheets of a paged device. layOut registers the
 * flag and the locator map as image resources, builds HTML from the page's tabs and rows with one
 * character budget shared by every value, and sets it into a text document laid out for the device
 * at the size of a sheet's body. print then has sheetRects split that layout into strips that end
 * between lines, and drawLines paints the lines whose tops fall in each strip. drawFooter adds a
 * rule, the name and source, and the page number at the foot of each sheet.
 */
#include "toolkit/print/PagePrint.h"

#include "core/data/readers/DataEdition.h"
#include "core/export/MarkupText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace PagePrint {

namespace {

// The addresses under which layOut adds the images as resources and under which bodyHtml's img
// tags ask for them, so the two must stay the same.
const QUrl FlagAddress(QStringLiteral("kartavia-print:flag"));
const QUrl MapAddress(QStringLiteral("kartavia-print:map"));

QString escaped(const QString &text)
{
    return MarkupText::escapedLines(text);
}

// The number of lines from `start` to the end of the text.
qsizetype linesFrom(QStringView text)
{
    // One more than the newlines: "a\nb" gives 2, and an empty view gives 1.
    return text.count(QLatin1Char('\n')) + 1;
}

// A value as printed, cut to what the page may still take.
QString printedValue(const QString &value, qsizetype &budget)
{
    // Cut before it is trimmed: a value of megabytes is not copied whole.
    const QString cut = cutForPrint(value, std::min(MostValueCharacters, budget)).trimmed();
    // The page's budget shrinks by what was printed, closing line included: a budget of 120 and a
    // cut of 80 characters leave 40 for the next value, and from 0 on each value prints as no more
    // than its closing line.
    budget = std::max<qsizetype>(0, budget - cut.size());
    return cut;
}

QString imageHtml(const QUrl &address, const QSizeF &size)
{
    // Width and height are rounded to whole pixels of the 96 dpi scale that layOut computed.
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
            .arg(address.toString())
            .arg(qRound(size.width()))
            .arg(qRound(size.height()));
}

QString bodyHtml(const ExportedPage &page, const QSizeF &flagSize, const QSizeF &mapSize)
{
    // A single budget for the whole page, spent in the order of tabs and rows, so a long early
    // value leaves less for later tabs.
    qsizetype budget = MostPageCharacters;
    QString html = QStringLiteral("<h1>") + escaped(page.country) + QStringLiteral("</h1>");
    // The flag and the locator map side by side.
    if (!flagSize.isEmpty() || !mapSize.isEmpty()) {
        html += QStringLiteral("<p>");
        if (!flagSize.isEmpty())
            html += imageHtml(FlagAddress, flagSize);
        // The spacing goes between the two images and only when both are shown.
        if (!flagSize.isEmpty() && !mapSize.isEmpty())
            html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        if (!mapSize.isEmpty())
            html += imageHtml(MapAddress, mapSize);
        html += QStringLiteral("</p>");
    }
    for (const ExportedTab &tab : page.tabs) {
        // A tab without rows prints no heading either.
        if (tab.content.rows.isEmpty())
            continue;
        html += QStringLiteral("<h2>") + escaped(tab.caption) + QStringLiteral("</h2>");
        for (const PageRow &row : tab.content.rows) {
            switch (row.kind) {
            // A group is a heading only and spends none of the budget.
            case PageRowKind::Group:
                html += QStringLiteral("<h3>") + escaped(row.text) + QStringLiteral("</h3>");
                break;
            case PageRowKind::SubField:
                // A subfield is indented under its field and its name is trimmed of the spaces
                // that indent it elsewhere.
                html += QStringLiteral("<p style=\"margin-left: 24px\"><b>") + escaped(row.text.trimmed())
                        + QStringLiteral(":</b> ") + escaped(printedValue(row.value, budget))
                        + QStringLiteral("</p>");
                break;
            case PageRowKind::Field:
                html += QStringLiteral("<p><b>") + escaped(row.text) + QStringLiteral(":</b> ")
                        + escaped(printedValue(row.value, budget)) + QStringLiteral("</p>");
                break;
            }
        }
    }
    return html;
}

// Where each sheet's part of the laid-out document begins and ends: at most
// a body's height, ending above the first line that would cross its edge.
QList<QRectF> sheetRects(const QTextDocument &document, const QSizeF &body)
{
    // Lines are gathered in document order, each as a top and a bottom in document coordinates.
    QList<std::pair<double, double>> lines; // top and bottom of every line
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout *text = block.layout();
        for (int i = 0; text && i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.append({box.top() + line.y(), box.top() + line.y() + line.height()});
        }
    }
    // At least 1, so that an empty document still gives one sheet.
    const double end = std::max(layout->documentSize().height(), 1.0);
    QList<QRectF> sheets;
    // The count of sheets is capped so the loop ends whatever the layout.
    for (double top = 0; top < end && sheets.size() < 10000;) {
        // A line that begins inside the strip but crosses its bottom moves the bottom up to its
        // top: with a body of 1000 and a line from 980 to 1010, the sheet ends at 980 and the next
        // begins there. A line that begins at the strip's top is left alone, so a line taller than
        // a body still advances.
        double bottom = top + body.height();
        for (const auto &[lineTop, lineBottom] : lines)
            if (lineTop > top && lineTop < bottom && lineBottom > bottom)
                bottom = lineTop;
        sheets.append(QRectF(0, top, body.width(), bottom - top));
        top = bottom;
    }
    return sheets;
}

// Draws the lines that begin on the sheet, in the document's coordinates.
void drawLines(QPainter &painter, const QTextDocument &document, const QRectF &sheet)
{
    painter.setPen(Qt::black);
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        // Blocks wholly above or below the sheet are skipped without looking at their lines.
        if (box.bottom() < sheet.top() || box.top() >= sheet.bottom())
            continue;
        const QTextLayout *text = block.layout();
        for (int i = 0; text && i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            const double top = box.top() + line.y();
            // A line belongs to the sheet where its top lies, which sheetRects ensures is also the
            // sheet that holds all of it, unless it is taller than a body.
            if (top >= sheet.top() && top < sheet.bottom())
                line.draw(&painter, QPointF(text->position().x(), box.top()));
        }
    }
}

} // namespace

QString cutForPrint(const QString &value, qsizetype mostCharacters)
{
    // A negative bound counts as 0.
    mostCharacters = std::max<qsizetype>(0, mostCharacters);
    qsizetype end = std::min(value.size(), mostCharacters);
    // The end of the last whole line within the bounds.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < end; ++i) {
        // The cut falls at the newline that ends the last allowed line: the 2000th newline, at
        // index i, keeps value.left(i), 2000 whole lines.
        if (value[i] == QLatin1Char('\n') && ++lines == MostValueLines) {
            end = i;
            break;
        }
    }
    // Within both bounds the value comes back untouched, with no closing line.
    if (end >= value.size())
        return value;
    const QStringView rest = QStringView(value).mid(end);
    // Each count in its own phrase, so that each takes its own plural.
    const int characters = int(std::min<qsizetype>(rest.size(), INT_MAX));
    // The first character of the rest is dropped, which is the newline when the cut came from the
    // line bound: "\nx\ny" counts 2 lines.
    const int restLines = int(std::min<qsizetype>(linesFrom(rest.mid(1)), INT_MAX));
    return value.left(end) + QLatin1Char('\n')
            + QCoreApplication::translate(
                      "PagePrint", "[… %1 in %2 are not printed. The detail window shows the whole value.]")
                      .arg(QCoreApplication::translate("PagePrint", "%Ln more characters", nullptr, characters),
                           QCoreApplication::translate("PagePrint", "%Ln more lines", nullptr, restLines));
}

void layOut(QTextDocument &document, const ExportedPage &page, const QImage &flag, QPagedPaintDevice &device,
            const QSizeF &bodySize, const QImage &locator)
{
    // Laid out for the device, so the fonts are measured at its resolution and the sheets split
    // where its lines fall.
    document.documentLayout()->setPaintDevice(&device);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // No margin, so the text fills the body from its edges.
    document.setDocumentMargin(0);
    document.setPageSize(bodySize);
    // The flag within a third of the width and a quarter of the height, as on
    // a fact sheet. Image sizes count in pixels of a 96 dpi screen, which the
    // layout scales to the device's resolution.
    const double toScreen = 96.0 / std::max(1, device.logicalDpiX());
    QSizeF flagSize;
    if (!flag.isNull()) {
        document.addResource(QTextDocument::ImageResource, FlagAddress, flag);
        flagSize = QSizeF(flag.size())
                           .scaled(QSizeF(bodySize.width() * 0.3, bodySize.height() * 0.25) * toScreen,
                                   Qt::KeepAspectRatio);
    }
    // The locator map in the rest of the line, no taller than the flag's room.
    QSizeF mapSize;
    if (!locator.isNull()) {
        document.addResource(QTextDocument::ImageResource, MapAddress, locator);
        mapSize = QSizeF(locator.size())
                          .scaled(QSizeF(bodySize.width() * 0.6, bodySize.height() * 0.25) * toScreen,
                                  Qt::KeepAspectRatio);
    }
    // The HTML is set after the resources are added so that its img tags find them.
    document.setHtml(bodyHtml(page, flagSize, mapSize));
}

namespace {

QFont footerFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    return font;
}

} // namespace

double footerHeight(QPagedPaintDevice &printer)
{
    // The rule sits half a line down, then the text line begins 0.4 lines below the rule and is
    // 1.2 lines tall, 2.1 lines in all, within the 2.5 kept.
    return QFontMetricsF(footerFont(), &printer).height() * 2.5;
}

void drawFooter(QPainter &painter, QPagedPaintDevice &printer, int sheet, int sheets, int laidOut,
                const QString &name, const QString &edition)
{
    const QFont font = footerFont();
    const QFontMetricsF footerMetrics(font, &printer);
    const double width = printer.width();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double top = printer.height() - footerHeight(printer) + footerMetrics.height() * 0.5;
    painter.drawLine(QPointF(0, top), QPointF(width, top));
    const QRectF line(0, top + footerMetrics.height() * 0.4, width, footerMetrics.height() * 1.2);
    QString number = QCoreApplication::translate("PagePrint", "Page %1 of %2").arg(sheet + 1).arg(sheets);
    // The note about sheets left out goes only on the last printed sheet.
    if (sheet + 1 == sheets && laidOut > sheets)
        number += QCoreApplication::translate("PagePrint", " (%n more sheets not printed)", nullptr,
                                              laidOut - sheets);
    // The number's width plus one line height of gap is kept clear on the right; the name and
    // source are elided into what is left.
    const double numberWidth = footerMetrics.horizontalAdvance(number) + footerMetrics.height();
    painter.drawText(
            line.adjusted(0, 0, -numberWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
            footerMetrics.elidedText(name + QStringLiteral(" \u2014 ") + DataEdition::sourceLine(edition),
                                     Qt::ElideRight, line.width() - numberWidth));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
}

int print(QPagedPaintDevice &printer, const ExportedPage &page, const QImage &flag, const QImage &locator)
{
    QPainter painter;
    // When the painter cannot start on the device, nothing is painted and 0 is returned.
    if (!painter.begin(&printer))
        return 0;
    // Each sheet's body is the device's page less the footer.
    const QSizeF body(printer.width(), printer.height() - footerHeight(printer));

    QTextDocument document;
    layOut(document, page, flag, printer, body, locator);
    const QList<QRectF> sheetsShown = sheetRects(document, body);
    const int laidOut = int(sheetsShown.size());
    // Sheets past MostSheets are left out; laidOut is still passed on so the last footer can say
    // how many.
    const int sheets = std::min(laidOut, MostSheets);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // A new page before every sheet but the first, since the device starts on one.
        if (sheet > 0)
            printer.newPage();
        painter.save();
        const QRectF shown = sheetsShown.at(sheet);
        // The strip is shifted so its top is at the top of the paper and clipped to its own
        // height.
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        // Line by line: the layout's own drawing also draws the line above
        // its clip, hidden on paper but twice in the file's text.
        drawLines(painter, document, shown);
        // Restored before the footer, so that the footer is drawn in page coordinates without the
        // clip.
        painter.restore();
        drawFooter(painter, printer, sheet, sheets, laidOut, page.country, page.edition);
    }
    painter.end();
    return sheets;
}

} // namespace PagePrint
