// The peak resident size of the test process, for tests that check that a read stays small: peakKiB() gives it in
// KiB (-1 when unknown), resetPeak() sets it back to the current size (Linux: /proc/self/clear_refs).
// Any thread.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace apptest {

inline qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace apptest
