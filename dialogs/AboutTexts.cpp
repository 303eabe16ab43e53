#include "dialogs/AboutTexts.h"

#include "toolkit/BuildInfo.h"

#include <QStringList>

namespace AboutTexts {

QString title()
{
    return QString::fromUtf8(BuildInfo::Company) + QLatin1Char(' ') + QString::fromUtf8(BuildInfo::Title);
}

QString caption()
{
    return QStringLiteral("About ") + title();
}

QString version(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString version()
{
    return version(BuildInfo::VersionMajor, BuildInfo::VersionMinor, BuildInfo::VersionRevision);
}

QString credits(int countryCount)
{
    const QStringList lines = {
            QStringLiteral("Please send questions, comments, and suggestions to:"),
            QString::fromUtf8(BuildInfo::FeedbackEmail),
            QString(),
            QStringLiteral("Country Count: ") + QString::number(countryCount),
            QString(),
            QStringLiteral("All information contained within is property of the CIA and all accuracy is"),
            QStringLiteral("a direct result of CIA compilation of this information. Pellwick Software"),
            QStringLiteral("has only built this application to better display the given information."),
            QStringLiteral("Neither this program nor its information content is for sale."),
            QString(),
            QStringLiteral("The information contained in this program was taken off the CIA World"),
            QStringLiteral("FactBook Site. This site can be found at the following internet address:"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace AboutTexts
