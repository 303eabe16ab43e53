#pragma once

#include <QString>
#include <QStringView>

// What a Factbook value text says as a number.
struct ParsedNumber
{
    enum class Kind { Number, NotAvailable, NoNumber };

    Kind kind = Kind::NoNumber;
    double value = 0.0;
    // The words after the number, e.g. "sq km" or "% of GDP", without notes or years.
    QString unit;
};

// Reads the number at the start of a Factbook text: "83,871 sq km",
// "$395.5 billion (2014 est.) ++ $394.1 billion (2013 est.)" (first value only),
// "-0.52% (2015 est.)". Scale words (million, billion, trillion) multiply the
// value. A text that starts with words ("less than 1", "uninhabited") holds no
// number: a qualified figure is not the figure.
class NumberParser
{
public:
    static ParsedNumber parse(QStringView text);
};
