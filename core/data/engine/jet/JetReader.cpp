/*
 * Runs the Jet helper on one table in a child process under operating-system limits. It collects
 * the helper's standard output within a time and size budget and turns that byte stream into a
 * JetTable. readTable drives the run, and parseStream, built on StreamReader and readValue, checks
 * the stream's layout record by record. Every short, out-of-order or unknown piece throws through
 * damaged, and a missing table is the only outcome that returns nothing instead of throwing.
 */
#include "core/data/engine/jet/JetReader.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/jet/JetStream.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <cstring>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace JetStream;

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Faults of the file and faults of the helper's answer all share the CorruptDatabase number; why
// names the cause.
AppError damaged(const QString &path, const QString &why)
{
    return {DataErrorNumber::CorruptDatabase,
            QStringLiteral("Cannot open database %1. It may not be a database that your application recognizes, "
                           "or the file may be corrupt (%2).")
                    .arg(quoted(path), why)};
}

// Reads the helper's stream; any short or malformed part is an error.
class StreamReader
{
public:
    StreamReader(const QByteArray &bytes, const QString &path) : m_bytes(bytes), m_path(path) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    unsigned char byte()
    {
        need(1);
        return static_cast<unsigned char>(m_bytes.at(m_pos++));
    }

    // Builds the number little-endian by walking from its last byte down: the bytes 01 02 00 00
    // with size 4 give 0x201, that is 513.
    quint64 u64(int size = 8)
    {
        need(size);
        quint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes.at(m_pos + i));
        m_pos += size;
        return value;
    }

    quint32 u32() { return quint32(u64(4)); }

    // The length is checked against what remains before mid copies anything, so a length past the
    // end throws instead of reading beyond the stream.
    QByteArray bytes()
    {
        const quint32 size = u32();
        need(qint64(size));
        const QByteArray value = m_bytes.mid(m_pos, size);
        m_pos += size;
        return value;
    }

    QString text() { return QString::fromUtf8(bytes()); }

    // The eight bytes are the double's bit pattern; memcpy reinterprets them without breaking
    // aliasing rules.
    double real()
    {
        const quint64 bits = u64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Compares from the stream's start, whatever m_pos is, and leaves m_pos just past the magic,
    // so it must be the first read.
    void expectMagic()
    {
        need(sizeof Magic);
        if (std::memcmp(m_bytes.constData(), Magic, sizeof Magic) != 0)
            throw damaged(m_path, QStringLiteral("the Jet reader sent no table"));
        m_pos = sizeof Magic;
    }

private:
    // Written as size > remaining instead of m_pos + size > length, so a huge size cannot overflow
    // the sum.
    void need(qint64 size) const
    {
        if (size > m_bytes.size() - m_pos)
            throw damaged(m_path, QStringLiteral("the Jet reader's answer ends early"));
    }

    // References, not copies: a StreamReader must not outlive the bytes and path it was built on.
    const QByteArray &m_bytes;
    const QString &m_path;
    qint64 m_pos = 0;
};

QVariant readValue(StreamReader &in, const QString &path)
{
    switch (in.byte()) {
    case NullValue:
        return QVariant();
    case IntegerValue:
        return QVariant(qlonglong(in.u64()));
    case RealValue:
        return QVariant(in.real());
    case CurrencyValue:
        // The cast to qint64 keeps negative amounts negative; 123456 ten-thousandths become
        // 12.3456.
        return QVariant(double(qint64(in.u64())) / 10000.0);
    case TextValue:
        return QVariant(in.text());
    case BytesValue:
        return QVariant(in.bytes());
    default:
        throw damaged(path, QStringLiteral("the Jet reader sent a value of no known kind"));
    }
}

// The table in the stream, or nothing when the helper found no such table.
std::optional<JetTable> parseStream(const QByteArray &bytes, const QString &path)
{
    StreamReader in(bytes, path);
    in.expectMagic();
    JetTable table;
    bool haveTable = false;
    while (true) {
        // Only the order magic, one table, rows, end is accepted. A second TableRecord, a row
        // before the table or an end before it falls through to the out-of-order error.
        const unsigned char record = in.byte();
        if (record == ErrorRecord) {
            const auto kind = ErrorKind(in.u32());
            const QString message = in.text();
            // The only error kind that is not a fault: the caller gets nothing instead of an
            // error.
            if (kind == ErrorKind::NoSuchTable)
                return std::nullopt;
            throw damaged(path, message);
        }
        if (record == TableRecord && !haveTable) {
            haveTable = true;
            table.name = in.text();
            const quint32 count = in.u32();
            // No space is reserved from count, so a count larger than the stream can hold fails at
            // the first short read instead of allocating first.
            for (quint32 i = 0; i < count; ++i) {
                JetColumn column;
                column.jetType = in.byte();
                column.name = in.text();
                table.columns.append(column);
            }
        } else if (record == RowRecord && haveTable) {
            QVariantList row;
            row.reserve(table.columns.size());
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                row.append(readValue(in, path));
            table.rows.append(row);
        } else if (record == EndRecord && haveTable) {
            if (!in.atEnd())
                throw damaged(path, QStringLiteral("the Jet reader sent more than one table"));
            return table;
        } else {
            throw damaged(path, QStringLiteral("the Jet reader's answer is out of order"));
        }
    }
}

} // namespace

