#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

// Window geometry is designed in twips (1440 per inch); the screen works in
// pixels. The conversion uses the logical DPI of the widget's screen (or of
// the primary screen when no widget is given).
namespace Twips {

inline constexpr double PerInch = 1440.0;

inline double logicalDpiX(const QWidget *widget)
{
    if (widget)
        return widget->logicalDpiX();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}

inline double logicalDpiY(const QWidget *widget)
{
    if (widget)
        return widget->logicalDpiY();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

} // namespace Twips

inline int twipsToPixelsX(double twips, const QWidget *widget)
{
    return static_cast<int>(std::lround(twips * Twips::logicalDpiX(widget) / Twips::PerInch));
}

inline int twipsToPixelsY(double twips, const QWidget *widget)
{
    return static_cast<int>(std::lround(twips * Twips::logicalDpiY(widget) / Twips::PerInch));
}

inline double pixelsToTwipsX(double pixels, const QWidget *widget)
{
    return pixels * Twips::PerInch / Twips::logicalDpiX(widget);
}

inline double pixelsToTwipsY(double pixels, const QWidget *widget)
{
    return pixels * Twips::PerInch / Twips::logicalDpiY(widget);
}
