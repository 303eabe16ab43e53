#pragma once

#include "tools/columns/FactYears.h"

#include <QHash>
#include <QList>
#include <QString>

// Adds the tables beside the countries to a database that the importer has
// just written: each entity's region and the facts' values over the years.
class FactTablesWriter
{
public:
    // Throws ImportError naming the file.
    static void write(const QString &databasePath, const QHash<qint32, QString> &regions,
                      const QList<StoredYear> &years);
};
