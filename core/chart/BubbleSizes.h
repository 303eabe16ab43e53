#pragma once

// Bubbles whose areas, not radii, are in proportion to their values, so a
// country twice as large looks twice as large.
class BubbleSizes
{
public:
    // `largest` is the largest value shown and gets `maxRadius`; a value of
    // zero, below zero or missing gets `minRadius`, as does any bubble that
    // would be smaller, so every country stays visible and hoverable.
    static double radius(double value, double largest, double maxRadius, double minRadius);
};
