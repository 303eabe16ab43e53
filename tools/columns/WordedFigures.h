#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QList>
#include <QString>
#include <QVariant>

// How a column's figures read in one unit at one number of decimals, judged
// against the figures the Factbook gives.
struct FigureReading
{
    int paddedLarge = 0;     // 1,000 or more, shown with zero decimals at the end ("25,676.000")
    int belowResolution = 0; // shown as a bound ("<0.001")
    int lost = 0;            // bound, or shown more than 1 % away from the figure
};

// A column whose figures one unit and one precision cannot serve is stored
// in words, as the Factbook writes it: each figure a text with its own digits,
// scale word and unit ("$25.676 trillion", "$29,730", "0.44 sq km"), the
// template's unit text left empty so nothing is glued after it. The viewer
// reads the number back from those words (ScaleWords::read) to rank, colour
// the map and export.
class WordedFigures
{
public:
    // How values (already in the unit) read at precision decimals.
    static FigureReading read(const QList<double> &values, int precision);
    // Whether the column's figures must be stored in words: the catalog asks
    // for it (money, energy, ...), or the chosen unit loses or pads figures,
    // or a fact in words would have the unit glued after it.
    static bool needed(const ColumnSpec &column, const FigureReading &reading, const QList<QVariant> &worded);
    // Turns the column into one in words: its unit moves from the template
    // into each figure, and its type code from Currency to Double, since
    // the "$" is written with the figure.
    static void storeInWords(ColumnSpec &column);
    // The figure in words, value in the column's own unit (the catalog's
    // trailer), for a column storeInWords() has turned.
    static QString text(const ColumnSpec &column, double value);
    // A figure of the Factbook's text (an earlier year's "$24.977 trillion
    // (2023 est.)") as the column shows its figures; a text that holds no
    // figure is given back without its estimate note.
    static QString sameReading(const ColumnSpec &column, const QString &text);
    // A fact given in words, for a column stored in words: words that end in
    // a figure get the unit that the reading had taken off ("less than 1 %").
    static QString wordedText(const ColumnSpec &column, const QString &words);
    // Whether a figure in words carries a scale word.
    static bool hasScaleWord(const QString &text);
    // Whether words read well with the unit after them: they end in a figure.
    static bool takesUnit(const QString &words);
};
