#pragma once

#include <QColor>
#include <QPalette>
#include <QStringList>

// The charts' colours: series and regions told apart by a colour-blind safe
// set (Okabe and Ito's eight, with Tol's muted tones after them), each made
// a little lighter on a dark background so it stays legible there.
class ChartPalette
{
public:
    // The n-th colour of the set, for a background of `palette`.
    static QColor colour(int index, const QPalette &palette);
    // Whether the palette's background is dark.
    static bool dark(const QPalette &palette);
    // How many colours the set has before it repeats.
    static int size();
};
