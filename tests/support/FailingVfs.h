#pragma once

#include <sqlite3.h>

// While it lives, every database file that SQLite tries to open fails to
// open, as a disk that cannot be read does: it stands in for the default
// file layer and refuses the main database files.
class FailingVfs
{
public:
    FailingVfs() : m_base(sqlite3_vfs_find(nullptr))
    {
        m_vfs = *m_base;
        m_vfs.zName = "kartavia-failing";
        m_vfs.pAppData = this;
        m_vfs.xOpen = &FailingVfs::open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingVfs() { sqlite3_vfs_unregister(&m_vfs); }
    FailingVfs(const FailingVfs &) = delete;
    FailingVfs &operator=(const FailingVfs &) = delete;

    int refused() const { return m_refused; }

private:
    static int open(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        auto *self = static_cast<FailingVfs *>(vfs->pAppData);
        if (flags & SQLITE_OPEN_MAIN_DB) {
            ++self->m_refused;
            return SQLITE_IOERR;
        }
        return self->m_base->xOpen(self->m_base, name, file, flags, outFlags);
    }

    sqlite3_vfs *m_base;
    sqlite3_vfs m_vfs{};
    int m_refused = 0;
};
