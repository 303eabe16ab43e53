#pragma once

#include "core/map/CountryShape.h"

#include <functional>

class Database;

// Reads the table of country shapes that the importer writes beside the
// countries. A database without that table (an original Jet file, an older
// import) has no shapes; that is not an error.
class ShapeReader
{
public:
    // The statement that makes the table (ShapeSchema's names).
    static QString createStatement();

    // Throws AppError for a table that cannot be read or a damaged outline.
    static ShapeSet read(Database &db);
    // The same over the database at `databasePath`, opened for the reading.
    static ShapeSet read(const QString &databasePath);
    // Hands each shape to `take` as it is read, so that only one shape's
    // outline is held at a time; false for a database without shapes.
    static bool read(Database &db, const std::function<void(CountryShape &&)> &take);
    static bool read(const QString &databasePath, const std::function<void(CountryShape &&)> &take);
    static QString kindName(CountryShape::Kind kind);
    static std::optional<CountryShape::Kind> kindOfName(const QString &name);
};
