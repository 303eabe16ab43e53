#pragma once

#include <QString>
#include <QStringList>

// How a fact is stored: the declared type name tells the viewer's data layer
// which DAO type code the column has.
enum class ValueKind { Text, Memo, Double, Currency, Short, Long };

const char *declaredTypeName(ValueKind kind);
bool isNumeric(ValueKind kind);

// One fact column of tbl_Country: where its values come from in the
// Factbook and where the template shows it.
struct ColumnSpec
{
    enum class Role {
        Fact,         // a slot of a Factbook field: its own text, a part or its note
        EarlierYears, // the earlier years of the fact in the column named by `of`
        Edition       // the data's edition, the same for every entity
    };

    QString name;  // the column's name: unique, the field's or "Field: part"
    QString label; // what the reader sees on its row (the Factbook's field or part name)
    QString tab;
    QString group; // the group heading it sits under; empty at the tab's level
    Role role = Role::Fact;
    // The Factbook's section, field and slot (OutlineField::OwnText, the
    // note or a part's name).
    QString section;
    QString field;
    QString slot;
    QString of; // EarlierYears: the column whose earlier years it gives
    // A field's own text: the parts too rare for rows of their own, written
    // after it each on a line that names it ("Ascension Island: ...").
    QStringList foldedParts;
    int entities = 0;

    ValueKind kind = ValueKind::Memo;
    // A column of figures: each entity's text leads with a figure in `unit`
    // (after `prefix`, "$" for money; with a scale word from a million up
    // where the Factbook writes them so), which is also stored as a number.
    QString unit;
    QString prefix;
    bool scaleWords = false;
    bool figures() const { return isNumeric(kind); }

    // "Government/Executive branch/chief of state".
    QString source() const;
};
