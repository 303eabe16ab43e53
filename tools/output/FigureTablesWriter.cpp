/*
 * Adds the label, field and figure tables to a database in one TableSession, each created by its
 * reader's statement and then filled through its own prepared insert. Labels come from the
 * catalog's overview rows and columns, fields from the columns that carry figures, and figures
 * from the stored values. All three are committed together at the end.
 */
#include "tools/output/FigureTablesWriter.h"

#include "core/data/engine/SqliteStatement.h"
#include "core/data/readers/FigureReader.h"
#include "core/data/readers/PageLabels.h"
#include "tools/output/TableSession.h"

#include <QSet>

#include <sqlite3.h>

void FigureTablesWriter::write(const QString &databasePath, const ColumnCatalog &catalog,
                               const QList<StoredFigure> &figures)
{
    TableSession session(databasePath, QStringLiteral("labels and figures"));
    session.exec(PageLabels::createStatement());
    {
        // OR IGNORE drops a label row that the table's constraints reject, so on a clash the
        // overview's rows, which are added first, win.
        const Sqlite::Statement insert = session.prepare(
                QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (?, ?, ?, ?)").arg(LabelSchema::Table));
        const auto add = [&](const QString &tab, const QString &group, const QString &column,
                             const QString &label) {
            Sqlite::bind(insert.get(), 1, tab);
            Sqlite::bind(insert.get(), 2, group);
            Sqlite::bind(insert.get(), 3, column);
            Sqlite::bind(insert.get(), 4, label);
            session.step(insert.get());
        };
        for (const OverviewRow &row : catalog.overview())
            add(QString::fromLatin1(ColumnCatalog::OverviewTab), QString(), row.column, row.label);
        for (const ColumnSpec &column : catalog.columns())
            add(column.tab, column.group, column.name, column.label);
    }
    session.exec(FigureReader::createFieldStatement());
    {
        const Sqlite::Statement insert =
                session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(FieldSchema::Table));
        for (const ColumnSpec &column : catalog.columns()) {
            // Columns without figures get no field row.
            if (!column.figures())
                continue;
            Sqlite::bind(insert.get(), 1, column.name);
            Sqlite::bind(insert.get(), 2, column.source());
            Sqlite::bind(insert.get(), 3, column.unit);
            Sqlite::bind(insert.get(), 4, column.prefix);
            // The flag is stored as the integer 1 or 0.
            Sqlite::bind(insert.get(), 5, qint64(column.scaleWords ? 1 : 0));
            session.step(insert.get());
        }
    }
    session.exec(FigureReader::createFigureStatement());
    {
        const Sqlite::Statement insert =
                session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(FigureSchema::Table));
        for (const StoredFigure &figure : figures) {
            Sqlite::bind(insert.get(), 1, figure.column);
            Sqlite::bind(insert.get(), 2, qint64(figure.id));
            Sqlite::bind(insert.get(), 3, figure.value);
            session.step(insert.get());
        }
    }
    session.commit();
}
