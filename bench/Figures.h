#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// One line of the benchmarks' table: a figure beside its baseline, their
// ratio and the goal.
inline void printFigure(const QString &name, double value, double baseline, const QString &goal,
                        const char *unit = "ms")
{
    std::printf("%-44s %10.2f %-2s %10.2f %-2s %7.2fx  %s\n", qPrintable(name), value, unit, baseline, unit,
                baseline > 0 ? value / baseline : 0.0, qPrintable(goal));
    std::fflush(stdout);
}

// The resident memory now, in kilobytes.
inline long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
