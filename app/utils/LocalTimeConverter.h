// LocalTimeConverter: the local date and time of a stored time, as QDateTime::toLocalTime gives them, without the
// system's time-zone look-up for each one. It keeps the UTC offset of one span of two hours around a time it
// converted in full, taken when the full conversion gives both ends of the span the same offset as that time (no zone
// changes its offset twice within two hours), and converts a time inside the span by adding that offset. Anything
// else goes through the full conversion: a time outside the span (then the span is taken anew around it), a span
// whose ends differ (the hours around a change), a span outside the years the system's zone data covers (before
// 1971, after 2037, where Qt applies rules of its own), an invalid time. A local time is returned as it is.
// The zone is the process's when the span was taken: a caller that changes it (TZ) makes a new converter.
// Not thread-safe: one converter per thread (each row thread holds its own).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

class LocalTimeConverter {
public:
    struct Local {
        QDate date;
        QTime time;
    };

    // The date and time of stamp.toLocalTime().
    Local toLocal(const QDateTime& stamp);

private:
    // The span [m_iSpanBegin, m_iSpanEnd] in milliseconds since the epoch (UTC) and its offset in milliseconds;
    // none while m_iSpanBegin > m_iSpanEnd.
    qint64 m_iSpanBegin = 1;
    qint64 m_iSpanEnd = 0;
    qint64 m_iOffset = 0;
};
