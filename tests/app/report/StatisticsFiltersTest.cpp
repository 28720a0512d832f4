/*
 * Checks how the statistics page's filter inputs become date intervals, validator states and
 * Filter conditions, using fixed inputs and no database or widget. Most tests loop over a table of
 * cases and stream the row's label or text into each check, so a failure names its row. The Filter
 * checks rest on one layout: values, operators and functions are maps keyed by the same condition
 * name, while connectors is a plain list with one entry fewer than there are conditions. The tests
 * share no state and can run in any order.
 */
#include "report/StatisticsFilters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace statsfilterstest {

namespace {

// Both start and end belong to the interval, so a one-day preset has them equal. The day is passed
// in as today, which keeps the expected dates independent of the clock.
struct PresetCase {
    const char* name;
    int index;
    QDate today;
    QDate start;
    QDate end;
};

} // namespace

// Every preset on a Wednesday the 15th, and the days where weeks, months and years turn.
TEST(StatisticsFiltersTest, PresetIntervalsFromTheInjectedDay)
{
    // Weeks run from Monday to Sunday: the 19th still belongs to the week that began on the 13th,
    // and "last week" seen from any of these three days is the 6th to the 12th.
    const QDate wednesday(2026, 4, 15);
    const QDate sunday(2026, 4, 19);
    const QDate monday(2026, 4, 13);
    // The month rows start from days the target month may lack. Going back one month from 31 March
    // 2026 must give 1 to 28 February, so the end has to come from the length of the target month
    // and not from the day number of today.
    const QList<PresetCase> cases = {
        {"today", StatisticsFilters::Today, wednesday, wednesday, wednesday},
        {"yesterday", StatisticsFilters::Yesterday, wednesday, QDate(2026, 4, 14), QDate(2026, 4, 14)},
        {"yesterday on 1 January", StatisticsFilters::Yesterday, QDate(2026, 1, 1), QDate(2025, 12, 31),
         QDate(2025, 12, 31)},
        {"this week on a Wednesday", StatisticsFilters::ThisWeek, wednesday, monday, sunday},
        {"this week on a Sunday", StatisticsFilters::ThisWeek, sunday, monday, sunday},
        {"this week on a Monday", StatisticsFilters::ThisWeek, monday, monday, sunday},
        {"last week on Wednesday the 15th", StatisticsFilters::LastWeek, wednesday, QDate(2026, 4, 6),
         QDate(2026, 4, 12)},
        {"last week on a Sunday", StatisticsFilters::LastWeek, sunday, QDate(2026, 4, 6), QDate(2026, 4, 12)},
        {"last week on a Monday", StatisticsFilters::LastWeek, monday, QDate(2026, 4, 6), QDate(2026, 4, 12)},
        {"this month", StatisticsFilters::ThisMonth, wednesday, QDate(2026, 4, 1), QDate(2026, 4, 30)},
        {"this month in a leap February", StatisticsFilters::ThisMonth, QDate(2028, 2, 10), QDate(2028, 2, 1),
         QDate(2028, 2, 29)},
        {"last month on 31 March", StatisticsFilters::LastMonth, QDate(2026, 3, 31), QDate(2026, 2, 1),
         QDate(2026, 2, 28)},
        {"last month on 31 March of a leap year", StatisticsFilters::LastMonth, QDate(2028, 3, 31), QDate(2028, 2, 1),
         QDate(2028, 2, 29)},
        {"last month in January", StatisticsFilters::LastMonth, QDate(2026, 1, 20), QDate(2025, 12, 1),
         QDate(2025, 12, 31)},
        {"this year", StatisticsFilters::ThisYear, wednesday, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {"last year", StatisticsFilters::LastYear, wednesday, QDate(2025, 1, 1), QDate(2025, 12, 31)},
    };
    for (const PresetCase& c : cases) {
        const QPair<QDate, QDate> interval = StatisticsFilters::presetInterval(c.index, c.today);
        EXPECT_EQ(interval.first, c.start) << c.name;
        EXPECT_EQ(interval.second, c.end) << c.name;
    }
    // Custom and indices that name no preset (the -1 of a combo being refilled) leave the editors alone.
    for (const int index : {int(StatisticsFilters::Custom), -1, 9})
        EXPECT_FALSE(StatisticsFilters::presetInterval(index, wednesday).first.isValid()) << index;
}

// What the number line edit takes: whole matches, texts that may still become one while typing, refused ones.
TEST(StatisticsFiltersTest, NumberTextValidation)
{
    // A lone "5" or "3;7" stays Intermediate, while " 4" and "3;7; 12", which end in a number
    // after a space, are Acceptable. No number may start with 0, hence "05" and "5-0" are refused
    // at once. Nothing may follow a finished range or that last spaced number, as "5-9-" and "3;7;
    // 12;" show.
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"5-9", QValidator::Acceptable},    {"3;7; 12", QValidator::Acceptable}, {" 4", QValidator::Acceptable},
        {"10-200", QValidator::Acceptable}, {"5", QValidator::Intermediate},     {"5-", QValidator::Intermediate},
        {"3;7", QValidator::Intermediate},  {"3;", QValidator::Intermediate},    {"", QValidator::Intermediate},
        {"0", QValidator::Invalid},         {"05", QValidator::Invalid},         {"a", QValidator::Invalid},
        {"5-0", QValidator::Invalid},       {"3;;", QValidator::Invalid},        {"5-9-", QValidator::Invalid},
        {"3;7; 12;", QValidator::Invalid},  {"-5", QValidator::Invalid},         {"5 -9", QValidator::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsFilters::validateNumberText(QString::fromLatin1(c.text)), c.state) << c.text;
}

