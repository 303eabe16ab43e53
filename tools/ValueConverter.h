#pragma once

#include "tools/ColumnSpec.h"

#include <QString>
#include <QVariant>

// What became of one value.
enum class ValueOutcome {
    Missing,          // the entity has no such entry: Null
    Text,             // a text column filled
    Number,           // a number read
    NotAvailableFlag, // "NA" stored as -1, the viewer's "not available"
    NotAvailableNull, // "NA" in a column that can be negative: Null
    NoNumber,         // no number at the start ("uninhabited", "see entry for ..."): Null
    Rejected          // a number that the column cannot hold (negative, out of range): Null
};

struct ConvertedValue
{
    QVariant value; // a null QVariant stands for Null
    ValueOutcome outcome = ValueOutcome::Missing;
};

// Turns an entity's text into the value of a column.
class ValueConverter
{
public:
    // present: whether the entity has the entry at all.
    static ConvertedValue convert(const ColumnSpec &column, const QString &text, bool present);
    // A text as the viewer shows it: blanks collapsed, "++" separators made readable.
    static QString cleanText(const QString &text);
};
