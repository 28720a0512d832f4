/*
 * Turns the loosely typed items of a stored interval into Qt dates and times, and supplies the
 * widest bounds to use in place of a missing one. A caller picks an item with storedItem, passes
 * it to the reader of the wanted type and, when the result is invalid, falls back on the matching
 * earliest or latest value; the readers do not substitute it themselves.
 */
#include "filtermenus/DateTimeBounds.h"

#include <QString>
#include <QVariantList>

namespace DateTimeBounds {

namespace {

bool isTextItem(const QVariant& item)
{
    return item.type() == QVariant::String || item.type() == QVariant::ByteArray;
}

} // namespace

QVariant storedItem(const QVariant& value, int i)
{
    // Type and index are both checked, so a scalar, a one-item list asked for item 1 or a negative
    // index gives an invalid variant.
    if (value.type() != QVariant::List && value.type() != QVariant::StringList)
        return QVariant();
    const QVariantList list = value.toList();
    return i >= 0 && i < list.size() ? list.at(i) : QVariant();
}

QDate storedDate(const QVariant& item)
{
    if (item.type() == QVariant::Date || item.type() == QVariant::DateTime)
        return item.toDate();
    if (!isTextItem(item))
        return QDate();
    const QString text = item.toString().trimmed();
    // The stored form puts the day first: "5/3/2024" is 5 March. ISO text such as "2024-03-05"
    // fails this pattern and is read by the second attempt.
    QDate date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    return date;
}

QTime storedTime(const QVariant& item)
{
    if (item.type() == QVariant::Time || item.type() == QVariant::DateTime)
        return item.toTime();
    if (!isTextItem(item))
        return QTime();
    const QString text = item.toString().trimmed();
    QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(text, Qt::ISODateWithMs);
    return time;
}

QDateTime storedDateTime(const QVariant& item)
{
    if (item.type() == QVariant::DateTime)
        return item.toDateTime();
    // A plain date becomes midnight at the start of that day.
    if (item.type() == QVariant::Date)
        return QDateTime(item.toDate(), QTime(0, 0));
    if (!isTextItem(item))
        return QDateTime();
    const QString text = item.toString().trimmed();
    QDateTime dateTime = QDateTime::fromString(text, QStringLiteral("d/M/yyyy hh:mm:ss"));
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    return dateTime;
}

QDate earliestDate()
{
    return QDate(1, 1, 1);
}

QDate latestDate()
{
    return QDate(9999, 12, 31);
}

QTime earliestTime()
{
    return QTime(0, 0, 0, 0);
}

QTime latestTime()
{
    // The last millisecond counts, so a time such as 23:59:59.500 still lies inside an open
    // interval.
    return QTime(23, 59, 59, 999);
}

QDateTime earliestDateTime()
{
    return QDateTime(earliestDate(), earliestTime());
}

QDateTime latestDateTime()
{
    return QDateTime(latestDate(), latestTime());
}

} // namespace DateTimeBounds
