#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// How ScaleWords writes a figure.
struct ScaleWordsStyle
{
    QString prefix; // before the digits, after a minus sign: "$" gives "-$1.2 billion"
    QString unit;   // after the digits and the scale word, with one blank: "kWh"
    // The smallest size that gets a scale word: 1e6 (the Factbook's way:
    // "$29,730", "1.2 million"), or 1e3 for "45 thousand".
    double wordsFrom = 1e6;
    // At most this many significant digits; 15 keeps every digit a double
    // holds faithfully (and drops the noise of 25.676 * 1e12), charts ask
    // for 3 or so.
    int significant = 15;
    // At most this many decimals before a scale word ("25.676 trillion"); a
    // figure that needs more is written in full, as the Factbook writes
    // "$7,711,583" rather than "$7.711583 million".
    int wordDecimals = 3;
};

// Numbers written as the Factbook writes them: a large figure with a scale
// word ("$25.676 trillion", "1.41 billion", "3.434 million cu m"), a smaller
// one in full with group separators ("$29,730", "51,000 kWh"), a fraction
// with the decimals it needs ("0.44 sq km"). The digits are the value's own:
// up to `significant` of them are kept, trailing zeros dropped, nothing padded,
// and the separators are the locale's; so is the scale word where the program
// is translated into the locale's language ("3,1 Mrd." in German).
//
// Used by the importer for the stored reading of a figure and by the viewer's
// charts for axis ticks and legends, so both read alike.
class ScaleWords
{
public:
    using Style = ScaleWordsStyle;

    // The value in words. A value that is not finite gives an empty text.
    static QString format(double value, const QLocale &locale = QLocale(), const Style &style = Style());

    // The number that a text written by format() in the C or English locale
    // stands for: "-$25.676 trillion cu m" is -2.5676e13 (the minus sign
    // U+2212 reads as "-"). Nothing for a text
    // that does not start with a figure ("less than 1 sq km", "NA").
    static std::optional<double> read(const QString &text);

    // The value rounded to `significant` significant digits (15 at most), as
    // format() shows it; what the shown reading means as a number.
    static double rounded(double value, int significant = 15);
};
