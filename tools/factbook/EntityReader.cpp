/*
 * Finds and loads entity JSON files under one root folder, made absolute once by the constructor.
 * entityFiles() lists readable candidates, unreadableEntries() lists folders named like them,
 * read() parses one file into an Entity with its code and key order, and summaryNames() reads the
 * optional SUMMARY.md. All file reads go through RegularFile::read with a size cap, and a failure
 * becomes an ImportError naming the path. The static helpers member(), textAt() and
 * isNewerLayout() walk parsed objects leniently, matching keys by trimmed, case-blind names.
 */
#include "tools/factbook/EntityReader.h"

#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"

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
    // Exactly two lower-case letters before ".json": "au.json" matches, "AU.json" and "aus.json"
    // do not; group 1 is the code read() stores.
    static const QRegularExpression pattern(QStringLiteral("^([a-z]{2})\\.json$"));
    return pattern;
}

} // namespace

// An absolute root keeps later joined paths and error messages independent of the working
// directory.
EntityReader::EntityReader(QString rootFolder) : m_root(QDir(rootFolder).absolutePath())
{
    if (!QFileInfo(m_root).isDir())
        throw ImportError(QStringLiteral("Factbook folder not found: %1").arg(m_root));
}

QStringList EntityReader::entityFiles() const
{
    QStringList files;
    const QDir root(m_root);
    // Both levels are sorted by name, so files come in region order, then code order.
    for (const QString &region : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(region));
        // QDir::System as well: a FIFO or device named like an entity is refused by read(), not skipped.
        for (const QString &file :
             folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name)) {
            // Files such as "readme.json" pass the wildcard but not the pattern and are left out.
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
        // Directories, hidden ones too, named like entity files; regular files never appear in
        // this list.
        for (const QString &name : folder.entryList(
                     {QStringLiteral("*.json")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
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
    // The cap bounds memory before parsing.
    const QByteArray bytes = RegularFile::read(path, EntityLimit);
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The offset is a byte position in the file.
    if (error.error != QJsonParseError::NoError)
        throw ImportError(QStringLiteral("%1: malformed JSON at offset %2: %3")
                                  .arg(path)
                                  .arg(error.offset)
                                  .arg(error.errorString()));
    if (!document.isObject())
        throw ImportError(QStringLiteral("%1: not a JSON object").arg(path));

    Entity entity;
    entity.relativePath = relativePath;
    // The code comes from the file name, so a path whose name does not match the pattern leaves it
    // empty.
    entity.code = entityFileName().match(QFileInfo(relativePath).fileName()).captured(1);
    entity.data = document.object();
    // Key order is taken from the raw bytes because QJsonObject keeps its keys sorted.
    entity.order = KeyOrder::of(bytes);
    return entity;
}

QHash<QString, QString> EntityReader::summaryNames() const
{
    QHash<QString, QString> names;
    const QString path = QDir(m_root).filePath(QStringLiteral("SUMMARY.md"));
    // exists() is false for a dangling symlink; such a link still goes on to read(), which raises
    // ImportError rather than passing it over.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return names;
    // "`au` Austria" gives "au" and "Austria"; the lazy name with \s*$ drops trailing blanks.
    static const QRegularExpression line(QStringLiteral("^`([a-z]{2})`\\s+(.+?)\\s*$"));
    for (const QString &text : QString::fromUtf8(RegularFile::read(path, EntityLimit)).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        // For a code listed twice, the first line wins.
        if (match.hasMatch() && !names.contains(match.captured(1)))
            names.insert(match.captured(1), match.captured(2));
    }
    return names;
}

// The exact lookup is tried first; the fallback scans in QJsonObject's sorted key order, so when
// several keys match loosely, the first in that order wins.
QJsonValue EntityReader::member(const QJsonObject &object, const QString &key)
{
    const auto exact = object.constFind(key);
    if (exact != object.constEnd())
        return *exact;
    const QString wanted = key.trimmed();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Each key must lead to an object, and the last object must hold a string "text":
// {"Capital":{"name":{"text":"Vienna"}}} with path Capital, name gives "Vienna". The final lookup
// is exact, not through member().
QString EntityReader::textAt(const QJsonObject &root, const QStringList &path, bool *present)
{
    if (present)
        *present = false;
    QJsonObject node = root;
    for (const QString &key : path) {
        const QJsonValue value = member(node, key);
        if (!value.isObject())
            return {};
        node = value.toObject();
    }
    const QJsonValue text = node.value(QStringLiteral("text"));
    if (!text.isString())
        return {};
    if (present)
        *present = true;
    return text.toString();
}

namespace {

const QRegularExpression &yearKey()
{
    // "Real GDP growth rate 2024" splits into the field name and "2024"; only years 1900 to 2099
    // count.
    static const QRegularExpression pattern(QStringLiteral("^(.*\\S)\\s+((?:19|20)\\d\\d)\\s*$"));
    return pattern;
}

} // namespace

// Walks category, field and part; a level that is no object reads as empty and is skipped. The
// first plain-string note or year key that repeats its field's name decides.
bool EntityReader::isNewerLayout(const QJsonObject &entity)
{
    // Plain-string notes and year-keyed facts appear only in the newer layout.
    for (auto category = entity.constBegin(); category != entity.constEnd(); ++category) {
        const QJsonObject fields = category->toObject();
        for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
            const QJsonObject parts = field->toObject();
            for (auto part = parts.constBegin(); part != parts.constEnd(); ++part) {
                if (part.key() == u"note" && part->isString())
                    return true;
                const QRegularExpressionMatch match = yearKey().match(part.key());
                if (match.hasMatch()
                    && match.captured(1).compare(field.key().trimmed(), Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}
