#pragma once

#include "core/data/CountrySchema.h" // the names of the table it reads

#include <QHash>
#include <QString>
#include <QStringList>

class Database;

// Reads the regions. A database without the table (an older import, a Jet
// file) has none; that is not an error.
class RegionReader
{
public:
    // The statement that makes the table.
    static QString createStatement();

    // Region name by country Id; empty without the table. Other errors of
    // the database throw AppError.
    static QHash<qint32, QString> byId(Database &db);
    static QHash<qint32, QString> byId(const QString &databasePath);
    // The regions that occur, each once, in the Factbook's order of them
    // (Africa first, the World last); names it does not know follow, sorted.
    static QStringList names(const QHash<qint32, QString> &regions);
    // The Factbook's regions in its own order, readable names.
    static const QStringList &knownNames();
    // A region's name in the reader's language; a name the Factbook does
    // not use stays as the data give it.
    static QString shownName(const QString &region);
};
