#pragma once

#include "tools/FactbookImporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sqlite3.h>

// What the tests of the importer share: a small factbook tree, flags and an
// output folder made afresh for each test, and readers of what was written.
namespace ImporterTesting {

// {"Government": {"Country name": {"conventional short form": {"text": "..."}}}} from a path and a text.
inline void put(QJsonObject &root, const QStringList &path, const QString &text)
{
    if (path.isEmpty()) {
        root.insert(QStringLiteral("text"), text);
        return;
    }
    QJsonObject child = root.value(path.first()).toObject();
    put(child, path.mid(1), text);
    root.insert(path.first(), child);
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// What a flag file begins with: the importer copies only PNG pictures.
inline QByteArray pngFile(const QByteArray &rest)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + rest;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DbCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct StatementCloser
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// Rows of a query as texts ("" for Null, "NULL" is never a Factbook value).
inline QList<QStringList> query(const QString &database, const QString &sql)
{
    QList<QStringList> rows;
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        qWarning("%s: %s", qPrintable(sql), sqlite3_errmsg(db.get()));
        return rows;
    }
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            if (sqlite3_column_type(statement.get(), i) == SQLITE_NULL)
                row << QStringLiteral("NULL");
            else
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), i)));
        }
        rows << row;
    }
    return rows;
}

// Entries of a folder, hidden ones included.
inline QStringList entries(const QDir &folder)
{
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entries of a set written by the importer, with the name of its one
// generation folder made constant.
inline QStringList setEntries(const QDir &folder)
{
    QStringList names = entries(folder);
    for (QString &name : names) {
        if (name.startsWith(QLatin1String(".kartavia-generation-")))
            name = QStringLiteral(".kartavia-generation-*");
    }
    return names;
}

// What a reader of the output folder sees through its entries: the
// database's rows (its bytes when it is no database), the template and each
// flag with its bytes.
inline QString shownSet(const QDir &output)
{
    QStringList parts;
    const QString database = output.filePath(QStringLiteral("kartavia.mdb"));
    const QByteArray bytes = readFile(database);
    if (bytes.startsWith("SQLite format 3")) {
        for (const QStringList &row : query(database, QStringLiteral("select * from tbl_Country order by Id")))
            parts << row.join(u'|');
    } else {
        parts << QStringLiteral("database: ") + QString::fromLatin1(bytes.toHex());
    }
    parts << QStringLiteral("template: ")
                    + QString::fromLatin1(readFile(output.filePath("template.txt")).toHex());
    const QDir flags(output.filePath(QStringLiteral("flags")));
    for (const QString &name : flags.exists() ? entries(flags) : QStringList())
        parts << QStringLiteral("flag %1: %2")
                         .arg(name, QString::fromLatin1(readFile(flags.filePath(name)).toHex()));
    return parts.join(u'\n');
}

inline QString declaredType(const QString &database, const QString &column)
{
    for (const QStringList &row : query(database, QStringLiteral("PRAGMA table_info(tbl_Country)"))) {
        if (row.value(1) == column)
            return row.value(2);
    }
    return {};
}

} // namespace ImporterTesting

class ImporterFixture
{
protected:
    // Writes the small tree; the test classes call it from their init().
    void prepare();
    QString entityPath(const QString &relative) const { return m_factbook.filePath(relative); }
    void writeEntity(const QString &relative, const QList<QPair<QString, QString>> &facts);
    ImportSummary import();
    // Imports a small tree in the final edition's layout instead.
    ImportSummary importFinalEdition();
    QString database() const { return m_output.filePath(QStringLiteral("kartavia.mdb")); }
    QString value(const QString &code, const QString &column);

    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_factbook;
    QDir m_flags;
    QDir m_output;
};
