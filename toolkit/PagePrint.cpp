/*
 * Prints a country's exported page. layOut builds a rich-text document holding the country's name,
 * its flag and locator map, and each tab's rows, sized to the printer's body area; sheetRects cuts
 * the laid-out document into bands of at most a body's height that end between lines; print draws
 * each band's lines on its own sheet, with a footer below giving the source line and the page
 * number. The flag and the map enter the document as resources under two private addresses, which
 * the generated img tags name.
 */
#include "toolkit/PagePrint.h"

#include "core/data/DataEdition.h"
#include "core/export/HtmlEscape.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

namespace PagePrint {

namespace {

// These addresses are only keys shared by addResource and the img tags.
const QUrl FlagAddress(QStringLiteral("kartavia-print:flag"));
const QUrl MapAddress(QStringLiteral("kartavia-print:map"));

QString imageHtml(const QUrl &address, const QSizeF &size)
{
    // Sizes are rounded to whole pixels because the tag takes integers.
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
            .arg(address.toString())
            .arg(qRound(size.width()))
            .arg(qRound(size.height()));
}

// All page text is escaped. An empty size means that picture is left out; with both empty, the
// picture paragraph is left out too.
QString bodyHtml(const ExportedPage &page, const QSizeF &flagSize, const QSizeF &mapSize)
{
    QString html = QStringLiteral("<h1>") + htmlEscaped(page.country) + QStringLiteral("</h1>");
    // The flag and the locator map side by side.
    if (!flagSize.isEmpty() || !mapSize.isEmpty()) {
        html += QStringLiteral("<p>");
        if (!flagSize.isEmpty())
            html += imageHtml(FlagAddress, flagSize);
        if (!flagSize.isEmpty() && !mapSize.isEmpty())
            html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        if (!mapSize.isEmpty())
            html += imageHtml(MapAddress, mapSize);
        html += QStringLiteral("</p>");
    }
    for (const ExportedTab &tab : page.tabs) {
        // A tab with no rows gets no heading.
        if (tab.content.rows.isEmpty())
            continue;
        html += QStringLiteral("<h2>") + htmlEscaped(tab.caption) + QStringLiteral("</h2>");
        for (const PageRow &row : tab.content.rows) {
            switch (row.kind) {
            case PageRowKind::Group:
                html += QStringLiteral("<h3>") + htmlEscaped(row.text) + QStringLiteral("</h3>");
                break;
            case PageRowKind::SubField:
                // Sub-fields are indented by 24 pixels, and their captions are trimmed, unlike a
                // field's.
                html += QStringLiteral("<p style=\"margin-left: 24px\"><b>") + htmlEscaped(row.text.trimmed())
                        + QStringLiteral(":</b> ") + htmlEscaped(row.value.trimmed()) + QStringLiteral("</p>");
                break;
            case PageRowKind::Field:
                html += QStringLiteral("<p><b>") + htmlEscaped(row.text) + QStringLiteral(":</b> ")
                        + htmlEscaped(row.value.trimmed()) + QStringLiteral("</p>");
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
    // Every line's top and bottom, in document coordinates, found by adding the line's offset to
    // its block's top.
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
    // At least 1, so an empty document still gives one sheet.
    const double end = std::max(layout->documentSize().height(), 1.0);
    QList<QRectF> sheets;
    // The 10000 cap ends the loop even when top would never advance, as with a body height of zero
    // or less.
    for (double top = 0; top < end && sheets.size() < 10000;) {
        double bottom = top + body.height();
        // With a body height of 700 and a sheet starting at 0, a line from 690 to 705 crosses 700,
        // so the sheet ends at 690 and the next one starts with that line. A line that starts
        // exactly at top is not moved and is cut instead.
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
        // Blocks lying wholly outside the sheet are skipped.
        if (box.bottom() < sheet.top() || box.top() >= sheet.bottom())
            continue;
        const QTextLayout *text = block.layout();
        for (int i = 0; text && i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            const double top = box.top() + line.y();
            // A line belongs to the sheet its top lies on, matching sheetRects, which ends sheets
            // only at line tops.
            if (top >= sheet.top() && top < sheet.bottom())
                line.draw(&painter, QPointF(text->position().x(), box.top()));
        }
    }
}

} // namespace

void layOut(QTextDocument &document, const ExportedPage &page, const QImage &flag, QPagedPaintDevice &device,
            const QSizeF &bodySize, const QImage &locator)
{
    // Fonts and line breaks are then measured at the printer's resolution, not the screen's.
    document.documentLayout()->setPaintDevice(&device);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPageSize(bodySize);
    // The flag within a third of the width and a quarter of the height, as on
    // a fact sheet. Image sizes count in pixels of a 96 dpi screen, which the
    // layout scales to the device's resolution.
    const double toScreen = 96.0 / std::max(1, device.logicalDpiX());
    QSizeF flagSize;
    if (!flag.isNull()) {
        document.addResource(QTextDocument::ImageResource, FlagAddress, flag);
        // Fits the flag inside its room while keeping its width-to-height ratio.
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
    document.setHtml(bodyHtml(page, flagSize, mapSize));
}

// Returns the number of sheets printed, or 0 when painting on the printer cannot begin.
int print(QPrinter &printer, const ExportedPage &page, const QImage &flag, const QImage &locator)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPointSizeF(8);
    const QFontMetricsF footerMetrics(footerFont, &printer);
    const double width = printer.width();
    // The footer takes 2.5 footer-font heights from the bottom of the page; the body gets the
    // rest.
    const double footerHeight = footerMetrics.height() * 2.5;
    const QSizeF body(width, printer.height() - footerHeight);

    QTextDocument document;
    layOut(document, page, flag, printer, body, locator);
    const QList<QRectF> sheetsShown = sheetRects(document, body);
    const int sheets = int(sheetsShown.size());
    const QString source = DataEdition::sourceLine(page.edition);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // Every sheet except the first begins a new page.
        if (sheet > 0)
            printer.newPage();
        painter.save();
        const QRectF shown = sheetsShown.at(sheet);
        // Shifts the band so that its top sits at the top of the paper; the clip hides whatever
        // the band's lines draw outside it.
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        // Line by line: the layout's own drawing also draws the line above
        // its clip, hidden on paper but twice in the file's text.
        drawLines(painter, document, shown);
        // The translation and clip are restored so that the footer is drawn in page coordinates.
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        // The rule sits half a font height below the body, and the footer text sits in a band 1.2
        // font heights tall, 0.4 font heights below the rule.
        const double top = body.height() + footerMetrics.height() * 0.5;
        painter.drawLine(QPointF(0, top), QPointF(width, top));
        const QRectF line(0, top + footerMetrics.height() * 0.4, width, footerMetrics.height() * 1.2);
        const QString number = QStringLiteral("Page %1 of %2").arg(sheet + 1).arg(sheets);
        // The number's width plus one font height of gap is kept free, and the country and source
        // text is elided to fit the rest, so it never runs into the number.
        const double numberWidth = footerMetrics.horizontalAdvance(number) + footerMetrics.height();
        painter.drawText(line.adjusted(0, 0, -numberWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         footerMetrics.elidedText(page.country + QStringLiteral(" \u2014 ") + source,
                                                  Qt::ElideRight, line.width() - numberWidth));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
    }
    painter.end();
    return sheets;
}

} // namespace PagePrint
