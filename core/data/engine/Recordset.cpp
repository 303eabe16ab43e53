/*
 * Presents one prepared SQLite statement as a forward-only cursor and shares the connection with
 * the Database that prepared it. The constructor steps to the first row, moveNext steps further,
 * and m_eof marks the end. Const accessors fill, on first use, caches of folded column names and
 * of DAO type codes from the declared types. Each accessor first calls requireUsable, so calls
 * throw objectInvalid after close or once the shared connection has lost its handle. Text and blob
 * reads report their size to the connection through countRead.
 */
#include "core/data/engine/Recordset.h"

#include "core/data/DaoType.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/SqliteConnection.h"
#include "core/data/engine/SqliteStatement.h"

#include <sqlite3.h>

namespace {

// A declared type not worked out yet.
constexpr int NotRead = -1;

// The column names' letter case folded as Sqlite::foldedName folds it (A to
// Z only), on the engine's own UTF-8 bytes.
QByteArray foldedBytes(const char *name)
{
    // A null name folds to empty bytes. Only ASCII letters fold, so "É" and "é" stay distinct.
    QByteArray folded(name ? name : "");
    for (char &c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return folded;
}

} // namespace

// A page's query names every column of a wide table, and reads few of them:
// the index of names and the declared types are made when first needed.
Recordset::Recordset(std::shared_ptr<SqliteConnection> connection, sqlite3_stmt *statement)
    : m_connection(std::move(connection)), m_statement(statement)
{
    // One NotRead slot per result column. This vector's size is also the bound for every index
    // check.
    m_declaredTypes.fill(NotRead, sqlite3_column_count(statement));
    // Leaves the recordset on the first row or at the end. An engine error thrown by step escapes
    // the constructor.
    step();
}

Recordset::Recordset(Recordset &&other) noexcept = default;
Recordset &Recordset::operator=(Recordset &&other) noexcept = default;
Recordset::~Recordset() = default;

bool Recordset::eof() const
{
    requireUsable();
    return m_eof;
}

int Recordset::fieldType(const QString &column) const
{
    return fieldType(fieldIndex(column));
}

QVariant Recordset::fieldValue(const QString &column) const
{
    return fieldValue(fieldIndex(column));
}

int Recordset::fieldIndex(const QString &column) const
{
    requireUsable();
    return columnIndex(column);
}

bool Recordset::fieldEmpty(const QString &column) const
{
    const int index = fieldIndex(column);
    // The name is checked before end-of-file, so an unknown column throws itemNotFound even past
    // the last row.
    if (m_eof)
        throw DataError::noCurrentRecord();
    sqlite3_stmt *statement = m_statement.get();
    const int type = sqlite3_column_type(statement, index);
    // Empty text and zero-length blobs count as empty along with NULL; a numeric 0 does not.
    return type == SQLITE_NULL
            || ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_column_bytes(statement, index) == 0);
}

int Recordset::fieldType(int index) const
{
    requireUsable();
    if (index < 0 || index >= m_declaredTypes.size())
        throw DataError::itemNotFound(QString::number(index));
    int &declared = m_declaredTypes[index];
    // The declared type is converted once and cached, even though this method is const.
    if (declared == NotRead)
        declared =
                DaoType::fromDeclaredType(QString::fromUtf8(sqlite3_column_decltype(m_statement.get(), index)));
    if (declared != DaoType::None)
        return declared;
    // With no declared type (an expression column, say), the code follows the current row's value
    // and can differ from row to row. At the end, an invalid QVariant is classified instead.
    return DaoType::fromValue(m_eof ? QVariant() : columnValue(index));
}

QVariant Recordset::fieldValue(int index) const
{
    requireUsable();
    if (index < 0 || index >= m_declaredTypes.size())
        throw DataError::itemNotFound(QString::number(index));
    if (m_eof)
        throw DataError::noCurrentRecord();
    return columnValue(index);
}

void Recordset::moveNext()
{
    requireUsable();
    if (m_eof)
        throw DataError::noCurrentRecord();
    step();
}

void Recordset::close()
{
    // The statement goes before the connection it was prepared on. m_eof is set, but eof() now
    // throws objectInvalid anyway.
    m_statement.reset();
    m_connection.reset();
    m_columnIndex.clear();
    m_declaredTypes.clear();
    m_eof = true;
}

void Recordset::requireUsable() const
{
    // A null handle means the shared connection was closed through its Database. This is how the
    // Database's close also ends its recordsets.
    if (!m_statement || !m_connection || !m_connection->handle())
        throw DataError::objectInvalid();
}

int Recordset::columnIndex(const QString &column) const
{
    if (m_columnIndex.isEmpty()) {
        const int count = int(m_declaredTypes.size());
        m_columnIndex.reserve(count);
        for (int i = 0; i < count; ++i) {
            // With two columns of one name, the first is the one found.
            const QByteArray name = foldedBytes(sqlite3_column_name(m_statement.get(), i));
            if (!m_columnIndex.contains(name))
                m_columnIndex.insert(name, i);
        }
    }
    // The requested name is folded by Sqlite::foldedName and compared as UTF-8 bytes, so "Name"
    // finds a column "NAME".
    const auto found = m_columnIndex.constFind(Sqlite::foldedName(column).toUtf8());
    if (found == m_columnIndex.cend())
        throw DataError::itemNotFound(column);
    return found.value();
}

QVariant Recordset::columnValue(int index) const
{
    sqlite3_stmt *statement = m_statement.get();
    // NULL and any other storage class give an invalid QVariant, which plainTextForm turns into
    // the empty text.
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        const int size = sqlite3_column_bytes(statement, index);
        // Only text and blob sizes are counted; numbers add nothing.
        m_connection->countRead(size);
        return QVariant(QString::fromUtf8(text, size));
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
        const int size = sqlite3_column_bytes(statement, index);
        m_connection->countRead(size);
        return QVariant(QByteArray(bytes, size));
    }
    default:
        return QVariant();
    }
}

void Recordset::step()
{
    int rc = SQLITE_OK;
    {
        // The work scope covers only the step itself, so time the caller spends between rows does
        // not count toward the time limit.
        SqliteConnection::EngineWork work(*m_connection);
        rc = sqlite3_step(m_statement.get());
    }
    if (rc == SQLITE_ROW) {
        m_eof = false;
        return;
    }
    // End-of-file is set before an error is thrown, so a failed step leaves the recordset at the
    // end, and moveNext then throws noCurrentRecord.
    m_eof = true;
    if (rc == SQLITE_DONE)
        return;
    throw m_connection->error(rc);
}
