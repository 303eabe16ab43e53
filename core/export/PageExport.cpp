/*
 * Turns a country's page into files. read runs readPageContent once per chosen tab and gathers
 * captions, edition and flag path into an ExportedPage. csv and html then write that ExportedPage
 * out without touching the database again. number derives a spreadsheet figure from a stored
 * value, and pictureDataAddress embeds the flag in the HTML.
 */
#include "core/export/PageExport.h"

#include "core/data/DaoType.h"
#include "core/data/readers/DataEdition.h"
#include "core/export/CsvWriter.h"
#include "core/export/MarkupText.h"
#include "core/numbers/LeadingNumber.h"
#include "core/numbers/ScaleWords.h"
#include "core/query/FieldRanking.h"

#include <QFile>
#include <QLocale>

namespace PageExport {

namespace {

// The field's name without the sub-field indent.
QString fieldName(const PageRow &row)
{
    return row.kind == PageRowKind::SubField ? row.text.trimmed() : row.text;
}

QString escaped(const QString &text)
{
    return MarkupText::escapedLines(text);
}

// An unrecognised head gives an empty type, which makes pictureDataAddress return empty and leaves
// the flag out.
QString mimeTypeOf(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (head.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    if (head.startsWith("BM"))
        return QStringLiteral("image/bmp");
    return {};
}

} // namespace

ExportedPage read(const PageSource &source, qint32 countryId, const QString &country,
                  const QList<int> &tabIndexes, const QStringList &captions, const clsItemCol &tabs)
{
    ExportedPage page;
    page.country = country;
    page.edition = DataEdition::read(source.databasePath);
    const int tabCount = int(captions.size());
    // captions.value(tab - 1) gives an empty caption for an index past the list rather than
    // failing.
    for (const int tab : tabIndexes)
        page.tabs.append({captions.value(tab - 1), readPageContent(source, countryId, tab, tabCount, tabs)});
    // The flag comes from the picture tab, which may not be among them.
    for (const ExportedTab &tab : page.tabs) {
        // When more than one tab shows a picture, the last of them in tabIndexes' order wins.
        if (tab.content.pictureShown)
            page.picturePath = tab.content.picturePath;
    }
    // Only the last tab, numbered tabCount, is read again for its picture, and only when it was
    // not among the exported tabs. If it was exported but shows no picture, the path stays empty.
    if (page.picturePath.isEmpty() && tabCount > 0 && !tabIndexes.contains(tabCount))
        page.picturePath = readPageContent(source, countryId, tabCount, tabCount, tabs).picturePath;
    return page;
}

QString number(int type, const QString &stored)
{
    if (!DaoType::isNumber(type))
        return {};
    const QString text = stored.trimmed();
    bool ok = false;
    QLocale::c().toDouble(text, &ok);
    if (!ok) {
        // A figure stored in words gives its plain number.
        const std::optional<double> figure = ScaleWords::read(text);
        return figure ? QString::number(*figure, 'g', 15) : QString();
    }
    // A text that parses, but for which leadingNumericValue gives -1.0, returns empty.
    if (leadingNumericValue(text) == -1.0)
        return {};
    // Otherwise the trimmed stored text goes out unchanged rather than reformatted, e.g. " 12.50"
    // gives "12.50".
    return text;
}

QByteArray csv(const ExportedPage &page)
{
    CsvWriter writer;
    writer.addRecord({CsvWriter::textCell(page.country), DataEdition::sourceLine(page.edition)});
    writer.addRecord({QStringLiteral("Tab"), QStringLiteral("Group"), QStringLiteral("Field"),
                      QStringLiteral("Value"), QStringLiteral("Number"), QStringLiteral("Unit")});
    for (const ExportedTab &tab : page.tabs) {
        QString group;
        for (const PageRow &row : tab.content.rows) {
            // A group row writes no record of its own. Its text fills the Group column of the
            // sub-fields after it, until a plain field clears it.
            if (row.kind == PageRowKind::Group) {
                group = row.text;
                continue;
            }
            if (row.kind == PageRowKind::Field)
                group.clear();
            // The Number column prefers the row's own figure, written with 15 significant digits,
            // over one derived from the stored text. The unit falls back to figureUnit only when
            // the row has no unit but does have a figure.
            writer.addRecord({CsvWriter::textCell(tab.caption), CsvWriter::textCell(group),
                              CsvWriter::textCell(fieldName(row)), CsvWriter::textCell(row.value.trimmed()),
                              row.figure ? QString::number(*row.figure, 'g', 15) : number(row.type, row.stored),
                              CsvWriter::textCell(row.unit.isEmpty() && row.figure ? row.figureUnit : row.unit)});
        }
    }
    return writer.bytes();
}

QString pictureDataAddress(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return {};
    // Reading one byte past the limit catches a file that grew after the size check or reported a
    // smaller size.
    const QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return {};
    const QString type = mimeTypeOf(bytes.left(16));
    if (type.isEmpty())
        return {};
    return QStringLiteral("data:") + type + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

QByteArray html(const ExportedPage &page)
{
    QString out;
    // The style and tags are fixed text. Only the country, source, captions and row texts come
    // from the data, each through escaped.
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
            + escaped(page.country)
            + QStringLiteral("</title>\n<style>\n"
                             "body { font-family: sans-serif; margin: 2em; }\n"
                             "img.flag { max-width: 240px; border: 1px solid #888; }\n"
                             "table { border-collapse: collapse; margin-bottom: 1.5em; }\n"
                             "th, td { text-align: left; vertical-align: top; padding: 0.2em 0.8em; "
                             "border-bottom: 1px solid #ddd; }\n"
                             "tr.group th { padding-top: 0.6em; }\n"
                             "td.sub { padding-left: 2em; }\n"
                             "p.source { color: #444; }\n"
                             "</style>\n</head>\n<body>\n<h1>")
            + escaped(page.country) + QStringLiteral("</h1>\n<p class=\"source\">")
            + escaped(DataEdition::sourceLine(page.edition)) + QStringLiteral("</p>\n");
    // The default limit applies. A flag that is too large, unreadable or of another format just
    // leaves the picture out.
    const QString flag = pictureDataAddress(page.picturePath);
    if (!flag.isEmpty())
        out += QStringLiteral("<p><img class=\"flag\" alt=\"Flag of ") + escaped(page.country)
                + QStringLiteral("\" src=\"") + flag + QStringLiteral("\"></p>\n");
    for (const ExportedTab &tab : page.tabs) {
        // A tab without rows gets no heading and no table.
        if (tab.content.rows.isEmpty())
            continue;
        out += QStringLiteral("<h2>") + escaped(tab.caption) + QStringLiteral("</h2>\n<table>\n");
        for (const PageRow &row : tab.content.rows) {
            switch (row.kind) {
            case PageRowKind::Group:
                // A group heading spans both columns. Sub-fields are set apart by the td.sub
                // padding, not by their text's own leading blanks, which fieldName strips.
                out += QStringLiteral("<tr class=\"group\"><th colspan=\"2\">") + escaped(row.text)
                        + QStringLiteral("</th></tr>\n");
                break;
            case PageRowKind::SubField:
                out += QStringLiteral("<tr><td class=\"sub\">") + escaped(fieldName(row))
                        + QStringLiteral("</td><td>") + escaped(row.value.trimmed())
                        + QStringLiteral("</td></tr>\n");
                break;
            case PageRowKind::Field:
                out += QStringLiteral("<tr><td>") + escaped(row.text) + QStringLiteral("</td><td>")
                        + escaped(row.value.trimmed()) + QStringLiteral("</td></tr>\n");
                break;
            }
        }
        out += QStringLiteral("</table>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out.toUtf8();
}

const PageError *firstError(const ExportedPage &page)
{
    for (const ExportedTab &tab : page.tabs) {
        if (!tab.content.errors.isEmpty())
            return &tab.content.errors.first();
    }
    return nullptr;
}

} // namespace PageExport
