#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include <sys/resource.h>

// Small helpers shared by the terminal's benchmark programs: one clock that is the same in every process, the
// process's own CPU time and peak resident memory, and order statistics.
namespace BenchStats {

// CLOCK_MONOTONIC in nanoseconds: comparable between a parent and the processes it starts.
inline qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// User plus system CPU time of this process, in nanoseconds.
inline qint64 cpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000LL
        + (qint64(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000LL;
}

// A field of /proc/self/status in KiB (VmHWM is the peak resident set, VmRSS the current one); -1 if absent.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The q-quantile (0..1) by nearest rank; 0 for an empty list.
inline double quantile(QList<double> values, double q)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype rank = std::clamp<qsizetype>(qsizetype(q * double(values.size() - 1) + 0.5), 0, values.size() - 1);
    return values.at(rank);
}

inline double median(const QList<double> &values)
{
    return quantile(values, 0.5);
}

} // namespace BenchStats
