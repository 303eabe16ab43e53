#pragma once

#include <QString>

// The number at the start of a text: blanks (spaces, tabs, line feeds)
// anywhere are disregarded, the point is the only decimal separator, and a
// text with no number at its start gives 0. "12,5" is 12, "3 kg" is 3.
double leadingNumericValue(const QString &text);