// The conditions each number text selects, rebuilt from nothing each time.
TEST(StatisticsFiltersTest, NumberFilterConditions)
{
    // Range ends are keyed Begin and End, list entries by their position from "0", a single number
    // as Value. An open range such as "5-" has no End condition at all. Text that is no number
    // counts as 0, so "3;" selects 3 or 0 and "x" selects 0.
    const struct {
        const char* text;
        QMap<QString, QVariant> values;
        QMap<QString, QString> operators;
        QList<QString> connectors;
    } cases[] = {
        {"5-9", {{"Begin", 5}, {"End", 9}}, {{"Begin", ">="}, {"End", "<="}}, {"AND"}},
        {"5-", {{"Begin", 5}}, {{"Begin", ">="}}, {}},
        {"3;7; 12", {{"0", 3}, {"1", 7}, {"2", 12}}, {{"0", "="}, {"1", "="}, {"2", "="}}, {"OR", "OR"}},
        {"3;", {{"0", 3}, {"1", 0}}, {{"0", "="}, {"1", "="}}, {"OR"}},
        {"5", {{"Value", 5}}, {{"Value", "="}}, {}},
        {" 4", {{"Value", 4}}, {{"Value", "="}}, {}},
        {"x", {{"Value", 0}}, {{"Value", "="}}, {}},
    };
    for (const auto& c : cases) {
        const Filter filter = StatisticsFilters::numberFilter(QString::fromLatin1(c.text));
        EXPECT_EQ(filter.values, c.values) << c.text;
        EXPECT_EQ(filter.operators, c.operators) << c.text;
        EXPECT_EQ(filter.connectors, c.connectors) << c.text;
        // Numbers are compared with the bare column; only the date and time conditions wrap it in
        // a function.
        EXPECT_TRUE(filter.functions.isEmpty()) << c.text;
    }
}

// The date and time-of-day conditions: date() and time() of the column, both ends inclusive, joined by AND.
TEST(StatisticsFiltersTest, DateAndTimeConditions)
{
    const QDate start(2026, 4, 6), end(2026, 4, 12);
    const QTime from(8, 0), to(12, 30);
    const struct {
        const char* name;
        bool date;
        bool time;
        // Listed in ascending order because QMap::keys() returns sorted keys, which puts BeginTime
        // before EndDate.
        QStringList names;
    } cases[] = {
        {"none", false, false, {}},
        {"date", true, false, {"BeginDate", "EndDate"}},
        {"time", false, true, {"BeginTime", "EndTime"}},
        {"both", true, true, {"BeginDate", "BeginTime", "EndDate", "EndTime"}},
    };
    for (const auto& c : cases) {
        // Both intervals are handed over in every case; the two flags alone decide which of them
        // become conditions.
        const Filter filter = StatisticsFilters::dateTimeFilter(c.date, start, end, c.time, from, to);
        EXPECT_EQ(filter.values.keys(), c.names) << c.name;
        // Four conditions need three connectors. The qMax covers the "none" row, where 0 - 1 would
        // expect a size of -1.
        EXPECT_EQ(filter.connectors.size(), qMax(0, c.names.size() - 1)) << c.name;
        for (const QString& connector : filter.connectors)
            EXPECT_EQ(connector, QStringLiteral("AND")) << c.name;
        if (c.date) {
            EXPECT_EQ(filter.values.value("BeginDate").toDate(), start) << c.name;
            EXPECT_EQ(filter.values.value("EndDate").toDate(), end) << c.name;
            EXPECT_EQ(filter.operators.value("BeginDate"), ">=") << c.name;
            EXPECT_EQ(filter.operators.value("EndDate"), "<=") << c.name;
            // Applying date() to the column keeps the last day whole: a result stored at 10:00 on
            // the 12th compares as the 12th and passes "<=".
            EXPECT_EQ(filter.functions.value("EndDate"), "date") << c.name;
        }
        if (c.time) {
            EXPECT_EQ(filter.values.value("BeginTime").toTime(), from) << c.name;
            EXPECT_EQ(filter.values.value("EndTime").toTime(), to) << c.name;
            EXPECT_EQ(filter.operators.value("BeginTime"), ">=") << c.name;
            EXPECT_EQ(filter.functions.value("BeginTime"), "time") << c.name;
        }
    }
}

} // namespace statsfilterstest
