#pragma once

#include "tools/shapes/ShapeMatcher.h"

#include <QList>
#include <QString>

// Adds the table of shapes to a database that the importer has just written.
class ShapeTableWriter
{
public:
    // Throws ImportError naming the file.
    static void write(const QString &databasePath, const QList<ShapeMatch> &matches);
};
