#pragma once

#include <QList>
#include <QString>

// One unit a column can be shown in: values are divided by factor and
// followed by trailer ("billion kWh" is 1e9 kWh).
struct Unit
{
    double factor = 1.0;
    QString trailer;
};

// How a column's values read in one unit at one number of decimals.
struct UnitReading
{
    int nonZero = 0;
    int padded = 0;          // shown with two or more zero decimals at the end
    int coarse = 0;          // lose digits and keep fewer than two significant ones
    int belowResolution = 0; // non-zero, yet smaller than half the last decimal: shown as "<0.001"
    int lostDigits = 0;      // shown rounded
    int trailingZero = 0;    // shown with a zero as the last decimal
    int widest = 0;          // integer digits of the largest value
    bool isPadded() const { return nonZero > 0 && padded * 4 >= nonZero; }
    bool isCoarse() const { return nonZero > 0 && coarse * 10 > nonZero; }
};

struct UnitChoice
{
    Unit unit;
    int precision = 0;
    UnitReading reading;
};

// Chooses a column's unit and number of decimals by reading its values in
// every unit at 0 to 3 decimals and scoring each candidate: first no padded
// and no coarse column, then no value wider than seven integer digits, then
// the fewest values below the resolution, the fewest rounded, the fewest
// decimals and the smallest unit.
class UnitChooser
{
public:
    static constexpr int MaxIntegerDigits = 7;
    static constexpr int MaxPrecision = 3;

    // units: ascending factors, at least one. minimumPrecision: the least
    // number of decimals the column keeps in any case (capped at MaxPrecision).
    static UnitChoice choose(const QList<Unit> &units, const QList<double> &values, int minimumPrecision = 0);
    // How values (already in the unit) read at precision decimals.
    static UnitReading read(const QList<double> &values, int precision);
    // Significant digits of a value as the Factbook gives it (3000 has 1, 0.0297 has 3).
    static int significantDigits(double value);
    // Decimals that keep min(2, significantDigits) digits of value.
    static int decimalsNeeded(double value);
    // Whether a non-zero value shows as zero at precision decimals.
    static bool belowResolution(double value, int precision);
    // The text stored for such a value: "<0.001", or ">-0.001" below zero.
    static QString belowResolutionText(double value, int precision);
};
