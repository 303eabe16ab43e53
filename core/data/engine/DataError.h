#pragma once

#include "core/errors/AppError.h"

#include <QString>

// Error numbers of the database layer, in the style of the Jet engine that
// the viewer's users know.
namespace DataErrorNumber {
inline constexpr int EngineError = 3000;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskError = 3043;
inline constexpr int FileInUse = 3045;
inline constexpr int RecordTooLarge = 3047;
inline constexpr int CorruptDatabase = 3049;
inline constexpr int CannotOpenFile = 3051;
inline constexpr int TooFewParameters = 3061;
inline constexpr int TableNotFound = 3078;
inline constexpr int QueryTimeout = 3234;
inline constexpr int InvalidSql = 3129;
inline constexpr int CharactersAfterEnd = 3142;
inline constexpr int ItemNotFound = 3265;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int ObjectInvalid = 3420;
}

// Builds the errors of the database layer. The one place where SQLite's
// result codes become error numbers and descriptions.
class DataError
{
public:
    static AppError fileNotFound(const QString &path);
    // A name that is there but leads to no database file: each says what
    // lies there instead, and keeps the number of a missing file.
    static AppError brokenLink(const QString &path, const QString &target);
    static AppError linkLoop(const QString &path);
    static AppError notAFile(const QString &path, const QString &kind);
    // A name that leads to a file of the running system (/proc, /sys, a device).
    static AppError specialFile(const QString &path, const QString &why);
    // A file that has to be read through a private copy which cannot be made.
    static AppError noPrivateCopy(const QString &path, const QString &reason);
    // A log or journal left beside the database that cannot be used.
    static AppError unusableLeftover(const QString &path, const QString &leftover, const QString &reason);
    // A query stopped at the time limit.
    static AppError queryStopped(const QString &path, qint64 limitMs);
    // A value longer than the engine builds; the engine's memory ceiling
    // reached; more values read by one operation than it may take in.
    static AppError valueTooLarge(const QString &path, qint64 limitMB);
    static AppError queryTooLarge(const QString &path, qint64 limitMB);
    static AppError resultTooLarge(const QString &path, qint64 limitMB);
    static AppError cannotOpenFile(const QString &path);
    static AppError unrecognizedFormat(const QString &path);
    static AppError itemNotFound(const QString &column);
    static AppError noCurrentRecord();
    static AppError invalidSql();
    static AppError charactersAfterEnd();
    static AppError objectInvalid();
    // A failure that SQLite reported with resultCode (primary or extended)
    // and its message, while working on the file at path.
    static AppError fromEngine(int resultCode, const QString &engineMessage, const QString &path);
};
