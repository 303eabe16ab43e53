#include "tools/output/FlagMatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// Entities whose Internet code is missing or does not name their flag.
// An empty value means no flag: the Factbook gives these none.
const QHash<QString, QString> &ownTable()
{
    static const QHash<QString, QString> table{
            {"at", "au"}, // Ashmore and Cartier Islands: the flag of Australia
            {"cr", "au"}, // Coral Sea Islands
            {"um", "us"}, // US Pacific Island Wildlife Refuges: the flag of the US
            {"wq", "us"}, // Wake Island
            {"bq", "us"}, // Navassa Island
            {"ax", "gb"}, // Akrotiri: the flag of the UK
            {"dx", "gb"}, // Dhekelia
            {"jn", "no"}, // Jan Mayen: the flag of Norway
            {"ip", "fr"}, // Clipperton Island: the flag of France
            {"kv", "xk"}, // Kosovo: user-assigned code
            {"sx", "gs"}, // South Georgia and the South Sandwich Islands
            {"gz", ""},   // Gaza Strip: no flag description in the Factbook
            {"we", ""},   // West Bank
    };
    return table;
}

} // namespace

FlagMatcher::FlagMatcher(QString pngFolder) : m_folder(std::move(pngFolder)) {}

QString FlagMatcher::isoCode(const QString &factbookCode, const QString &internetCountryCode)
{
    const auto own = ownTable().constFind(factbookCode.toLower());
    if (own != ownTable().constEnd())
        return own.value();
    // The first code named: "metropolitan France - .fr; French Guiana - .gf; ...".
    static const QRegularExpression code(QStringLiteral("\\.([A-Za-z]{2})\\b"));
    const QRegularExpressionMatch match = code.match(internetCountryCode);
    if (!match.hasMatch())
        return {};
    const QString iso = match.captured(1).toLower();
    return iso == u"uk" ? QStringLiteral("gb") : iso;
}

QString FlagMatcher::flagFile(const QString &isoCode) const
{
    static const QRegularExpression safe(QStringLiteral("^[a-z]{2}$"));
    if (m_folder.isEmpty() || !safe.match(isoCode).hasMatch())
        return {};
    const QString path = QDir(m_folder).filePath(isoCode + QStringLiteral(".png"));
    // Anything of that name counts: the copy refuses what is not a regular file.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink() ? path : QString();
}

QString FlagMatcher::problemWith(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    // Through links: a link to a PNG file is a flag, a link to /etc/hostname is not.
    if (!info.exists())
        return info.isSymLink() ? QStringLiteral("a link that leads nowhere") : QStringLiteral("not found");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (info.size() > limit)
        return QStringLiteral("larger than %1 MB").arg(limit >> 20);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (file.read(signature.size()) != signature)
        return QStringLiteral("not a PNG picture");
    return {};
}
