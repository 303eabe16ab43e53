#pragma once

#include "core/CountryShape.h"

class Database;

// Reads the table of country shapes that the importer writes beside the
// countries. A database without that table (an original Jet file, an older
// import) has no shapes; that is not an error.
class ShapeReader
{
public:
    static const char *const TableName; // "tbl_Shape"
    static const char *const CreateStatement;

    // Throws AppError for a table that cannot be read or a damaged outline.
    static ShapeSet read(Database &db);
    static QString kindName(CountryShape::Kind kind);
    static std::optional<CountryShape::Kind> kindOfName(const QString &name);
};
