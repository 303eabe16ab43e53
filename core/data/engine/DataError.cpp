/*
 * Builds every AppError of the database layer: a number in the style of the Jet engine and a
 * description that names the file, column or table concerned. fromEngine sorts SQLite result codes
 * into those numbers. Any code it does not pick out becomes EngineError carrying the engine's own
 * message. The link, loop and not-a-file cases share the missing-file number, so callers that test
 * for a missing file treat them alike. The open failures share CannotOpenFile.
 */
#include "core/data/engine/DataError.h"

#include "core/data/CountrySchema.h"

#include <sqlite3.h>

namespace {

QString quoted(const QString &name)
{
    // Wraps the name in single quotes as it stands; quotes inside it are not doubled.
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

// The name after SQLite's "no such table: " or "no such column: ", if the
// message has that form.
bool nameAfter(const QString &message, QLatin1StringView prefix, QString *name)
{
    // name is written only when the prefix matches, so on false the caller's variable keeps its
    // old value. A message "no such table: tbl_X " gives tbl_X, trimmed.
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

AppError DataError::brokenLink(const QString &path, const QString &target)
{
    // Keeps the missing-file number although a name is present, because no database file can be
    // reached through it.
    return {DataErrorNumber::FileNotFound,
            QStringLiteral("Could not find file %1: it is a link to %2, which does not exist. Put the database "
                           "file itself in its place.")
                    .arg(quoted(path), quoted(target))};
}

AppError DataError::linkLoop(const QString &path)
{
    return {DataErrorNumber::FileNotFound,
            QStringLiteral("Could not find file %1: it is a link that leads round in a loop of links. Put the "
                           "database file itself in its place.")
                    .arg(quoted(path))};
}

AppError DataError::notAFile(const QString &path, const QString &kind)
{
    // kind goes in without quotes and must read as a noun phrase, such as "a folder".
    return {DataErrorNumber::FileNotFound,
            QStringLiteral("Could not find file %1: that name belongs to %2, not to a database file. Move it "
                           "away and put the database file in its place.")
                    .arg(quoted(path), kind)};
}

AppError DataError::noPrivateCopy(const QString &path, const QString &reason)
{
    return {DataErrorNumber::CannotOpenFile,
            QStringLiteral("The database engine cannot open the file %1. A program that was changing it "
                           "left files beside it, so it is read through a copy in the temporary folder, "
                           "and that copy cannot be made: %2. Make room in the temporary folder or give "
                           "read permission for the database.")
                    .arg(quoted(path), reason)};
}

AppError DataError::unusableLeftover(const QString &path, const QString &leftover, const QString &reason)
{
    return {DataErrorNumber::CannotOpenFile,
            QStringLiteral("The database engine cannot open the file %1. A program that was changing it "
                           "stopped and left %2 beside it with unfinished changes, which cannot be used: %3. "
                           "Open the database once with the program that changed it, or remove %2 if the "
                           "unfinished changes do not matter.")
                    .arg(quoted(path), quoted(leftover), reason)};
}

AppError DataError::queryStopped(const QString &path, qint64 limitMs)
{
    // The limit is shown in seconds with its fraction: 2500 ms reads "2.5 seconds", and 30000 ms
    // reads "30 seconds".
    return {DataErrorNumber::QueryTimeout,
            QStringLiteral("The query on %1 was stopped after %2 seconds. The table %3 may be a view "
                           "over an endless or very large query; replace it with a table.")
                    .arg(quoted(path), QString::number(double(limitMs) / 1000.0), CountrySchema::Table)};
}

AppError DataError::specialFile(const QString &path, const QString &why)
{
    // why completes the sentence after "it", so it must read as a verb phrase, such as "is a
    // device".
    return {DataErrorNumber::CannotOpenFile,
            QStringLiteral("The database engine cannot open the file %1: it %2.").arg(quoted(path), why)};
}

AppError DataError::valueTooLarge(const QString &path, qint64 limitMB)
{
    return {DataErrorNumber::RecordTooLarge,
            QStringLiteral("Record is too large. A value in %1 would be longer than the limit of %2 MB; the "
                           "table tbl_Country may be a view that builds such a value.")
                    .arg(quoted(path), QString::number(limitMB))};
}

AppError DataError::queryTooLarge(const QString &path, qint64 limitMB)
{
    // Uses the general out-of-memory number rather than a database one, the same number that
    // SQLITE_NOMEM gives below.
    return {ErrorNumber::OutOfMemory,
            QStringLiteral("Out of memory. The query on %1 needs more than the database engine's limit of "
                           "%2 MB.")
                    .arg(quoted(path), QString::number(limitMB))};
}

AppError DataError::resultTooLarge(const QString &path, qint64 limitMB)
{
    return {ErrorNumber::OutOfMemory,
            QStringLiteral("Out of memory. The values read from %1 are larger than the limit of %2 MB.")
                    .arg(quoted(path), QString::number(limitMB))};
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
    // Masking with 0xff reduces an extended SQLite result code to its primary code.
    // SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR, so every extended variant takes the case
    // of its family.
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
        return unrecognizedFormat(path);
    case SQLITE_CORRUPT:
        return {DataErrorNumber::CorruptDatabase,
                QStringLiteral("Cannot open database %1. It may not be a database that your application "
                               "recognizes, or the file may be corrupt.")
                        .arg(quoted(path))};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return cannotOpenFile(path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {DataErrorNumber::FileInUse,
                QStringLiteral("Could not use %1; file already in use.").arg(quoted(path))};
    case SQLITE_IOERR:
        return {DataErrorNumber::DiskError,
                QStringLiteral("Disk or network error while reading %1: %2").arg(quoted(path), engineMessage)};
    case SQLITE_NOMEM:
        // Memory failures give no path, unlike the other cases.
        return {ErrorNumber::OutOfMemory, QStringLiteral("Out of memory")};
    case SQLITE_ERROR:
        // Only these two message forms of a generic SQLite error are recognized. They depend on
        // SQLite's English message text, and any other SQLITE_ERROR message falls through to
        // EngineError.
        if (nameAfter(engineMessage, QLatin1StringView("no such table: "), &name))
            return {DataErrorNumber::TableNotFound,
                    QStringLiteral("The database engine cannot find the input table or query %1. Make sure "
                                   "it exists and that its name is spelled correctly.")
                            .arg(quoted(name))};
        // A missing column gets the Jet number for too few parameters, with "Expected 1" fixed in
        // the text.
        if (nameAfter(engineMessage, QLatin1StringView("no such column: "), &name))
            return {DataErrorNumber::TooFewParameters,
                    QStringLiteral("Too few parameters. Expected 1. The column %1 does not exist.")
                            .arg(quoted(name))};
        break;
    default:
        break;
    }
    // The engine's message is kept verbatim for every code not handled above.
    return {DataErrorNumber::EngineError,
            QStringLiteral("Database engine error in %1: %2").arg(quoted(path), engineMessage)};
}