JetReader::JetReader(QString program, Limits limits) : m_program(std::move(program)), m_limits(limits) {}

QString JetReader::installedProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kartavia-jetread");
}

JetReader::Limits JetReader::defaultLimits()
{
    Limits limits;
#ifdef KARTAVIA_SANITIZED_BUILD
    // The sanitizers reserve far more address space than any sensible limit.
    limits.memoryBytes = 0;
#endif
    return limits;
}

std::optional<JetTable> JetReader::readTable(const QString &path, const QString &table) const
{
    QProcess process;
    process.setProgram(m_program);
    process.setArguments({path, table});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The helper's folder is no place to leave anything in.
    process.setWorkingDirectory(QStringLiteral("/"));
    const rlim_t memory = rlim_t(m_limits.memoryBytes);
    // Whole seconds of the time limit plus two: 5000 ms gives 7 s. CPU time cannot outrun wall
    // time, so while the viewer watches, the deadline below acts first.
    const rlim_t seconds = rlim_t(m_limits.timeMs / 1000 + 2);
    process.setChildProcessModifier([memory, seconds] {
        // Only system calls here: this runs between fork and exec.
        if (memory > 0) {
            // An address-space limit makes the helper's allocations past memoryBytes fail.
            const rlimit as{memory, memory};
            setrlimit(RLIMIT_AS, &as);
        }
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        // A file-size limit of 0 leaves the helper unable to grow any file it writes.
        setrlimit(RLIMIT_FSIZE, &none);
        // A backstop should the viewer itself go away mid-read.
        const rlimit cpu{seconds, seconds};
        setrlimit(RLIMIT_CPU, &cpu);
        // The kernel sends SIGKILL to the helper when the process that started it dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A group of its own, so that whatever the helper starts ends with it.
        setpgid(0, 0);
    });

    // One deadline covers starting, reading and every wait, so the whole run stays within timeMs
    // however the time is split.
    const QDeadlineTimer deadline(m_limits.timeMs);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        const QString reason = process.errorString();
        // Killed and reaped before throwing, so no half-started process is left behind.
        process.kill();
        process.waitForFinished();
        throw AppError(DataErrorNumber::CannotOpenFile,
                       QStringLiteral("The database engine cannot open the file %1: its Jet reader %2 could not "
                                      "be started (%3).")
                               .arg(quoted(path), quoted(m_program), reason));
    }

    // Ends the helper's whole group: processes the helper started would
    // otherwise live on, reading or looping, after the helper has gone.
    const qint64 group = process.processId();
    // The group's id is the helper's pid, because setpgid(0, 0) in the child made it the leader; a
    // negative pid makes kill signal the whole group.
    const auto endGroup = [group] {
        if (group > 0)
            ::kill(-pid_t(group), SIGKILL);
    };
    QByteArray output;
    // Ends the group and the helper and waits for it, then hands the error back so the caller can
    // throw it with no process left running.
    const auto stop = [&process, &endGroup](const AppError &error) -> AppError {
        endGroup();
        process.kill();
        process.waitForFinished();
        return error;
    };
    // Reads while the helper runs, not after it ends, so a full pipe cannot block the helper and
    // an oversized table is stopped early.
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            throw stop(damaged(
                    path,
                    QStringLiteral("reading it took longer than %1 seconds").arg(m_limits.timeMs / 1000.0)));
        // At least 1 ms, since a negative value would make waitForReadyRead wait without limit.
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        output += process.readAllStandardOutput();
        // Checked after each read, so the output can pass streamBytes by at most one read's worth
        // before it is refused.
        if (output.size() > m_limits.streamBytes)
            throw stop(damaged(path,
                               QStringLiteral("the table is larger than %1 MB").arg(m_limits.streamBytes >> 20)));
    }
    // Takes what arrived between the last read and the exit.
    output += process.readAllStandardOutput();
    // Ended after a normal exit too, for anything the helper left running.
    endGroup();

    // A helper ended by a signal, such as the CPU limit's, does not count as a NormalExit.
    if (process.exitStatus() != QProcess::NormalExit)
        throw damaged(path, QStringLiteral("the Jet reader stopped on it"));
    // Parsed before the status is judged, so that an error record's own message, not the bare
    // status, describes the failure.
    std::optional<JetTable> result = parseStream(output, path);
    // A missing table ends the helper with an error status too.
    if (result && process.exitCode() != 0)
        throw damaged(path, QStringLiteral("the Jet reader ended with status %1").arg(process.exitCode()));
    return result;
}
