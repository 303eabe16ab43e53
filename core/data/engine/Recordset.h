#pragma once

#include "core/data/engine/SqliteStatement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class SqliteConnection;

// The rows of one query, read forward only. Columns are found by name, with
// letter case ignored as the engine ignores it.
class Recordset
{
public:
    Recordset(Recordset &&other) noexcept;
    Recordset &operator=(Recordset &&other) noexcept;
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // True when no current row remains.
    bool eof() const;
    // The DAO data-type code of the column (DaoType); a column that declares
    // no type takes the code of its current value.
    int fieldType(const QString &column) const;
    // The column's value in the current row as the engine stores it:
    // qlonglong, double, QString, QByteArray, or a null QVariant for Null.
    QVariant fieldValue(const QString &column) const;
    // The same by a column's position, found once for reading many rows;
    // throws as a missing name does.
    int fieldIndex(const QString &column) const;
    // Whether the column's value in the current row is Null or an empty
    // text, found without copying the value.
    bool fieldEmpty(const QString &column) const;
    int fieldType(int index) const;
    QVariant fieldValue(int index) const;
    void moveNext();
    void close();

private:
    friend class Database;
    Recordset(std::shared_ptr<SqliteConnection> connection, sqlite3_stmt *statement);
    void requireUsable() const;
    int columnIndex(const QString &column) const;
    QVariant columnValue(int index) const;
    void step();

    std::shared_ptr<SqliteConnection> m_connection;
    Sqlite::Statement m_statement;
    // Folded column name (UTF-8) -> index, built at the first lookup by name.
    mutable QHash<QByteArray, int> m_columnIndex;
    // Each column's DAO code, worked out when first asked for.
    mutable QList<int> m_declaredTypes;
    bool m_eof = true;
};
