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

struct UnitChoice
{
    Unit unit;
    int precision = 0;
};

// Chooses a column's unit and number of decimals from the values it holds:
// the smallest unit in which no value needs more than six digits before the
// point (the largest unit when none does), then as many decimals as keep two
// significant digits of every non-zero value (all of them when it has fewer).
class UnitChooser
{
public:
    static constexpr int MaxIntegerDigits = 6;
    static constexpr int MaxPrecision = 9;

    // units: ascending factors, at least one. minimumPrecision: the least
    // number of decimals the column keeps in any case.
    static UnitChoice choose(const QList<Unit> &units, const QList<double> &values, int minimumPrecision = 0);
    // Significant digits of a value as the Factbook gives it (3000 has 1, 0.0297 has 3).
    static int significantDigits(double value);
    // Decimals that keep min(2, significantDigits) digits of value.
    static int decimalsNeeded(double value);
};
