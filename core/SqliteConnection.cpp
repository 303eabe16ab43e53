#include "core/SqliteConnection.h"

#include <sqlite3.h>

SqliteConnection::SqliteConnection(sqlite3 *handle, QString path) : m_handle(handle), m_path(std::move(path))
{
}

SqliteConnection::~SqliteConnection()
{
    close();
}

void SqliteConnection::close()
{
    if (m_handle) {
        // The _v2 form defers the close until the last statement is finalized.
        sqlite3_close_v2(m_handle);
        m_handle = nullptr;
    }
}
