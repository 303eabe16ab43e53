#pragma once

#include "tools/columns/ColumnSpec.h"

#include <QString>
#include <QVariant>

// What became of one value.
enum class ValueOutcome {
    Missing,      // the entity has no such entry
    Text,         // a text column filled
    Number,       // a number read
    NotAvailable, // "NA"
    NoNumber,     // no number at the start ("uninhabited", "see entry for ...")
    Rejected      // a number that the column cannot hold (negative, out of range)
};
// A numeric column stores a fact in words as those words and every other
// outcome but Number as notAvailable(); a text column stores Null.

struct ConvertedValue
{
    QVariant value; // a null QVariant stands for Null
    ValueOutcome outcome = ValueOutcome::Missing;
    bool worded = false; // a numeric column holds the fact's words

    bool isNumber() const { return outcome == ValueOutcome::Number; }
};

// Turns an entity's text into the value of a column.
class ValueConverter
{
public:
    // present: whether the entity has the entry at all.
    static ConvertedValue convert(const ColumnSpec &column, const QString &text, bool present);
    // `value` rounded to twelve significant digits, more than any Factbook
    // figure has: 68.02 billion in millions is 68020, not 68019.99999999999.
    static double tidy(double value);
    // A one-line text as the viewer shows it: blanks collapsed, "++" separators made readable.
    static QString cleanText(const QString &text);
    // A long text: its paragraphs ("++" or line breaks apart) on lines of their own, CR LF between them.
    static QString paragraphs(const QString &text);
    // What a numeric column holds for a fact it has no number for: -1, which
    // the viewer shows as "NA", where -1 cannot be a real value; otherwise the
    // text "NA", which the viewer shows unchanged.
    static QVariant notAvailable(const ColumnSpec &column);
    // What a numeric column holds for a fact given in words ("less than 1
    // sq km"): those words, which the viewer shows unchanged; Null when they
    // would read as a number. Words that end in the column's unit lose it,
    // as the page puts the unit after them ("less than 1%" in a "%" column
    // is "less than 1").
    static QVariant wordedValue(const QString &text, const QString &trailer = {});

private:
    static ConvertedValue read(const ColumnSpec &column, const QString &text, bool present);
};
