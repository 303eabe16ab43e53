#pragma once

#include <QString>

class Database;

// Whether tbl_Country has a column. Databases imported before the entity
// kinds and other names were stored, and Jet files, lack those columns, and
// the readers go on without them. Errors of the database throw AppError.
bool countryTableHasColumn(Database &db, const QString &column);
