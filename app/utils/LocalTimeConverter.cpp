/*
 * Converts stored times to local dates and times by adding an offset remembered for their two-hour
 * span. toLocal() looks the span up, measures both its ends on the first meeting, and leaves to
 * Qt's full conversion whatever one offset cannot describe. The span table is the only state.
 */
#include "utils/LocalTimeConverter.h"

#include <limits>

namespace {

// The length of a span.
constexpr qint64 kSpanMSecs = 2 * 60 * 60 * 1000;
// The times whose span may be kept: 1971-01-01 to 2037-12-31 UTC, within the system's zone data and time_t of 32 bits.
constexpr qint64 kFirstSpanMSecs = Q_INT64_C(31536000000);
constexpr qint64 kLastSpanMSecs = Q_INT64_C(2145830400000);
// A span whose ends have different offsets.
constexpr qint64 kMixed = std::numeric_limits<qint64>::min();

LocalTimeConverter::Local fullConversion(const QDateTime& stamp)
{
    const QDateTime local = stamp.toLocalTime();
    return {local.date(), local.time()};
}

qint64 offsetMSecsAt(qint64 msecs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime();
    return local.isValid() ? static_cast<qint64>(local.offsetFromUtc()) * 1000 : kMixed;
}

} // namespace

LocalTimeConverter::Local LocalTimeConverter::toLocal(const QDateTime& stamp)
{
    if (stamp.timeSpec() == Qt::LocalTime || !stamp.isValid())
        return fullConversion(stamp);
    const qint64 at = stamp.toMSecsSinceEpoch();
    // The upper limit is one span short, so that the span's far end, measured below, also lies
    // before kLastSpanMSecs.
    if (at < kFirstSpanMSecs || at >= kLastSpanMSecs - kSpanMSecs)
        return fullConversion(stamp);
    const qint64 span = at / kSpanMSecs;
    auto kept = m_spans.constFind(span);
    if (kept == m_spans.constEnd()) {
        if (m_spans.size() >= kMostSpans)
            m_spans.clear();
        const qint64 first = offsetMSecsAt(span * kSpanMSecs);
        const qint64 last = offsetMSecsAt((span + 1) * kSpanMSecs);
        kept = m_spans.insert(span, first == last ? first : kMixed);
    }
    if (*kept == kMixed)
        return fullConversion(stamp);
    // The shifted time is labelled UTC so that Qt adds no offset of its own: 1600000000000 lies in
    // span 222222, and an offset of 7200000 gives 1600007200000, whose UTC fields are the local
    // ones.
    const QDateTime shifted = QDateTime::fromMSecsSinceEpoch(at + *kept, Qt::UTC);
    return {shifted.date(), shifted.time()};
}
