// The peak resident size of the test process, for tests that check that a read stays small: peakKiB() gives it in
// KiB (-1 when unknown), resetPeak() sets it back to the current size (Linux: /proc/self/clear_refs); residentKiB()
// gives the current size.
// Any thread.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace apptest {

// A size in KiB that /proc/self/status tells after field (e.g. "VmHWM:"), -1 when unknown.
inline qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const int length = static_cast<int>(qstrlen(field));
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(length).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline qint64 peakKiB()
{
    return statusKiB("VmHWM:");
}

inline qint64 residentKiB()
{
    return statusKiB("VmRSS:");
}

inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace apptest
