/*
 * Gives bubble radii by square root so area follows value: with largest 100 and maxRadius 40, a
 * value of 25 gets radius 20.
 */
#include "core/chart/BubbleSizes.h"

#include <algorithm>
#include <cmath>

double BubbleSizes::radius(double value, double largest, double maxRadius, double minRadius)
{
    if (!(value > 0.0) || !(largest > 0.0) || !std::isfinite(value) || !std::isfinite(largest))
        return minRadius;
    return std::max(minRadius, maxRadius * std::sqrt(std::min(value, largest) / largest));
}
