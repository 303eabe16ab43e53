#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class Database;
class clsFieldEl;
class clsItemCol;

// The facts a chart can plot: the template's fields, in its order, whose
// database columns hold numbers.
class ChartFields
{
public:
    // Reads only the table's column types, no row; `currency`, when given,
    // receives the names of the fields that hold money. Errors of the
    // database throw AppError.
    static QList<std::shared_ptr<clsFieldEl>> numeric(Database &db, const clsItemCol &tabs,
                                                      QSet<QString> *currency = nullptr);
};
