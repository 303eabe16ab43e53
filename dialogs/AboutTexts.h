#pragma once

#include <QString>

// The texts of the About box, built from the build's settings.
namespace AboutTexts {

// "About " + company + " " + title.
QString caption();
// Company and title, as the title label shows them.
QString title();
// "Version 1.0.38" style, no leading zeros.
QString version(int major, int minor, int revision);
QString version();
// The twelve lines that credit the data's source and count the countries,
// joined by CR LF with none after the last.
QString credits(int countryCount);
inline constexpr int CreditsLineCount = 12;

} // namespace AboutTexts
