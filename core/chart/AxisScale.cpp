/*
 * Maps values to places along a chart axis. fit takes the data's extremes and stores linear or
 * logarithmic ticks from NiceTicks. fraction and valueAt then convert between a value and its
 * place between the ticks' lower and upper ends, each the inverse of the other.
 */
#include "core/chart/AxisScale.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

bool AxisScale::allPositive(const QList<double> &values)
{
    return !values.isEmpty() && std::all_of(values.cbegin(), values.cend(), [](double v) { return v > 0.0; });
}

AxisScale AxisScale::fit(const QList<double> &values, Kind kind)
{
    AxisScale scale;
    double min = 0.0;
    double max = 0.0;
    // With no values, min and max stay zero, and linear ticks then span a range around zero.
    if (!values.isEmpty()) {
        const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
        min = *low;
        max = *high;
    }
    if (kind == Kind::Logarithmic && !allPositive(values)) {
        const auto notPositive = std::count_if(values.cbegin(), values.cend(), [](double v) { return v <= 0.0; });
        scale.m_note = values.isEmpty()
                ? QCoreApplication::translate("AxisScale", "A logarithmic axis needs values; there are none.")
                : QCoreApplication::translate("AxisScale",
                                              "A logarithmic axis needs values above zero; %n value(s) are zero "
                                              "or less, so the axis is linear.",
                                              nullptr, int(notPositive));
        // The note counts the offending values, and the linear scale still covers them.
        kind = Kind::Linear;
    }
    scale.m_kind = kind;
    scale.m_ticks = kind == Kind::Logarithmic ? NiceTicks::logarithmic(min, max) : NiceTicks::linear(min, max);
    return scale;
}

double AxisScale::fraction(double value) const
{
    const double lower = m_ticks.lower;
    const double upper = m_ticks.upper;
    if (m_kind == Kind::Logarithmic) {
        // Zero, negatives and NaN sit at the lower end, where a logarithm is undefined.
        if (!(value > 0.0))
            return 0.0;
        // Over ticks 1 to 1000, the value 10 lies at 1/3.
        return (std::log10(value) - std::log10(lower)) / (std::log10(upper) - std::log10(lower));
    }
    // Over 0 to 100, the value 25 lies at 0.25; an empty span puts every value in the middle.
    return upper == lower ? 0.5 : (value - lower) / (upper - lower);
}

double AxisScale::valueAt(double fraction) const
{
    const double lower = m_ticks.lower;
    const double upper = m_ticks.upper;
    if (m_kind == Kind::Logarithmic)
        return std::pow(10.0, std::log10(lower) + fraction * (std::log10(upper) - std::log10(lower)));
    return lower + fraction * (upper - lower);
}
