#include "utils/LocalTimeConverter.h"

namespace {

// Half the span around a time converted in full.
constexpr qint64 kHalfSpanMSecs = 60 * 60 * 1000;
// The times whose span may be kept: 1971-01-01 to 2037-12-31 UTC, within the system's zone data and time_t of 32 bits.
constexpr qint64 kFirstSpanMSecs = Q_INT64_C(31536000000);
constexpr qint64 kLastSpanMSecs = Q_INT64_C(2145830400000);

} // namespace

LocalTimeConverter::Local LocalTimeConverter::toLocal(const QDateTime& stamp)
{
    if (stamp.timeSpec() == Qt::LocalTime || !stamp.isValid()) {
        const QDateTime local = stamp.toLocalTime();
        return {local.date(), local.time()};
    }
    const qint64 at = stamp.toMSecsSinceEpoch();
    if (at >= m_iSpanBegin && at <= m_iSpanEnd) {
        const QDateTime shifted = QDateTime::fromMSecsSinceEpoch(at + m_iOffset, Qt::UTC);
        return {shifted.date(), shifted.time()};
    }
    const QDateTime local = stamp.toLocalTime();
    m_iSpanBegin = 1;
    m_iSpanEnd = 0;
    if (local.isValid() && at - kHalfSpanMSecs >= kFirstSpanMSecs && at + kHalfSpanMSecs <= kLastSpanMSecs) {
        const int offset = local.offsetFromUtc();
        const auto offsetAt = [](qint64 msecs) {
            return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime().offsetFromUtc();
        };
        if (offsetAt(at - kHalfSpanMSecs) == offset && offsetAt(at + kHalfSpanMSecs) == offset) {
            m_iSpanBegin = at - kHalfSpanMSecs;
            m_iSpanEnd = at + kHalfSpanMSecs;
            m_iOffset = static_cast<qint64>(offset) * 1000;
        }
    }
    return {local.date(), local.time()};
}
