/*
 * Turns a table read from a Jet file into a serialized SQLite database image, and keeps recent
 * images in a small least-recently-used cache keyed by the file's identity and the folded table
 * name. jetTableImage builds a one-table in-memory database whose declared types carry the DAO
 * codes back, fills it in one transaction and serializes it. JetTableCache::image looks the key up
 * under the mutex. On a miss, it runs the loader and jetTableImage while still holding the mutex,
 * and it remembers images, missing tables and corrupt-file errors alike.
 */
#include "core/data/engine/jet/JetTableCache.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/SqliteStatement.h"
#include "core/errors/AppError.h"

#include <QFile>
#include <QMutexLocker>
#include <QSet>

#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Type names that give each Jet type's DAO code back (DaoType).
QString declaredType(int jetType)
{
    // Any code not listed, 4 among them, gets Long's type name.
    switch (jetType) {
    case 1:
        return DeclaredType::Boolean;
    case 2:
        return DeclaredType::Byte;
    case 3:
        return DeclaredType::SmallInt;
    case 5:
        return DeclaredType::Currency;
    case 6:
        return DeclaredType::Single;
    case 7:
        return DeclaredType::Double;
    case 8:
        return DeclaredType::DateTime;
    case 9:
        return DeclaredType::Binary;
    // Jet compares and sorts texts without regard to letter case.
    case 10:
        // SQLite's NOCASE ignores the case of ASCII letters only.
        return DeclaredType::Text + QStringLiteral(" COLLATE NOCASE");
    case 11:
        return DeclaredType::LongBinary;
    case 12:
        return DeclaredType::Memo + QStringLiteral(" COLLATE NOCASE");
    case 15:
        return DeclaredType::Guid;
    case 16:
        return DeclaredType::Numeric;
    default:
        return DeclaredType::Long; // Long, and the complex columns' ids
    }
}

struct ConnectionCloser
{
    void operator()(sqlite3 *handle) const { sqlite3_close_v2(handle); }
};

// What went wrong in building a table's image: the engine's own account,
// and the table it was building.
[[noreturn]] void failed(sqlite3 *handle, const QString &table)
{
    const QString said = QString::fromUtf8(sqlite3_errmsg(handle));
    // Only an engine out-of-memory gets the general OutOfMemory number; every other engine failure
    // counts as a damaged file, which the cache below remembers.
    if (sqlite3_errcode(handle) == SQLITE_NOMEM)
        throw AppError(ErrorNumber::OutOfMemory,
                       QStringLiteral("Out of memory while loading the Jet table '%1': %2").arg(table, said));
    throw AppError(DataErrorNumber::CorruptDatabase,
                   QStringLiteral("The Jet table '%1' cannot be read: %2.").arg(table, said));
}

void exec(sqlite3 *handle, const QString &sql, const QString &table)
{
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failed(handle, table);
}

// A damaged catalog can give one table two columns of the same name, which
// no query could tell apart; the engine compares names without ASCII case.
void requireDistinctColumns(const JetTable &table, const QString &name)
{
    QSet<QString> seen;
    for (const JetColumn &column : table.columns) {
        // Folded by the engine's ASCII rule, so "Name" and "NAME" collide while "É" and "é" do
        // not.
        const QString folded = Sqlite::foldedName(column.name);
        if (seen.contains(folded))
            throw AppError(
                    DataErrorNumber::CorruptDatabase,
                    QStringLiteral("The Jet table '%1' is damaged: it has more than one column named '%2'.")
                            .arg(name, column.name));
        seen.insert(folded);
    }
}

} // namespace

