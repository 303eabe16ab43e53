/*
 * Renders a column catalog as template text and writes it to a file in one replacing step. render
 * walks the catalog's tabs in order, writes each tab's rows as "name|0||" lines and brackets runs
 * of grouped columns with a "~" line and an empty line.
 */
#include "tools/output/TemplateWriter.h"

#include "tools/columns/ColumnCatalog.h"
#include "tools/files/ImportError.h"

#include <QSaveFile>
#include <QSet>

QByteArray TemplateWriter::render(const ColumnCatalog &catalog)
{
    QString text;
    const auto line = [&text](const QString &content) { text += content + QStringLiteral("\r\n"); };
    const auto field = [&line](const QString &name) { line(name + QStringLiteral("|0||")); };
    for (const QString &tab : catalog.tabs()) {
        line(u'!' + tab);
        line({});
        QString openGroup;
        if (tab == QLatin1String(ColumnCatalog::OverviewTab)) {
            // The picks first, then the Introduction's other fields, the edition last.
            QSet<QString> shown;
            const QList<OverviewRow> &rows = catalog.overview();
            // Stops one short: the last overview row is held back until after the tab's other
            // ungrouped columns.
            for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
                field(rows[i].column);
                shown.insert(rows[i].column);
            }
            // Ungrouped overview-tab columns that are neither picks nor of the Edition role.
            for (const ColumnSpec &column : catalog.columns()) {
                if (column.tab == tab && column.role != ColumnSpec::Role::Edition && !shown.contains(column.name)
                    && column.group.isEmpty())
                    field(column.name);
            }
            if (!rows.isEmpty())
                field(rows.last().column);
        }
        for (const ColumnSpec &column : catalog.columns()) {
            // Ungrouped overview-tab columns were written above, so only their grouped ones remain
            // here.
            if (column.tab != tab || (tab == QLatin1String(ColumnCatalog::OverviewTab) && column.group.isEmpty()))
                continue;
            // Example: columns A (no group), B and C (group g1), D (g2) give A, "~g1", B, C, an
            // empty line, "~g2", D, and the empty line written after the loop.
            if (column.group != openGroup) {
                if (!openGroup.isEmpty())
                    line({});
                if (!column.group.isEmpty())
                    line(u'~' + column.group);
                openGroup = column.group;
            }
            field(column.name);
        }
        if (!openGroup.isEmpty())
            line({});
    }
    // The picture tab gets only its "!" line, with no rows.
    line(u'!' + catalog.pictureTab());
    // The reader takes valid UTF-8 as such; the Factbook's names are mostly ASCII.
    return text.toUtf8();
}

void TemplateWriter::write(const ColumnCatalog &catalog, const QString &path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit() renames over path; on any failure the old
    // file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(render(catalog)) < 0 || !file.commit())
        throw ImportError(QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString()));
}
