#pragma once

#include "tools/columns/ColumnCatalog.h"

#include <QHash>
#include <QList>
#include <QString>

// One figure of one country, as tbl_Figure stores it.
struct StoredFigure
{
    QString column;
    qint32 id = 0;
    double value = 0.0;
};

// Adds to a database that the importer has just written the labels of the
// template's rows (tbl_Label), what each column of figures is (tbl_Field)
// and every figure as a number (tbl_Figure): FigureReader and PageLabels
// read them.
class FigureTablesWriter
{
public:
    // Throws ImportError naming the file.
    static void write(const QString &databasePath, const ColumnCatalog &catalog,
                      const QList<StoredFigure> &figures);
};
