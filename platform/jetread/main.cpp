// kartavia-jetread: reads one table of a Jet (.mdb) file with libmdb and
// writes its columns and rows to standard output in the viewer's stream
// format (JetStream.h). It runs as a process of its own because libmdb can
// loop for ever or read stray memory on a damaged file; the viewer bounds
// its time and memory and only ever sees the stream.
//
// Usage: kartavia-jetread FILE TABLE
// Exit status 0 when the table was written, 2 after an error record.

#include "core/data/engine/jet/JetStream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glib.h> // libmdb's header needs glib first when built as C++
#include <mdbtools.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace JetStream;

// Text of up to 255 characters fits many times over; memos set their own size.
constexpr size_t TextBindSize = 4096;
// A memo longer than this is cut; Jet's own limit for typed-in memos is 64K
// characters.
constexpr size_t LongestMemoBytes = size_t(64) << 20;
// Room for one long-value page of any Jet version.
constexpr size_t OleBindSize = 8192;

class Writer
{
public:
    Writer() { std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16); }
    void byte(unsigned char value) { std::fputc(value, stdout); }
    void u32(std::uint32_t value)
    {
        unsigned char bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = (value >> (8 * i)) & 0xff;
        std::fwrite(bytes, 1, 4, stdout);
    }
    void u64(std::uint64_t value)
    {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = (value >> (8 * i)) & 0xff;
        std::fwrite(bytes, 1, 8, stdout);
    }
    void i64(std::int64_t value) { u64(std::uint64_t(value)); }
    void real(double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        u64(bits);
    }
    void bytes(const void *data, size_t size)
    {
        u32(std::uint32_t(size));
        if (size)
            std::fwrite(data, 1, size, stdout);
    }
    void text(const char *value) { bytes(value, std::strlen(value)); }
    int finish() { return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1; }
};

int fail(Writer &out, ErrorKind kind, const std::string &message)
{
    out.byte(ErrorRecord);
    out.u32(std::uint32_t(kind));
    out.text(message.c_str());
    out.finish();
    return 2;
}

struct HandleCloser
{
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
struct TableFreer
{
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};
struct GFreer
{
    void operator()(void *p) const { g_free(p); }
};
struct CFreer
{
    void operator()(void *p) const { std::free(p); }
};

bool sameName(const char *a, const char *b)
{
    std::unique_ptr<gchar, GFreer> fa(g_utf8_casefold(a, -1));
    std::unique_ptr<gchar, GFreer> fb(g_utf8_casefold(b, -1));
    return std::strcmp(fa.get(), fb.get()) == 0;
}

MdbCatalogEntry *findTable(MdbHandle *mdb, const char *name)
{
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && sameName(entry->object_name, name))
            return entry;
    }
    return nullptr;
}

// The bytes of a value that libmdb turns into text, converted by its own
// character-set rules into UTF-8.
void writeConverted(Writer &out, MdbHandle *mdb, MdbColumn *col, size_t bindSize)
{
    mdb_set_bind_size(mdb, bindSize);
    std::unique_ptr<char, GFreer> text(
            mdb_col_to_string(mdb, mdb->pg_buf, col->cur_value_start, col->col_type, col->cur_value_len));
    mdb_set_bind_size(mdb, TextBindSize);
    out.byte(TextValue);
    out.text(text ? text.get() : "");
}

// A memo's stored length, read from its header, sizes the text buffer.
size_t memoBindSize(MdbHandle *mdb, MdbColumn *col)
{
    if (col->cur_value_len < MDB_MEMO_OVERHEAD)
        return TextBindSize;
    const size_t stored = size_t(mdb_get_int32(mdb->pg_buf, col->cur_value_start)) & 0x00ffffff;
    // Every stored byte gives at most three bytes of UTF-8.
    const size_t wanted = stored * 3 + 16;
    return std::max(TextBindSize, std::min(wanted, LongestMemoBytes));
}

