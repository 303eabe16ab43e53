#include "tools/ShapeTableWriter.h"

#include "core/ShapeBlob.h"
#include "core/ShapeReader.h"
#include "tools/ImportError.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>

namespace {

struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct Finalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

ImportError failure(const QString &path, sqlite3 *db)
{
    return ImportError(QStringLiteral("%1: the shapes cannot be written: %2")
                               .arg(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory")));
}

void bindPoint(sqlite3_stmt *statement, int latitude, const std::optional<QPointF> &point)
{
    if (point) {
        sqlite3_bind_double(statement, latitude, point->y());
        sqlite3_bind_double(statement, latitude + 1, point->x());
    } else {
        sqlite3_bind_null(statement, latitude);
        sqlite3_bind_null(statement, latitude + 1);
    }
}

} // namespace

void ShapeTableWriter::write(const QString &databasePath, const QList<ShapeMatch> &matches)
{
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        throw failure(databasePath, db.get());
    auto exec = [&](const char *sql) {
        if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failure(databasePath, db.get());
    };
    exec("BEGIN");
    exec(ShapeReader::CreateStatement);
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "INSERT INTO tbl_Shape VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &rawStatement,
                           nullptr)
        != SQLITE_OK)
        throw failure(databasePath, db.get());
    const std::unique_ptr<sqlite3_stmt, Finalizer> insert(rawStatement);
    for (const ShapeMatch &match : matches) {
        const CountryShape &shape = match.shape;
        sqlite3_stmt *s = insert.get();
        sqlite3_bind_int64(s, 1, shape.id);
        const QByteArray kind = ShapeReader::kindName(shape.kind).toUtf8();
        sqlite3_bind_text(s, 2, kind.constData(), int(kind.size()), SQLITE_TRANSIENT);
        bindPoint(s, 3, shape.place);
        bindPoint(s, 5, shape.capital);
        if (shape.extent > 0)
            sqlite3_bind_double(s, 7, shape.extent);
        else
            sqlite3_bind_null(s, 7);
        QStringList members;
        for (qint32 member : shape.members)
            members.append(QString::number(member));
        const QByteArray memberText = members.join(QLatin1Char(',')).toUtf8();
        if (shape.kind == CountryShape::Kind::Members)
            sqlite3_bind_text(s, 8, memberText.constData(), int(memberText.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(s, 8);
        const QByteArray outline = shape.outline.isEmpty() ? QByteArray() : ShapeBlob::encode(shape.outline);
        if (outline.isEmpty())
            sqlite3_bind_null(s, 9);
        else
            sqlite3_bind_blob(s, 9, outline.constData(), int(outline.size()), SQLITE_TRANSIENT);
        const QByteArray region = shape.region.toUtf8();
        if (region.isEmpty())
            sqlite3_bind_null(s, 10);
        else
            sqlite3_bind_text(s, 10, region.constData(), int(region.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_DONE)
            throw failure(databasePath, db.get());
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    exec("COMMIT");
}
