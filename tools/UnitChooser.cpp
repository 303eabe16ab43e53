#include "tools/UnitChooser.h"

#include <QString>

#include <algorithm>
#include <cmath>

int UnitChooser::significantDigits(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    // Twelve digits are more than any figure of the data has; the rest is binary noise.
    QString mantissa = QString::number(std::fabs(value), 'e', 11).section(u'e', 0, 0);
    mantissa.remove(u'.');
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    return static_cast<int>(mantissa.size());
}

int UnitChooser::decimalsNeeded(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    const int keep = std::min(2, significantDigits(value));
    // The exponent as the 'e' form shows it, so that 0.0999999999999 counts as 0.1.
    const int exponent = QString::number(std::fabs(value), 'e', 11).section(u'e', 1).toInt();
    return std::max(0, keep - 1 - exponent);
}

UnitChoice UnitChooser::choose(const QList<Unit> &units, const QList<double> &values, int minimumPrecision)
{
    UnitChoice choice;
    if (units.isEmpty())
        return choice;
    double largest = 0.0;
    for (const double value : values)
        largest = std::max(largest, std::fabs(value));
    choice.unit = units.last();
    for (const Unit &unit : units) {
        // Rounded as shown: 999,999.7 shows seven digits at no decimals.
        if (std::round(largest / unit.factor) < std::pow(10.0, MaxIntegerDigits)) {
            choice.unit = unit;
            break;
        }
    }
    choice.precision = std::max(0, minimumPrecision);
    for (const double value : values)
        choice.precision = std::max(choice.precision, decimalsNeeded(value / choice.unit.factor));
    choice.precision = std::min(choice.precision, MaxPrecision);
    return choice;
}
