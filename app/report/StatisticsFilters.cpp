/*
 * Turns the choices made on the statistics page into date pairs and Filter objects, keeping no
 * state between calls. The pattern check and the parsing of the number text are separate:
 * numberFilter does not call validateNumberText, so it also takes text that the pattern matches
 * only in part. Both filter builders store a condition's value and operator under the same name
 * and add one connector fewer than there are conditions.
 */
#include "report/StatisticsFilters.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

QPair<QDate, QDate> StatisticsFilters::presetInterval(int index, const QDate& today)
{
    const int weekDay = today.dayOfWeek(); // 1 Monday .. 7 Sunday
    switch (index) {
    case Today:
        return {today, today};
    case Yesterday:
        return {today.addDays(-1), today.addDays(-1)};
    case ThisWeek:
        // Weeks run from Monday to Sunday. On a Wednesday (weekDay 3) this gives today - 2 to
        // today + 4.
        return {today.addDays(1 - weekDay), today.addDays(7 - weekDay)};
    case LastWeek:
        // On that same Wednesday, going back 9 and 3 days gives the Monday and Sunday just before
        // this week.
        return {today.addDays(-(weekDay + 6)), today.addDays(-weekDay)};
    case ThisMonth: {
        const QDate first(today.year(), today.month(), 1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    case LastMonth: {
        // addMonths cuts the day to the month's length, so 31 March still lands in February;
        // January goes back to December of the previous year.
        const QDate before = today.addMonths(-1);
        const QDate first(before.year(), before.month(), 1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    case ThisYear:
        return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    case LastYear:
        return {QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)};
    default:
        return {};
    }
}

QString StatisticsFilters::numberPattern()
{
    return QStringLiteral("((([1-9][\\d]*;)* ([1-9][\\d]*))|([1-9][\\d]*-([1-9][\\d]*)))");
}

QValidator::State StatisticsFilters::validateNumberText(const QString& text)
{
    const QRegularExpressionValidator validator{QRegularExpression(numberPattern())};
    QString input = text;
    int position = input.size();
    return validator.validate(input, position);
}

Filter StatisticsFilters::numberFilter(const QString& text)
{
    // A part that reads as no number reads 0.
    const auto number = [](const QString& part) { return part.trimmed().toInt(); };
    Filter filter;
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'));
        filter.values.insert(QStringLiteral("Begin"), number(parts.first()));
        filter.operators.insert(QStringLiteral("Begin"), QStringLiteral(">="));
        // An empty end, as in "5-", adds no upper bound and no connector: only Begin >= 5 remains.
        if (parts.size() > 1 && !parts.last().isEmpty()) {
            filter.values.insert(QStringLiteral("End"), number(parts.at(1)));
            filter.operators.insert(QStringLiteral("End"), QStringLiteral("<="));
            filter.connectors.append(QStringLiteral("AND"));
        }
    } else if (text.contains(QLatin1Char(';'))) {
        const QStringList parts = text.split(QLatin1Char(';'));
        for (int i = 0; i < parts.size(); ++i) {
            // The index is the name, so a number typed twice keeps two conditions; "3;5; 8" gives
            // names 0 to 2 and two ORs.
            const QString name = QString::number(i);
            filter.values.insert(name, number(parts.at(i)));
            filter.operators.insert(name, QStringLiteral("="));
            if (i > 0)
                filter.connectors.append(QStringLiteral("OR"));
        }
    } else {
        filter.values.insert(QStringLiteral("Value"), number(text));
        filter.operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    }
    return filter;
}

Filter StatisticsFilters::dateTimeFilter(bool applyDate, const QDate& startDate, const QDate& endDate, bool applyTime,
                                         const QTime& startTime, const QTime& endTime)
{
    Filter filter;
    const auto add = [&filter](const char* name, const char* function, const char* comparison, const QVariant& value) {
        const QString key = QLatin1String(name);
        filter.values.insert(key, value);
        filter.operators.insert(key, QLatin1String(comparison));
        filter.functions.insert(key, QLatin1String(function));
    };
    // Date and time of day are separate conditions, so 08:00 to 10:00 selects those hours on each
    // day of the range, not one continuous span.
    if (applyDate) {
        add("BeginDate", "date", ">=", startDate);
        add("EndDate", "date", "<=", endDate);
    }
    if (applyTime) {
        add("BeginTime", "time", ">=", startTime);
        add("EndTime", "time", "<=", endTime);
    }
    // Starting at 1 gives three ANDs for four conditions and none for an empty filter.
    for (int i = 1; i < filter.values.size(); ++i)
        filter.connectors.append(QStringLiteral("AND"));
    return filter;
}