QByteArray jetTableImage(const JetTable &table, const QString &name)
{
    sqlite3 *raw = nullptr;
    // A private in-memory database for each table, so a name from the file can meet nothing else.
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned at once, so every throw below closes it; a failed open usually still returns a handle,
    // which carries the message that failed reads.
    std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    if (rc != SQLITE_OK)
        failed(raw, name);
    // Checked before create table, so the error describes the damaged catalog instead of the
    // engine's duplicate-column complaint.
    requireDistinctColumns(table, name);

    QStringList columns;
    QStringList parameters;
    for (const JetColumn &column : table.columns) {
        columns.append(Sqlite::quotedIdentifier(column.name) + QLatin1Char(' ') + declaredType(column.jetType));
        parameters.append(QStringLiteral("?"));
    }
    exec(db.get(), QStringLiteral("create table %1 (%2)").arg(Sqlite::quotedIdentifier(name), columns.join(", ")),
         name);

    // One transaction for all rows; without it, each insert would commit on its own.
    exec(db.get(), QStringLiteral("begin"), name);
    const QByteArray insert = QStringLiteral("insert into %1 values (%2)")
                                      .arg(Sqlite::quotedIdentifier(name), parameters.join(", "))
                                      .toUtf8();
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), insert.constData(), int(insert.size()), &rawStatement, nullptr) != SQLITE_OK)
        failed(db.get(), name);
    Sqlite::Statement statement(rawStatement);
    // The reader gives Null, whole numbers, reals, texts and bytes only.
    for (const QVariantList &row : table.rows) {
        // SQLite's parameter positions count from 1.
        for (int i = 0; i < row.size(); ++i)
            Sqlite::bind(statement.get(), i + 1, row.at(i));
        // An insert that does not finish with SQLITE_DONE abandons the whole image.
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            failed(db.get(), name);
        // Resetting lets the same prepared insert run again with the next row's bindings.
        sqlite3_reset(statement.get());
    }
    // Finalized here, not at scope end, so no statement is open when the transaction commits and
    // the database is serialized.
    statement.reset();
    exec(db.get(), QStringLiteral("commit"), name);

    sqlite3_int64 size = 0;
    // Flags 0 ask SQLite for a fresh copy that it allocates; that copy is moved into a QByteArray
    // and released with sqlite3_free.
    unsigned char *bytes = sqlite3_serialize(db.get(), "main", &size, 0);
    if (!bytes)
        failed(db.get(), name);
    QByteArray image(reinterpret_cast<const char *>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}

JetTableCache::JetTableCache(Loader loader, int capacity) : m_loader(std::move(loader)), m_capacity(capacity) {}

JetTableCache::Image JetTableCache::image(const QString &path, const QString &table)
{
    // stat() rather than QFileInfo: its times take no detour through time zones.
    struct stat status = {};
    // A file that cannot be stat'ed gets size and times of 0 in its key.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        status = {};
    // For example, a.mdb of 4096 bytes, modified at 12 s and 500 ns, with table Countries gives
    // "a.mdb\n4096\n12.500\ncountries". A rewritten file therefore gets a new key and is read
    // afresh.
    const QString key = QStringLiteral("%1\n%2\n%3.%4\n%5")
                                .arg(path)
                                .arg(qint64(status.st_size))
                                .arg(qint64(status.st_mtim.tv_sec))
                                .arg(qint64(status.st_mtim.tv_nsec))
                                .arg(Sqlite::foldedName(table));

    QMutexLocker lock(&m_mutex);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key) {
            // Moved to the end, which holds the entry used most recently; the front holds the one
            // unused longest.
            m_entries.move(i, m_entries.size() - 1);
            // A remembered failure is thrown again without running the helper.
            if (m_entries.last().failure)
                throw *m_entries.last().failure;
            return m_entries.last().image;
        }
    }

    const auto keep = [this](Entry entry) {
        // Evicts from the front, the entry unused longest.
        if (m_entries.size() >= m_capacity)
            m_entries.removeFirst();
        m_entries.append(std::move(entry));
    };
    try {
        const std::optional<JetTable> loaded = m_loader(path, table);
        Image image;
        if (loaded) {
            try {
                // A shared pointer to const bytes, so the connections that attach this image share
                // one copy, which lives until the last of them lets go.
                image = std::make_shared<const QByteArray>(jetTableImage(*loaded, table));
            } catch (const AppError &error) {
                // Keeps the error's number and adds the file's path to its text.
                throw AppError(error.number(),
                               QStringLiteral("%1 The file is '%2'.").arg(error.description(), path));
            }
        }
        // A missing table is remembered too, as a null image, so asking again does not rerun the
        // helper.
        keep({key, image, std::nullopt});
        return image;
    } catch (const AppError &error) {
        // Only the file's own faults: a reader that could not be started
        // may start next time.
        if (error.number() == DataErrorNumber::CorruptDatabase)
            keep({key, nullptr, error});
        // Other errors, such as OutOfMemory or a failed start, are rethrown without an entry.
        throw;
    }
}
