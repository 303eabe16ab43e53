#include "core/data/engine/DatabaseFormat.h"

DatabaseFormat databaseFormatOf(const QByteArray &header)
{
    if (header.isEmpty() || header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return DatabaseFormat::Sqlite;
    // Jet 3 and Jet 4 files name their engine at offset 4; files of the
    // later Access engine say ACE instead of Jet.
    const QByteArrayView start("\x00\x01\x00\x00", 4);
    if (header.startsWith(start)) {
        const QByteArrayView engine =
                QByteArrayView(header).sliced(4).first(std::min<qsizetype>(15, header.size() - 4));
        if (engine == QByteArrayView("Standard Jet DB") || engine == QByteArrayView("Standard ACE DB"))
            return DatabaseFormat::Jet;
    }
    return DatabaseFormat::Unknown;
}
