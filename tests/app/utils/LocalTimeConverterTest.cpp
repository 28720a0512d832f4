// The local date and time of stored times against QDateTime::toLocalTime, under several zones of the process (TZ):
// every change of offset of three years and the seconds and milliseconds either side of it, times met in order
// across each change, times met out of order, the edges of years, of the system's zone data and of QDateTime, and
// invalid times.
#include "utils/LocalTimeConverter.h"

#include "TimeZone.h"

#include <gtest/gtest.h>

#include <QList>

#include <limits>
#include <string>

namespace localtimeconvertertest {

qint64 offsetAt(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime().offsetFromUtc();
}

// The first millisecond of each change of offset from 2023 to 2025 (found hour by hour, then to the millisecond).
QList<qint64> changesOfOffset()
{
    constexpr qint64 hour = 60 * 60 * 1000;
    const qint64 first = QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 last = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    QList<qint64> changes;
    for (qint64 at = first; at < last; at += hour) {
        if (offsetAt(at) == offsetAt(at + hour))
            continue;
        qint64 low = at;
        qint64 high = at + hour;
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            (offsetAt(middle) == offsetAt(low) ? low : high) = middle;
        }
        changes << high;
    }
    return changes;
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// Each stamp converted in turn by one converter, as toLocalTime converts it; the count of those that differ.
int differing(const QList<QDateTime>& stamps, const std::string& zone)
{
    LocalTimeConverter converter;
    int failures = 0;
    for (const QDateTime& stamp : stamps) {
        const QDateTime expected = stamp.toLocalTime();
        const LocalTimeConverter::Local local = converter.toLocal(stamp);
        if (local.date != expected.date() || local.time != expected.time()) {
            ++failures;
            ADD_FAILURE() << zone << ": " << stamp.toString(Qt::ISODateWithMs).toStdString() << " (spec "
                          << stamp.timeSpec() << ") gives " << local.date.toString(Qt::ISODate).toStdString() << ' '
                          << local.time.toString(Qt::ISODateWithMs).toStdString() << ", not "
                          << expected.toString(Qt::ISODateWithMs).toStdString();
            if (failures > 5)
                break;
        }
    }
    return failures;
}

TEST(LocalTimeConverter, GivesTheLocalTimeOfTheFullConversionUnderEachZone)
{
    const char* const zones[] = {
        "Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe",    "Asia/Kathmandu",
        "UTC",           "Pacific/Apia",     "EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30<+0430>,J79/24,J263/24"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const TimeZone set(zone);
        const QList<qint64> changes = changesOfOffset();
        // Zones of summer time change twice a year.
        const std::string name(zone);
        if (name != "UTC" && name != "Asia/Kathmandu" && name != "Pacific/Apia") {
            EXPECT_EQ(changes.size(), 6);
        }
        // Across each change in order, from two hours before it to two hours after, a step of under a minute (the
        // seconds and milliseconds either side of it among them); then each change's neighbours alone, out of order.
        QList<QDateTime> inOrder;
        QList<QDateTime> hostile;
        for (const qint64 change : changes) {
            for (qint64 at = change - 2 * 3600 * 1000; at <= change + 2 * 3600 * 1000; at += 59 * 1000 + 7)
                inOrder << QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
            for (const qint64 step :
                 {-3600 * 1000 - 1000, -3600 * 1000, -1000, -1, 0, 1, 999, 1000, 3600 * 1000, 3600 * 1000 + 1000}) {
                inOrder << QDateTime::fromMSecsSinceEpoch(change + step, Qt::UTC);
                hostile.prepend(QDateTime::fromMSecsSinceEpoch(change + step, Qt::UTC));
                hostile << QDateTime::fromMSecsSinceEpoch(change - step, Qt::UTC);
            }
        }
        // Every 7 minutes of 2024, as an export of a busy controller meets its results.
        for (QDateTime at = utc(2024, 1, 1, 0, 0, 0); at.date().year() == 2024; at = at.addSecs(7 * 60 + 1))
            inOrder << at;
        // The edges of years, of the system's zone data and of QDateTime; invalid times; other specs.
        hostile << utc(2023, 12, 31, 23, 59, 59, 999) << utc(2024, 1, 1, 0, 0, 0) << utc(2024, 12, 31, 23, 59, 59, 999)
                << utc(2024, 2, 29, 12, 0, 0) << utc(1970, 1, 1, 0, 0, 0) << utc(1969, 12, 31, 23, 59, 59, 999)
                << utc(1970, 12, 31, 23, 30, 0) << utc(1971, 1, 1, 0, 30, 0) << utc(1971, 1, 1, 1, 0, 0)
                << utc(1971, 1, 1, 1, 30, 0) << utc(2037, 12, 31, 22, 30, 0) << utc(2037, 12, 31, 23, 30, 0)
                << utc(2038, 1, 19, 3, 14, 7) << utc(2038, 1, 19, 3, 14, 8) << utc(2100, 6, 1, 12, 0, 0)
                << utc(1900, 1, 1, 0, 0, 0) << utc(1, 1, 1, 0, 0, 0) << utc(9999, 12, 31, 23, 59, 59, 999)
                << QDateTime(QDate(-4713, 1, 2), QTime(0, 0), Qt::UTC)
                << QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() / 2, Qt::UTC)
                << QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC) << QDateTime()
                << QDateTime(QDate(2024, 2, 30), QTime(3, 0), Qt::UTC) << QDateTime(QDate(2024, 3, 9), QTime(25, 0))
                << QDateTime(QDate(2024, 3, 9), QTime(10, 0), Qt::LocalTime)
                << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::LocalTime)
                << QDateTime(QDate(2024, 3, 9), QTime(10, 0), Qt::OffsetFromUTC, 5 * 3600 + 45 * 60)
                << QDateTime(QDate(2024, 10, 27), QTime(3, 30), Qt::OffsetFromUTC, 2 * 3600)
                << utc(2024, 3, 9, 10, 0, 0) << utc(2011, 12, 29, 9, 59, 59, 999) << utc(2011, 12, 29, 10, 0, 0)
                << utc(2011, 12, 29, 10, 30, 0);
        EXPECT_EQ(differing(inOrder, name), 0);
        EXPECT_EQ(differing(hostile, name), 0);
        // Out of order: the hostile times between those met in order.
        QList<QDateTime> mixed;
        for (int i = 0; i < inOrder.size(); i += 97) {
            mixed << inOrder.at(i) << hostile.at(i % hostile.size());
        }
        EXPECT_EQ(differing(mixed, name), 0);
    }
}

} // namespace localtimeconvertertest