// A value of a fixed size: the integers, the reals and the currency; false
// for a value of another type, which is left to the caller.
bool writeFixed(Writer &out, unsigned char *page, int start, int type)
{
    switch (type) {
    case MDB_BYTE:
        out.byte(IntegerValue);
        out.i64(mdb_get_byte(page, start));
        return true;
    case MDB_INT:
        out.byte(IntegerValue);
        out.i64(std::int16_t(mdb_get_int16(page, start)));
        return true;
    case MDB_LONGINT:
    case MDB_COMPLEX:
        out.byte(IntegerValue);
        out.i64(std::int32_t(mdb_get_int32(page, start)));
        return true;
    case MDB_FLOAT:
        out.byte(RealValue);
        out.real(double(mdb_get_single(page, start)));
        return true;
    case MDB_DOUBLE:
    case MDB_DATETIME: // days since 1899-12-30, the time as the fraction
        out.byte(RealValue);
        out.real(mdb_get_double(page, start));
        return true;
    case MDB_MONEY: {
        // A 64-bit count of ten-thousandths.
        std::uint64_t raw = 0;
        for (int i = 7; i >= 0; --i)
            raw = (raw << 8) | page[start + i];
        out.byte(CurrencyValue);
        out.i64(std::int64_t(raw));
        return true;
    }
    default:
        return false;
    }
}

void writeValue(Writer &out, MdbHandle *mdb, MdbColumn *col)
{
    unsigned char *page = mdb->pg_buf;
    const int start = col->cur_value_start;
    const int len = col->cur_value_len;
    // libmdb keeps a Boolean in the row's null mask: a set null flag is False.
    if (col->col_type == MDB_BOOL) {
        out.byte(IntegerValue);
        out.i64(len == 0 ? 1 : 0);
        return;
    }
    // libmdb reports Null, and an empty text, as a value of length 0.
    if (len <= 0) {
        if (col->col_type == MDB_TEXT || col->col_type == MDB_MEMO) {
            out.byte(TextValue);
            out.text("");
        } else {
            out.byte(NullValue);
        }
        return;
    }
    if (writeFixed(out, page, start, col->col_type))
        return;
    switch (col->col_type) {
    case MDB_TEXT:
        writeConverted(out, mdb, col, TextBindSize);
        return;
    case MDB_MEMO:
        writeConverted(out, mdb, col, memoBindSize(mdb, col));
        return;
    case MDB_OLE: {
        size_t size = 0;
        std::unique_ptr<void, CFreer> data(mdb_ole_read_full(mdb, col, &size));
        out.byte(BytesValue);
        out.bytes(data.get(), data ? size : 0);
        return;
    }
    case MDB_BINARY:
        out.byte(BytesValue);
        out.bytes(page + start, size_t(len));
        return;
    case MDB_REPID:
        writeConverted(out, mdb, col, TextBindSize);
        return;
    case MDB_NUMERIC: {
        std::unique_ptr<char, GFreer> text(mdb_numeric_to_string(mdb, start, col->col_scale, col->col_prec));
        out.byte(TextValue);
        out.text(text ? text.get() : "");
        return;
    }
    default:
        out.byte(NullValue);
        return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    Writer out;
    std::fwrite(Magic, 1, sizeof Magic, stdout);
    if (argc != 3)
        return fail(out, ErrorKind::Usage, "usage: kartavia-jetread FILE TABLE");

    std::unique_ptr<MdbHandle, HandleCloser> mdb(mdb_open(argv[1], MDB_NOFLAGS));
    if (!mdb)
        return fail(out, ErrorKind::NotJet, "not a Jet database");
    mdb_set_bind_size(mdb.get(), TextBindSize);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        return fail(out, ErrorKind::Damaged, "the table catalog cannot be read");

    MdbCatalogEntry *entry = findTable(mdb.get(), argv[2]);
    if (!entry)
        return fail(out, ErrorKind::NoSuchTable, argv[2]);
    std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get()))
        return fail(out, ErrorKind::Damaged, "the columns of the table cannot be read");

    const unsigned int count = table->num_cols;
    out.byte(TableRecord);
    out.text(entry->object_name);
    out.u32(count);
    std::vector<std::vector<char>> oleBuffers;
    for (unsigned int i = 0; i < count; ++i) {
        auto *col = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        out.byte(static_cast<unsigned char>(col->col_type));
        out.text(col->name);
        // OLE values are read from a bound copy of their header.
        if (col->col_type == MDB_OLE) {
            oleBuffers.emplace_back(OleBindSize);
            mdb_bind_column(table.get(), int(i + 1), oleBuffers.back().data(), nullptr);
        }
    }

    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        out.byte(RowRecord);
        for (unsigned int i = 0; i < count; ++i)
            writeValue(out, mdb.get(), static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i)));
    }
    out.byte(EndRecord);
    return out.finish();
}
