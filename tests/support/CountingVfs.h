#pragma once

#include <sqlite3.h>

// Counts the database files that SQLite opens while it lives, by standing in
// for the default file layer. The viewer opens its database for every query
// and closes it after, so no file opened means no query run. Told to refuse,
// it fails every opening of a database file, as a disk that cannot be read.
class CountingVfs
{
public:
    CountingVfs() : m_base(sqlite3_vfs_find(nullptr))
    {
        m_vfs = *m_base;
        m_vfs.zName = "kartavia-counting";
        m_vfs.pAppData = this;
        m_vfs.xOpen = &CountingVfs::open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~CountingVfs() { sqlite3_vfs_unregister(&m_vfs); }
    CountingVfs(const CountingVfs &) = delete;
    CountingVfs &operator=(const CountingVfs &) = delete;

    int opened() const { return m_opened; }
    void refuseOpening(bool refuse) { m_refuse = refuse; }

private:
    static int open(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        auto *self = static_cast<CountingVfs *>(vfs->pAppData);
        if (flags & SQLITE_OPEN_MAIN_DB) {
            ++self->m_opened;
            if (self->m_refuse)
                return SQLITE_IOERR;
        }
        return self->m_base->xOpen(self->m_base, name, file, flags, outFlags);
    }

    sqlite3_vfs *m_base;
    sqlite3_vfs m_vfs{};
    int m_opened = 0;
    bool m_refuse = false;
};
