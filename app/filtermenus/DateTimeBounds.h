// The bounds of the date, time and date-time interval filters as a stored configuration holds them: read
// from the stored list (dates, times or date-times, or their stored texts), and made open where a bound is
// missing or unreadable, so that a damaged stored interval narrows nothing on that side instead of hiding
// every result.
// Thread-safe: no state; the builders of the interval filters call it from the model worker thread.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

namespace DateTimeBounds {

// Item i of a stored interval (a list); invalid when the value is no list or is shorter.
QVariant storedItem(const QVariant& value, int i);

// A stored bound read as a date, a time or a date-time: the value itself when it is one (a date-time gives
// its date or time), otherwise its text in the stored form ("d/M/yyyy", "hh:mm:ss", "d/M/yyyy hh:mm:ss") or
// in ISO form. Null (invalid) when it is none of these.
QDate storedDate(const QVariant& item);
QTime storedTime(const QVariant& item);
QDateTime storedDateTime(const QVariant& item);

// The open bounds that stand for a missing one: the first and the last day, moment of the day, or moment
// that a filter can compare with (valid in SQL's date and time functions too).
QDate earliestDate();
QDate latestDate();
QTime earliestTime();
QTime latestTime();
QDateTime earliestDateTime();
QDateTime latestDateTime();

} // namespace DateTimeBounds
