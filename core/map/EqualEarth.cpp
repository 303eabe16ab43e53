#include "core/map/EqualEarth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double A1 = 1.340264;
constexpr double A2 = -0.081106;
constexpr double A3 = 0.000893;
constexpr double A4 = 0.003796;
const double M = std::sqrt(3.0) / 2.0;
} // namespace

QPointF EqualEarth::project(double longitude, double latitude)
{
    constexpr double radians = std::numbers::pi / 180.0;
    const double lambda = std::clamp(longitude, -180.0, 180.0) * radians;
    const double phi = std::clamp(latitude, -90.0, 90.0) * radians;
    const double theta = std::asin(M * std::sin(phi));
    const double t2 = theta * theta;
    const double t6 = t2 * t2 * t2;
    const double x = lambda * std::cos(theta) / (M * (A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2)));
    const double y = theta * (A1 + A2 * t2 + t6 * (A3 + A4 * t2));
    return {x, y};
}

QRectF EqualEarth::worldBounds()
{
    const double right = project(180, 0).x();
    const double top = project(0, 90).y();
    return QRectF(QPointF(-right, -top), QPointF(right, top));
}
