#pragma once

#include <QList>

// The marks along an axis: round values that cover the data, and the range
// they span.
struct Ticks
{
    QList<double> values; // ascending, lower and upper included
    double lower = 0.0;
    double upper = 1.0;
};

// Round ticks for an axis, as a person would draw them: steps of 1, 2, 2.5
// or 5 times a power of ten on a linear axis, powers of ten (with 2 and 5
// between them over few decades) on a logarithmic one.
class NiceTicks
{
public:
    // About `most` ticks from min to max. Equal values, one value or zero
    // get a range around them; values that are not finite are refused with
    // an empty result.
    static Ticks linear(double min, double max, int most = 6);
    // min and max must be above zero; otherwise the result is empty.
    static Ticks logarithmic(double min, double max);
    // The round step between about `most` ticks over `span`.
    static double step(double span, int most);
};
