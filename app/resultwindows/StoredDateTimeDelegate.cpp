/*
 * Turns stored ISO date-time texts into local time for display. displayText offers each value to
 * shownText first, and an empty result sends the value to the base class, which formats it in the
 * standard way.
 */
#include "resultwindows/StoredDateTimeDelegate.h"

#include "settings/Settings.h"

#include <QDateTime>

namespace {

const QString kStoredDateTimeDelegateFallbackForm = QStringLiteral("yyyy-MM-dd hh:mm:ss");

} // namespace

StoredDateTimeDelegate::StoredDateTimeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString StoredDateTimeDelegate::shownText(const QString& stored, const QString& dateTimeFormat)
{
    // A text ending in Z is read as UTC, so 10:00 shows as 12:00 in a zone two hours ahead; one
    // without zone or offset is read as local time and is not shifted.
    QDateTime dateTime = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (stored.isEmpty() || !dateTime.isValid())
        return QString();
    // The storage writes the end of an operation in UTC; the views show the local time.
    if (dateTime.timeSpec() != Qt::LocalTime)
        dateTime = dateTime.toLocalTime();
    return dateTime.toString(dateTimeFormat);
}

QString StoredDateTimeDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const Settings* settings = Settings::existingInstance();
    const QString shown = shownText(value.toString(),
                                    settings ? settings->getDateTimeFormat() : kStoredDateTimeDelegateFallbackForm);
    return shown.isEmpty() ? QStyledItemDelegate::displayText(value, locale) : shown;
}

#include "moc_StoredDateTimeDelegate.cpp"
