/*
 * Builds AppError values with fixed database error numbers and texts, each naming the file or
 * column in single quotes. Most builders take just a path or a column name. fromEngine maps an
 * SQLite result code and message onto one of them, or onto a generic engine error that keeps
 * SQLite's own text.
 */
#include "core/DataError.h"

#include <sqlite3.h>

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

// The name after SQLite's "no such table: " or "no such column: ", if the
// message has that form.
bool nameAfter(const QString &message, QLatin1StringView prefix, QString *name)
{
    // When the prefix matches, name gets the rest, trimmed: 'no such column: Area ' gives 'Area'.
    if (!message.startsWith(prefix))
        return false;
    *name = message.mid(prefix.size()).trimmed();
    return true;
}

} // namespace

AppError DataError::fileNotFound(const QString &path)
{
    return {DataErrorNumber::FileNotFound, QStringLiteral("Could not find file %1.").arg(quoted(path))};
}

AppError DataError::cannotOpenFile(const QString &path)
{
    return {DataErrorNumber::CannotOpenFile,
            QStringLiteral("The database engine cannot open the file %1. It is already opened exclusively "
                           "by another user, or you need permission to view its data.")
                    .arg(quoted(path))};
}

AppError DataError::unrecognizedFormat(const QString &path)
{
    return {DataErrorNumber::UnrecognizedFormat,
            QStringLiteral("Unrecognized database format %1.").arg(quoted(path))};
}

AppError DataError::itemNotFound(const QString &column)
{
    return {DataErrorNumber::ItemNotFound,
            QStringLiteral("Item not found in this collection. The column %1 does not exist.")
                    .arg(quoted(column))};
}

AppError DataError::noCurrentRecord()
{
    return {DataErrorNumber::NoCurrentRecord, QStringLiteral("No current record.")};
}

AppError DataError::invalidSql()
{
    return {DataErrorNumber::InvalidSql,
            QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or "
                           "'UPDATE'.")};
}

AppError DataError::charactersAfterEnd()
{
    return {DataErrorNumber::CharactersAfterEnd, QStringLiteral("Characters found after end of SQL statement.")};
}

AppError DataError::objectInvalid()
{
    return {DataErrorNumber::ObjectInvalid, QStringLiteral("Object invalid or no longer set.")};
}

AppError DataError::fromEngine(int resultCode, const QString &engineMessage, const QString &path)
{
    QString name;
    // The low byte is the primary result code, so extended codes fall into their family. For
    // example, SQLITE_IOERR_READ, 266, masks to 10, which is SQLITE_IOERR.
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
        return unrecognizedFormat(path);
    case SQLITE_CORRUPT:
        return {DataErrorNumber::CorruptDatabase,
                QStringLiteral("Cannot open database %1. It may not be a database that your application "
                               "recognizes, or the file may be corrupt.")
                        .arg(quoted(path))};
    case SQLITE_CANTOPEN:
    // Permission and authorization failures are reported the same way as a file that cannot be
    // opened.
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return cannotOpenFile(path);
    case SQLITE_BUSY:
    // A busy or locked database is reported as a file in use, without the engine's text.
    case SQLITE_LOCKED:
        return {DataErrorNumber::FileInUse,
                QStringLiteral("Could not use %1; file already in use.").arg(quoted(path))};
    case SQLITE_IOERR:
        return {DataErrorNumber::DiskError,
                QStringLiteral("Disk or network error while reading %1: %2").arg(quoted(path), engineMessage)};
    case SQLITE_NOMEM:
        // Out of memory uses the general error number rather than a data one, and names no file.
        return {ErrorNumber::OutOfMemory, QStringLiteral("Out of memory")};
    case SQLITE_ERROR:
        // Only these two message forms get their own errors, and any other SQLITE_ERROR breaks out
        // to the generic engine error.
        if (nameAfter(engineMessage, QLatin1StringView("no such table: "), &name))
            return {DataErrorNumber::TableNotFound,
                    QStringLiteral("The database engine cannot find the input table or query %1. Make sure "
                                   "it exists and that its name is spelled correctly.")
                            .arg(quoted(name))};
        // SQLite's missing-column message is reported as too few parameters, expecting 1, with the
        // column named.
        if (nameAfter(engineMessage, QLatin1StringView("no such column: "), &name))
            return {DataErrorNumber::TooFewParameters,
                    QStringLiteral("Too few parameters. Expected 1. The column %1 does not exist.")
                            .arg(quoted(name))};
        break;
    default:
        break;
    }
    // Reached for unlisted codes and for unrecognized SQLITE_ERROR messages, and keeps both the
    // path and SQLite's message.
    return {DataErrorNumber::EngineError,
            QStringLiteral("Database engine error in %1: %2").arg(quoted(path), engineMessage)};
}
