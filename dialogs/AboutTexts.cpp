/*
 * Builds the About box's texts from BuildInfo constants. Each wording passes through
 * QCoreApplication::translate in the "AboutTexts" context, so a loaded translation replaces the
 * English. caption builds on title, and the version with no arguments uses the build's own
 * numbers. credits joins its lines into one block.
 */
#include "dialogs/AboutTexts.h"

#include "toolkit/BuildInfo.h"

#include <QCoreApplication>
#include <QStringList>

namespace AboutTexts {

QString title()
{
    return QString::fromUtf8(BuildInfo::Company) + QLatin1Char(' ') + QString::fromUtf8(BuildInfo::Title);
}

QString caption()
{
    // The translated pattern's %1 takes the company and title together.
    return QCoreApplication::translate("AboutTexts", "About %1").arg(title());
}

QString version(int major, int minor, int revision)
{
    // Each arg fills the lowest remaining placeholder, with no padding: 1, 0, 38 gives "Version
    // 1.0.38".
    return QCoreApplication::translate("AboutTexts", "Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString version()
{
    return version(BuildInfo::VersionMajor, BuildInfo::VersionMinor, BuildInfo::VersionRevision);
}

QString credits(int countryCount)
{
    // Twelve entries, three of them empty for blank lines. The layout sizes the credits box from
    // CreditsLineCount, so adding or removing an entry means changing that count too.
    const QStringList lines = {
            QCoreApplication::translate("AboutTexts", "Please send questions, comments, and suggestions to:"),
            QString::fromUtf8(BuildInfo::FeedbackEmail),
            QString(),
            QCoreApplication::translate("AboutTexts", "Country Count: %1").arg(countryCount),
            QString(),
            QCoreApplication::translate(
                    "AboutTexts", "All information contained within is property of the CIA and all accuracy is"),
            QCoreApplication::translate(
                    "AboutTexts", "a direct result of CIA compilation of this information. Pellwick Software"),
            QCoreApplication::translate(
                    "AboutTexts", "has only built this application to better display the given information."),
            QCoreApplication::translate("AboutTexts",
                                        "Neither this program nor its information content is for sale."),
            QString(),
            QCoreApplication::translate("AboutTexts",
                                        "The information contained in this program was taken off the CIA World"),
            QCoreApplication::translate(
                    "AboutTexts", "FactBook Site. This site can be found at the following internet address:"),
    };
    // CR LF between lines and none after the last, so twelve lines give eleven separators.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace AboutTexts
