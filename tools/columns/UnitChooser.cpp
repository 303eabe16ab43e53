/*
 * Picks a unit and number of decimals by trying them all: choose divides the values by each unit's
 * factor, reads them at every precision from the least up to MaxPrecision, scores each reading as
 * a tuple and keeps the lowest. read counts how the values would look as rounded text.
 * significantDigits and decimalsNeeded work from the 'e' form of a value, and belowResolution and
 * belowResolutionText cover values that would show as zero.
 */
#include "tools/columns/UnitChooser.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <tuple>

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
    // Example: 0.0297 keeps 2 digits with exponent -2, so 2 - 1 + 2 = 3 decimals ("0.030"); 3000
    // keeps 1 with exponent 3 and needs 0.
    return std::max(0, keep - 1 - exponent);
}

bool UnitChooser::belowResolution(double value, int precision)
{
    // Example: at 3 decimals the limit is 0.0005, so 0.0004 counts while 0 never does.
    return value != 0.0 && std::fabs(value) < 0.5 * std::pow(10.0, -precision);
}

QString UnitChooser::belowResolutionText(double value, int precision)
{
    // Precision 3 gives "<0.001", or ">-0.001" for a negative value; precision 0 gives "<1".
    const QString step = QString::number(std::pow(10.0, -precision), 'f', std::max(0, precision));
    return value < 0 ? QStringLiteral(">-") + step : u'<' + step;
}

UnitReading UnitChooser::read(const QList<double> &values, int precision)
{
    UnitReading reading;
    for (const double value : values) {
        if (value == 0.0 || !std::isfinite(value))
            continue;
        ++reading.nonZero;
        // As the page writes it: rounded to the decimals, twelve digits at most.
        const QString shown = QString::number(std::fabs(value), 'f', precision);
        // Counted on the rounded text, so 999.6 at 0 decimals reads "1000" and counts four digits.
        const int integerDigits = static_cast<int>(shown.indexOf(u'.') < 0 ? shown.size() : shown.indexOf(u'.'));
        reading.widest = std::max(reading.widest, integerDigits);
        if (belowResolution(value, precision)) {
            ++reading.belowResolution;
            continue;
        }
        if (precision >= 2 && shown.endsWith(QStringLiteral("00")))
            ++reading.padded;
        // Each zero decimal at the end weighs: "3,732.000" reads worse than "40.10".
        for (qsizetype i = shown.size() - 1;
             precision >= 1 && i > shown.size() - 1 - precision && shown.at(i) == u'0'; --i)
            ++reading.trailingZero;
        const double rounded = shown.toDouble();
        // A relative tolerance of 1e-9 keeps binary noise from counting as a rounded value.
        const bool lost = std::fabs(rounded - std::fabs(value)) > std::fabs(value) * 1e-9;
        if (lost) {
            ++reading.lostDigits;
            // The digits shown from the first non-zero one: "0.030" keeps two.
            QString digits = shown;
            digits.remove(u'.');
            while (digits.startsWith(u'0'))
                digits.remove(0, 1);
            // Example: 0.0297 at 2 decimals shows "0.03", which leaves the single digit "3", so
            // the value is coarse.
            if (digits.size() < 2)
                ++reading.coarse;
        }
    }
    return reading;
}

UnitChoice UnitChooser::choose(const QList<Unit> &units, const QList<double> &values, int minimumPrecision)
{
    UnitChoice best;
    if (units.isEmpty())
        return best;
    const int least = std::clamp(minimumPrecision, 0, MaxPrecision);
    best.unit = units.first();
    best.precision = least;
    using Score = std::tuple<int, int, int, int, int, int>;
    Score bestScore{};
    bool first = true;
    for (qsizetype u = 0; u < units.size(); ++u) {
        QList<double> scaled;
        scaled.reserve(values.size());
        for (const double value : values)
            scaled << value / units[u].factor;
        for (int precision = least; precision <= MaxPrecision; ++precision) {
            const UnitReading reading = read(scaled, precision);
            // A padded column only counts against a candidate that pads
            // beyond the least decimals the column asks for.
            const bool padded = precision > least && reading.isPadded();
            // Tuples compare element by element. Example: 12,345,678 in units 1 and 1e6 scores
            // (0,1,0,0,8,0) in unit 1 at 0 decimals, because it is one digit over
            // MaxIntegerDigits, and (0,0,2,0,2,1) as "12" in millions, so millions win.
            const Score score{(padded ? 1 : 0) + (reading.isCoarse() ? 1 : 0),
                              std::max(0, reading.widest - MaxIntegerDigits),
                              reading.belowResolution * 20 + reading.lostDigits * 2 + reading.trailingZero,
                              precision,
                              reading.widest,
                              static_cast<int>(u)};
            if (first || score < bestScore) {
                first = false;
                bestScore = score;
                best.unit = units[u];
                best.precision = precision;
                best.reading = reading;
            }
        }
    }
    return best;
}
