#pragma once

#include "core/chart/NiceTicks.h"

#include <QList>
#include <QString>

// Where a value lies along an axis, from 0 at its lower end to 1 at its
// upper one, linear or logarithmic, with round ticks covering the data.
class AxisScale
{
public:
    enum class Kind { Linear, Logarithmic };

    AxisScale() = default;
    // A scale over `values`. A logarithmic scale of data that are not all
    // above zero is refused: the scale is then linear and note() says why.
    static AxisScale fit(const QList<double> &values, Kind kind);
    // Whether every value is above zero, so a logarithmic axis can show it.
    static bool allPositive(const QList<double> &values);

    Kind kind() const { return m_kind; }
    const QString &note() const { return m_note; }
    const Ticks &ticks() const { return m_ticks; }
    // 0 at the lower end, 1 at the upper one; outside for values beyond.
    double fraction(double value) const;
    // The value at a fraction of the axis.
    double valueAt(double fraction) const;

private:
    Kind m_kind = Kind::Linear;
    QString m_note;
    Ticks m_ticks;
};
