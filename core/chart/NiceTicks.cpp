/*
 * Computes round axis ticks. step picks 1, 2, 2.5 or 5 times a power of ten. linear widens a range
 * of one value and moves its ends outward to multiples of that step, and logarithmic spans whole
 * decades.
 */
#include "core/chart/NiceTicks.h"

#include <cmath>

double NiceTicks::step(double span, int most)
{
    const double raw = span / std::max(1, most - 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double residual = raw / magnitude;
    double nice = 10.0;
    // For span 87 over 6 ticks, raw is 17.4, magnitude 10 and residual 1.74, so the factor is 2
    // and the step 20.
    for (double candidate : {1.0, 2.0, 2.5, 5.0}) {
        if (residual <= candidate) {
            nice = candidate;
            break;
        }
    }
    return nice * magnitude;
}

Ticks NiceTicks::linear(double min, double max, int most)
{
    if (!std::isfinite(min) || !std::isfinite(max) || most < 2)
        return {{}, 0.0, 0.0};
    if (min > max)
        std::swap(min, max);
    if (min == max) {
        // One value, or all equal: a range around it that includes zero when it is near.
        const double half = min == 0.0 ? 1.0 : std::fabs(min) / 2;
        min -= half;
        max += half;
        if (min < 0.0 && max > 0.0 && std::fabs(min) < half)
            min = 0.0;
    }
    const double stepSize = step(max - min, most);
    Ticks ticks;
    // Min 3 and max 90 give step 20, lower 0, upper 100 and the six ticks 0, 20, 40, 60, 80, 100.
    ticks.lower = std::floor(min / stepSize) * stepSize;
    ticks.upper = std::ceil(max / stepSize) * stepSize;
    const long long count = std::llround((ticks.upper - ticks.lower) / stepSize);
    for (long long i = 0; i <= count; ++i) {
        double value = ticks.lower + double(i) * stepSize;
        // 0.30000000000000004 is 0.3; a tick near zero is zero.
        value = std::round(value / stepSize * 4.0) * stepSize / 4.0;
        if (std::fabs(value) < stepSize * 1e-9)
            value = 0.0;
        ticks.values.append(value);
    }
    return ticks;
}

Ticks NiceTicks::logarithmic(double min, double max)
{
    if (!(min > 0.0) || !(max > 0.0) || !std::isfinite(min) || !std::isfinite(max))
        return {{}, 0.0, 0.0};
    if (min > max)
        std::swap(min, max);
    // The small epsilon keeps an exact power such as 100 in its own decade despite rounding in
    // log10.
    int low = int(std::floor(std::log10(min) + 1e-12));
    int high = int(std::ceil(std::log10(max) - 1e-12));
    // At least one decade: min and max both 100 give 100 to 1000.
    if (high == low)
        ++high;
    Ticks ticks;
    ticks.lower = std::pow(10.0, low);
    ticks.upper = std::pow(10.0, high);
    // Few decades leave room for 2 and 5 between the powers of ten.
    const bool between = high - low <= 3;
    for (int power = low; power <= high; ++power) {
        const double decade = std::pow(10.0, power);
        ticks.values.append(decade);
        if (between && power < high)
            ticks.values << 2 * decade << 5 * decade;
    }
    return ticks;
}
