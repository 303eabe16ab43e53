#include "core/data/engine/jet/JetConnection.h"

#include "core/data/engine/jet/JetReader.h"
#include "core/data/engine/jet/JetTableCache.h"
#include "core/errors/AppError.h"

#include <QSet>

#include <sqlite3.h>

namespace {

// One cache for the program: every list load and page build opens the file
// anew, and only a cache that outlives them spares the helper runs.
JetTableCache &tableCache()
{
    static JetTableCache cache([](const QString &path, const QString &table) {
        return JetReader(JetReader::installedProgram()).readTable(path, table);
    });
    return cache;
}

const QLatin1StringView missingTable("no such table: ");

// Keeps an image alive for as long as the connection that reads it: SQLite
// destroys a function's user data only once it has closed the connection's
// databases.
void keepImage(void *image)
{
    delete static_cast<JetTableCache::Image *>(image);
}

void noResult(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_null(context);
}

// Attaches image, without copying it, as a read-only schema of its own; its
// table is then found by its plain name.
bool attach(sqlite3 *handle, const JetTableCache::Image &image)
{
    int schemas = 0;
    while (true) {
        const QByteArray schema = "jet" + QByteArray::number(++schemas);
        const QByteArray attachSql = "attach database ':memory:' as " + schema;
        if (sqlite3_exec(handle, attachSql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            // The name is taken by an earlier table: try the next one.
            if (QString::fromUtf8(sqlite3_errmsg(handle)).contains(QLatin1StringView("already in use")))
                continue;
            return false;
        }
        const QByteArray keeper = "kartavia_" + schema + "_image";
        if (sqlite3_create_function_v2(handle, keeper.constData(), 0, SQLITE_UTF8,
                                       new JetTableCache::Image(image), noResult, nullptr, nullptr, keepImage)
            != SQLITE_OK)
            return false;
        // READONLY without FREEONCLOSE: SQLite reads the bytes in place and
        // never writes or frees them.
        auto *bytes = reinterpret_cast<unsigned char *>(const_cast<char *>(image->constData()));
        return sqlite3_deserialize(handle, schema.constData(), bytes, image->size(), image->size(),
                                   SQLITE_DESERIALIZE_READONLY)
                == SQLITE_OK;
    }
}

} // namespace

namespace JetConnection {

int open(sqlite3 **handle)
{
    // Read-only like the attached tables: a query can change nothing.
    return sqlite3_open_v2(":memory:", handle, SQLITE_OPEN_READONLY, nullptr);
}

int prepare(sqlite3 *handle, const QString &jetPath, const QByteArray &sql, sqlite3_stmt **statement,
            const char **tail)
{
    QSet<QString> tried;
    while (true) {
        const int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), statement, tail);
        if (rc != SQLITE_ERROR)
            return rc;
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        if (!message.startsWith(missingTable))
            return rc;
        const QString table = message.mid(missingTable.size());
        if (tried.contains(table))
            return rc;
        tried.insert(table);
        const JetTableCache::Image image = tableCache().image(jetPath, table);
        if (!image || !attach(handle, image)) {
            // Put SQLite's own account of the missing table back in place.
            return sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), statement, tail);
        }
    }
}

} // namespace JetConnection
