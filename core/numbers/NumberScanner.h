#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The marks a decimal number is written with.
struct NumberSyntax
{
    QString decimal = QStringLiteral(".");
    // Thousands separator, empty for none. It counts only between digits of
    // the integer part.
    QString group;
    QStringList minus{QStringLiteral("-")};
    QStringList plus{QStringLiteral("+")};
    // Empty: no exponent part.
    QStringList exponent{QStringLiteral("e"), QStringLiteral("E")};
    // Whether "5." counts as "5" with its point, or ends before the point.
    bool pointWithoutDigits = true;

    // Point as separator, no grouping: how numbers are read from texts that
    // do not depend on the user's locale.
    static NumberSyntax point() { return {}; }
};

// A decimal number read from the start of a text: an optional sign, digits
// with at most one decimal mark (and, when the syntax has one, thousands
// separators), then optionally an exponent mark with an optional sign and
// digits. An exponent mark without digits is not part of the number.
struct ScannedNumber
{
    bool negative = false;
    QString integerDigits; // without separators
    QString fractionDigits;
    qint64 exponent = 0; // its size is capped far beyond any double
    // Every thousands separator stood between groups of three digits, the
    // first group holding one to three.
    bool groupsValid = true;
    // How many characters of the text the number takes.
    qsizetype length = 0;

    double value() const;
};

// The longest number at the start of `text`; none when it starts with no
// digit (after the sign). Nothing is skipped: blanks are the caller's.
std::optional<ScannedNumber> scanNumber(QStringView text, const NumberSyntax &syntax = NumberSyntax::point());

// The whole of `text` as one number, or none.
std::optional<ScannedNumber> scanWholeNumber(QStringView text,
                                             const NumberSyntax &syntax = NumberSyntax::point());
