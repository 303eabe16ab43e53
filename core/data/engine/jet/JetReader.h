#pragma once

#include "core/data/engine/jet/JetTable.h"

#include <QString>

#include <optional>

// Reads one table of a Jet file by running kartavia-jetread, which links
// libmdb, in a process of its own: libmdb can loop for ever or crash on a
// damaged file, and neither may freeze or end the viewer. The helper gets a
// time limit, a memory limit and no core file; whatever goes wrong comes
// back as an AppError.
class JetReader
{
public:
    struct Limits
    {
        int timeMs = 5000;
        // Address space of the helper; 0 for none (as sanitizer builds need).
        qint64 memoryBytes = qint64(1) << 30;
        // Most bytes of table data accepted from the helper.
        qint64 streamBytes = qint64(64) << 20;
    };

    // program: the helper to run.
    explicit JetReader(QString program, Limits limits = defaultLimits());

    // The helper installed beside the running program.
    static QString installedProgram();
    static Limits defaultLimits();

    // The table named table (letter case ignored) of the Jet file at path;
    // nothing when the file has no such table. Errors: 3049 for a damaged
    // file, a helper that crashed, ran out of its time or memory limit or
    // sent a stream it should not have; 3051 when the helper cannot be started.
    std::optional<JetTable> readTable(const QString &path, const QString &table) const;

private:
    QString m_program;
    Limits m_limits;
};
