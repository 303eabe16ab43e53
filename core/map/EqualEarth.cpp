#include "core/map/EqualEarth.h"

#include <algorithm>
#include <array>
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
    const double sinTheta = M * std::sin(phi);
    const double theta = std::asin(sinTheta);
    const double t2 = theta * theta;
    const double t6 = t2 * t2 * t2;
    // cos(theta) from its sine: theta lies within +-60 degrees, where the
    // root is as exact as the cosine and a third of its cost, for every
    // point of the atlas on the map's first opening.
    const double cosTheta = std::sqrt(1 - sinTheta * sinTheta);
    const double x = lambda * cosTheta / (M * (A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2)));
    const double y = theta * (A1 + A2 * t2 + t6 * (A3 + A4 * t2));
    return {x, y};
}

QPointF EqualEarth::project(const QPointF &lonLat, double centralLongitude)
{
    return project(wrapped(lonLat.x() - centralLongitude), lonLat.y());
}

double EqualEarth::wrapped(double longitude)
{
    if (longitude >= -180.0 && longitude <= 180.0)
        return longitude;
    const double turned = std::fmod(longitude + 180.0, 360.0);
    return (turned < 0 ? turned + 360.0 : turned) - 180.0;
}

QPointF EqualEarth::inverse(const QPointF &projected)
{
    constexpr double degrees = 180.0 / std::numbers::pi;
    // y as a function of theta rises steadily: Newton's steps from theta = y
    // meet it within a few steps.
    const double limit = std::asin(M);
    double theta = std::clamp(projected.y(), -limit, limit);
    for (int step = 0; step < 12; ++step) {
        const double t2 = theta * theta;
        const double t6 = t2 * t2 * t2;
        const double f = theta * (A1 + A2 * t2 + t6 * (A3 + A4 * t2)) - projected.y();
        const double slope = A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2);
        const double next = std::clamp(theta - f / slope, -limit, limit);
        const bool settled = std::abs(next - theta) < 1e-12;
        theta = next;
        if (settled)
            break;
    }
    const double t2 = theta * theta;
    const double t6 = t2 * t2 * t2;
    const double slope = A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2);
    const double cosine = std::cos(theta);
    const double lambda = cosine > 1e-12 ? projected.x() * M * slope / cosine : 0.0;
    const double phi = std::asin(std::clamp(std::sin(theta) / M, -1.0, 1.0));
    return {std::clamp(lambda * degrees, -180.0, 180.0), phi * degrees};
}

double EqualEarth::radianWidth(double y)
{
    // The width at evenly spaced heights from the equator to the pole, made
    // once; between two of them, a straight line (within 1e-9 of the curve).
    constexpr int Steps = 8192;
    static const auto table = [] {
        std::array<double, Steps + 2> widths{};
        const double top = project(0, 90).y();
        for (int i = 0; i <= Steps + 1; ++i) {
            const double latitude = inverse(QPointF(0, std::min(top, top * i / Steps))).y();
            widths[std::size_t(i)] = project(180, latitude).x() / std::numbers::pi;
        }
        return widths;
    }();
    static const double top = project(0, 90).y();
    const double at = std::min(std::abs(y) / top, 1.0) * Steps;
    const int below = std::min(int(at), Steps);
    const double share = at - below;
    return table[std::size_t(below)] * (1 - share) + table[std::size_t(below) + 1] * share;
}

QPointF EqualEarth::recentred(const QPointF &projected, double centralLongitude)
{
    constexpr double radians = std::numbers::pi / 180.0;
    const double width = radianWidth(projected.y());
    const double longitude = projected.x() / width / radians;
    return {std::clamp(wrapped(longitude - centralLongitude), -180.0, 180.0) * radians * width, projected.y()};
}

QRectF EqualEarth::worldBounds()
{
    const double right = project(180, 0).x();
    const double top = project(0, 90).y();
    return QRectF(QPointF(-right, -top), QPointF(right, top));
}
