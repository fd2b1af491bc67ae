#pragma once

#include <QDir>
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

// The process of the X server this program draws on: the Xvfb (or Xorg) whose command line holds $DISPLAY; 0 if
// none is found, e.g. on a remote display.
inline qint64 xServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.isEmpty() || !(args.first().endsWith("Xvfb") || args.first().endsWith("Xorg")))
            continue;
        if (args.contains(display))
            return pid;
    }
    return 0;
}

// CPU time another process has run, in nanoseconds (the scheduler's own count); -1 if it cannot be read.
inline qint64 processCpuNs(qint64 pid)
{
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (pid <= 0 || !schedstat.open(QIODevice::ReadOnly))
        return -1;
    return schedstat.readAll().split(' ').value(0).toLongLong();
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
