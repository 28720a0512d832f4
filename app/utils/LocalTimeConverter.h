// LocalTimeConverter: the local date and time of a stored time, as QDateTime::toLocalTime gives them, without the
// system's time-zone look-up for each one. The times are cut into spans of two hours (aligned on the epoch); the
// first time met in a span has the full conversion give the span's two ends their offsets, and where both are the
// same (no zone changes its offset twice within two hours) every time of the span is converted by adding that
// offset. A span whose ends differ (the hours around a change) is remembered as such and its times go through the
// full conversion, as do the times outside the years the system's zone data covers (before 1971, after 2037, where
// Qt applies rules of its own) and invalid times. A local time is returned as it is. The spans met are kept whatever
// the order of the times (a view sorted by another column meets its days in any order), at most kMostSpans of them.
// The zone is the process's when a span was met: a caller that changes it (TZ) makes a new converter.
// Not thread-safe: one converter per thread (each row thread holds its own).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

class LocalTimeConverter {
public:
    struct Local {
        QDate date;
        QTime time;
    };

    // The spans kept at most (about fifteen years of them); past that they are met anew.
    static constexpr int kMostSpans = 1 << 16;

    // The date and time of stamp.toLocalTime().
    Local toLocal(const QDateTime& stamp);

private:
    // The offset in milliseconds of each span met (the span's number since the epoch), or kMixed where its ends
    // differ.
    QHash<qint64, qint64> m_spans;
};
