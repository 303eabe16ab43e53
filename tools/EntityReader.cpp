/*
 * Reads a factbook folder laid out as region folders holding files named by a two-letter code and
 * ".json". The constructor makes the root absolute and refuses a missing folder, so each later
 * call can join paths onto it. entityFiles lists the files, read parses one into an Entity,
 * summaryNames reads codes and names from SUMMARY.md, and textAt walks nested JSON objects to a
 * "text" string.
 */
#include "tools/EntityReader.h"

#include "tools/ImportError.h"
#include "tools/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {

// The largest entity file of the package is about 55 kB.
constexpr qint64 EntityLimit = 16 * 1024 * 1024;

const QRegularExpression &entityFileName()
{
    // Two lowercase letters and ".json", with the code captured: "fr.json" matches, while
    // "FR.json" and "fra.json" do not.
    static const QRegularExpression pattern(QStringLiteral("^([a-z]{2})\\.json$"));
    return pattern;
}

} // namespace

EntityReader::EntityReader(QString rootFolder) : m_root(QDir(rootFolder).absolutePath())
{
    if (!QFileInfo(m_root).isDir())
        throw ImportError(QStringLiteral("Factbook folder not found: %1").arg(m_root));
}

QStringList EntityReader::entityFiles() const
{
    QStringList files;
    const QDir root(m_root);
    for (const QString &region : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(region));
        // QDir::System as well: a FIFO or device named like an entity is refused by read(), not skipped.
        for (const QString &file :
             folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name)) {
            // Within each region, only names matching the pattern count, sorted by name, as
            // "region/code.json".
            if (entityFileName().match(file).hasMatch())
                files << region + u'/' + file;
        }
    }
    if (files.isEmpty())
        throw ImportError(QStringLiteral("No entity files (<region>/<code>.json) in %1").arg(m_root));
    return files;
}

QStringList EntityReader::unreadableEntries() const
{
    QStringList entries;
    const QDir root(m_root);
    for (const QString &region : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(region));
        // Folders, hidden ones included, that are named like entity files and so are never read as
        // entities.
        for (const QString &name : folder.entryList({QStringLiteral("*.json")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entityFileName().match(name).hasMatch())
                entries << region + u'/' + name;
        }
    }
    return entries;
}

Entity EntityReader::read(const QString &relativePath) const
{
    const QString path = QDir(m_root).filePath(relativePath);
    QJsonParseError error;
    // The file is read with a bound of 16 MiB before it is parsed.
    const QJsonDocument document = QJsonDocument::fromJson(RegularFile::read(path, EntityLimit), &error);
    if (error.error != QJsonParseError::NoError)
        throw ImportError(QStringLiteral("%1: malformed JSON at offset %2: %3")
                              .arg(path)
                              .arg(error.offset)
                              .arg(error.errorString()));
    if (!document.isObject())
        throw ImportError(QStringLiteral("%1: not a JSON object").arg(path));

    Entity entity;
    entity.relativePath = relativePath;
    // The code comes from the file name: "europe/fr.json" gives "fr".
    entity.code = entityFileName().match(QFileInfo(relativePath).fileName()).captured(1);
    entity.data = document.object();
    return entity;
}

QHash<QString, QString> EntityReader::summaryNames() const
{
    QHash<QString, QString> names;
    const QString path = QDir(m_root).filePath(QStringLiteral("SUMMARY.md"));
    // With no summary there are no names. A symbolic link is passed on to be read even when its
    // target is missing.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return names;
    static const QRegularExpression line(QStringLiteral("^`([a-z]{2})`\\s+(.+?)\\s*$"));
    for (const QString &text : QString::fromUtf8(RegularFile::read(path, EntityLimit)).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        // Lines such as "`fr`  France " give "fr" → "France", the trailing spaces dropped; a
        // code's first line wins over any later ones.
        if (match.hasMatch() && !names.contains(match.captured(1)))
            names.insert(match.captured(1), match.captured(2));
    }
    return names;
}

QString EntityReader::textAt(const QJsonObject &root, const QStringList &path, bool *present)
{
    if (present)
        *present = false;
    QJsonObject node = root;
    // Every key on the path must lead to an object: {"Capital":{"name":{"text":"X"}}} with the
    // path Capital, name gives "X". An empty path reads the root's own "text".
    for (const QString &key : path) {
        const QJsonValue value = node.value(key);
        if (!value.isObject())
            return {};
        node = value.toObject();
    }
    const QJsonValue text = node.value(QStringLiteral("text"));
    if (!text.isString())
        return {};
    // present is set only when a string was found, so an empty string that is present can be told
    // from one that is missing.
    if (present)
        *present = true;
    return text.toString();
}
