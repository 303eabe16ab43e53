#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

struct SlotText;

// Turns the Factbook's texts into the values of the columns: what a row
// shows, and the figure stored beside it.
class ValueConverter
{
public:
    // A slot's text as its row shows it: plain text (the final edition's
    // markup gone), each paragraph on a line of its own (CR LF between
    // them), the words that repeat the slot's name at its start taken off.
    // `html`: the text is the final edition's.
    static QString shownText(const ColumnSpec &column, const QString &text, bool html);
    // The texts of a fact's years, newest first: the final edition keys them
    // by year, the 2015 edition writes them into one text with "++" between,
    // each naming its year ("$17.42 trillion (2014 est.) ++ $17.01 trillion
    // (2013 est.)"), or only one year. A text that does not name the year of
    // each of its parts gives none.
    static QList<QPair<int, QString>> yearTexts(const SlotText &slot, bool html);

    // Makes `column` a column of figures when its shown texts say so: four
    // in five of those that are no "NA" lead with a figure, and four in five
    // of these in one unit. Its unit is that one, its prefix "$" where the
    // figures are money, with scale words where the Factbook writes them.
    static void typeFigures(ColumnSpec &column, const QStringList &shown);
    // The figure a shown text leads with, in the column's unit, for a column
    // of figures; nothing for a text that leads with none or with another unit.
    static std::optional<double> figure(const ColumnSpec &column, const QString &shown);
    // A shown text of a column of figures that leads with a real -1: its
    // minus sign becomes U+2212, since the page shows a text that leads
    // with -1 as NA.
    static QString keptFromNA(const QString &text);

    // `value` rounded to twelve significant digits, more than any Factbook
    // figure has: 68.02 billion in millions is 68020, not 68019.99999999999.
    static double tidy(double value);
    // A one-line text as the viewer shows it: blanks collapsed, "++" separators made readable.
    static QString cleanText(const QString &text);
    // A long text: its paragraphs ("++" or line breaks apart) on lines of their own, CR LF between them.
    static QString paragraphs(const QString &text);
};
