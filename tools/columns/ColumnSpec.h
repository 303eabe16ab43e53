#pragma once

#include "tools/columns/UnitChooser.h"

#include <QString>
#include <QStringList>

// How a fact is stored: the declared type name tells the viewer's data layer
// which DAO type code the column has.
enum class ValueKind { Text, Memo, Double, Currency, Short, Long };

const char *declaredTypeName(ValueKind kind);
bool isNumeric(ValueKind kind);

// One fact column: where it comes from in an entity's JSON and how it is shown.
struct ColumnSpec
{
    QString name;     // column name and row label
    QStringList path; // keys below the entity's root, e.g. {"Geography", "Area", "total"}
    ValueKind kind = ValueKind::Text;
    int precision = 0; // decimals; with units, the least number of decimals
    QString trailer;
    double scale = 1.0; // stored value = parsed value / scale ("million" columns: 1e6)
    bool canBeNegative = false;
    QString group; // "~" group heading; empty for a plain row
    QString tab;
    // Units to choose from by the values' range (ascending, in the parsed
    // value's own unit); precision is then the least number of decimals.
    // Empty: trailer, precision and scale as given.
    QList<Unit> units;
    bool edition = false; // holds the data's edition instead of an entity's fact
    // Holds the year of the fact of the column called yearOf, where that
    // fact is given for several years and its newest one is shown.
    QString yearOf;
    // Left out of the import when no entity has it, so that one layout's
    // facts do not fill the other's pages with empty rows.
    bool optional = false;
    // Further key paths tried in turn when path leads to nothing: the same
    // fact in the other layout of the data ("Geography/Elevation/lowest point").
    QList<QStringList> otherPaths;
    // Figures stored in words as the Factbook writes them ("$25.676
    // trillion"), whatever the values: WordedFigures.
    bool words = false;
    QString wordsPrefix; // for a column in words: "$" for money
    QString wordsUnit;   // for a column in words: the unit written after each figure
};
