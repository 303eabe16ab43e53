#include "toolkit/chart/ChartPalette.h"

#include <array>

namespace {

constexpr std::array<QRgb, 12> Colours{
        0xE69F00, // orange
        0x56B4E9, // sky blue
        0x009E73, // bluish green
        0xD55E00, // vermilion
        0x0072B2, // blue
        0xCC79A7, // reddish purple
        0xF0E442, // yellow
        0x882255, // wine
        0x44AA99, // teal
        0x8C564B, // brown
        0x999933, // olive
        0x888888, // grey
};

} // namespace

int ChartPalette::size()
{
    return int(Colours.size());
}

bool ChartPalette::dark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

QColor ChartPalette::colour(int index, const QPalette &palette)
{
    const QColor colour = QColor::fromRgb(Colours[std::size_t(index < 0 ? 0 : index % size())]);
    return dark(palette) ? colour.lighter(125) : colour;
}
