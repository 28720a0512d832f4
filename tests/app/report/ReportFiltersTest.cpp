/*
 * Checks how a filter profile, a map from column number to configured value, becomes the map of
 * database column name to Filter that fromProfile returns. Three shared interval configurations
 * feed the merge test, which tries them alone and combined; another profile mixes plain columns
 * with ones that yield nothing. The name lookup behind the result's keys is checked through
 * columnKey. The tests work on values in memory, need no application object and share no changing
 * state, so their order does not matter.
 */
#include "report/ReportFilters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace {

// Sets the value and its type alone; the other fields stay as default construction leaves them, so
// a test that depends on one must set it itself.
struct_FilterConfiguration configuration(const QVariant& value, Enum_ARG_Types type)
{
    struct_FilterConfiguration config;
    config.value = value;
    config.valuesType = type;
    return config;
}

// Returns a reference to a function-local static, made on first use and alive until the program
// ends. The merge test keeps pointers to these configurations, so returning a temporary would
// leave them dangling.
const struct_FilterConfiguration& dateInterval()
{
    // The begin comes first and the end second: 1 March must come out as BeginDate and 9 March as
    // EndDate.
    static const struct_FilterConfiguration config = configuration(QVariantList{QDate(2024, 3, 1), QDate(2024, 3, 9)},
                                                                   ARG_DATE_INTERVAL);
    return config;
}

const struct_FilterConfiguration& timeInterval()
{
    static const struct_FilterConfiguration config = configuration(QVariantList{QTime(8, 0), QTime(12, 30)},
                                                                   ARG_TIME_INTERVAL);
    return config;
}

const struct_FilterConfiguration& dateTimeInterval()
{
    // Both ends are given in UTC, so the instants do not shift with the time zone of the machine.
    static const struct_FilterConfiguration config = configuration(
        QVariantList{QDateTime(QDate(2024, 3, 2), QTime(6, 0), Qt::UTC),
                     QDateTime(QDate(2024, 3, 3), QTime(6, 0), Qt::UTC)},
        ARG_DATE_TIME_INTERVAL);
    return config;
}

} // namespace

// The column of each factory key, and the columns the report leaves out.
TEST(ReportFiltersTest, ColumnKeys)
{
    // Keys 1, 2 and 3 share "res_date", which is what makes the three intervals meet in one
    // filter. Keys from 85 on number their column by key less 84: 85 gives res_tightCode1, 94
    // gives res_tightCode10; 84 and 95 stand just outside that run.
    const QMap<int, QString> keys = {{0, "res_resNum"},
                                     {1, "res_date"},
                                     {2, "res_date"},
                                     {3, "res_date"},
                                     {4, "res_type"},
                                     {5, "res_status"},
                                     {6, "ctrl_factory"},
                                     {7, "ctrl_assemblyLine"},
                                     {8, "ctrl_workingArea"},
                                     {9, "ctrl_name"},
                                     {10, ""},
                                     {11, "ctrl_type"},
                                     {12, "ctrl_softVers"},
                                     {13, "ctrl_MAC"},
                                     {14, "ctrl_serial"},
                                     {15, "ctrl_IP"},
                                     {16, "res_tuID"},
                                     {17, ""},
                                     {18, "res_apNum"},
                                     {19, ""},
                                     {20, ""},
                                     {21, "res_psetNum"},
                                     {22, ""},
                                     {23, ""},
                                     {24, "tools_spindleID"},
                                     {25, "tools_spindleSerial"},
                                     {26, "res_tightCode1"},
                                     {27, ""},
                                     {31, ""},
                                     {35, ""},
                                     {84, ""},
                                     {85, "res_tightCode1"},
                                     {86, "res_tightCode2"},
                                     {90, "res_tightCode6"},
                                     {94, "res_tightCode10"},
                                     {95, ""},
                                     {-1, ""}};
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        EXPECT_EQ(ReportFilters::columnKey(it.key()), it.value()) << it.key();
}

// The date, time and date-time intervals merge into one "res_date" filter: the first present gives it, the others
// add their bounds, every bound joined by "AND", each compared through its own function.
TEST(ReportFiltersTest, DateTimeAndDateTimeIntervalsMergeIntoOneFilter)
{
    // The columns are profile column numbers. The bounds must be listed in alphabetical order,
    // because they are compared with QMap::keys(), which is sorted: "BeginDate", "BeginDateTime",
    // "BeginTime".
    struct Case {
        const char* name;
        QList<int> columns;
        QStringList bounds;
    };
    const QList<Case> cases = {
        {"date", {1}, {"BeginDate", "EndDate"}},
        {"time", {2}, {"BeginTime", "EndTime"}},
        {"date and time", {1, 2}, {"BeginDate", "BeginTime", "EndDate", "EndTime"}},
        {"time and date-time", {2, 3}, {"BeginDateTime", "BeginTime", "EndDateTime", "EndTime"}},
        {"all three", {1, 2, 3}, {"BeginDate", "BeginDateTime", "BeginTime", "EndDate", "EndDateTime", "EndTime"}},
    };
    // Each number used in a case's columns needs an entry here: value() gives a null pointer for
    // an absent one, and the insertion below dereferences it.
    const QMap<int, const struct_FilterConfiguration*> intervals = {
        {1, &dateInterval()}, {2, &timeInterval()}, {3, &dateTimeInterval()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
        for (const int column : c.columns)
            profile.insert(static_cast<Enum_ProfileColumn>(column), *intervals.value(column));
        const QMap<QString, Filter> filters = ReportFilters::fromProfile(profile);
        // An assertion that stops the test, since first() below needs a map that is not empty.
        ASSERT_EQ(filters.keys(), QStringList{QStringLiteral("res_date")});
        const Filter& filter = filters.first();
        EXPECT_EQ(filter.values.keys(), c.bounds);
        // There is one connector fewer than bounds, as each stands between two of them: two bounds
        // take one "AND", six take five.
        EXPECT_EQ(filter.connectors,
                  QStringList(QVector<QString>(c.bounds.size() - 1, QStringLiteral("AND")).toList()));
        for (const QString& bound : c.bounds) {
            // Both ends belong to the interval: 1 to 9 March takes in the first and the ninth.
            EXPECT_EQ(filter.operators.value(bound), bound.startsWith(QLatin1String("Begin")) ? ">=" : "<=")
                << bound.toStdString();
            // The date-time test must come before the fallback: "BeginDateTime" does not end with
            // "Date", so without it the name would be expected to use "time". A date-time bound is
            // compared whole, with no function.
            const QString function = bound.endsWith(QLatin1String("DateTime")) ? QString()
                                     : bound.endsWith(QLatin1String("Date"))   ? QStringLiteral("date")
                                                                               : QStringLiteral("time");
            EXPECT_EQ(filter.functions.value(bound), function) << bound.toStdString();
        }
        // The values are checked just where the case has the column, since the bound is otherwise
        // absent from the filter.
        if (c.columns.contains(1)) {
            EXPECT_EQ(filter.values.value(QStringLiteral("BeginDate")).toDate(), QDate(2024, 3, 1));
            EXPECT_EQ(filter.values.value(QStringLiteral("EndDate")).toDate(), QDate(2024, 3, 9));
        }
        if (c.columns.contains(2)) {
            EXPECT_EQ(filter.values.value(QStringLiteral("BeginTime")).toTime(), QTime(8, 0));
            EXPECT_EQ(filter.values.value(QStringLiteral("EndTime")).toTime(), QTime(12, 30));
        }
    }
}

// The other columns: each under its key from its menu's builder (the unit and spindle numbers less one); the
// columns the report leaves out, an empty number and a controller type not chosen give nothing; columns 26 and 85
// share their key, the later one kept.
TEST(ReportFiltersTest, OtherColumnsUnderTheirKeys)
{
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
    profile.insert(PROFILE_COL_RESULT_NUMBER, configuration(QStringLiteral("12"), ARG_NUMBER_INTERVAL));
    // Worked numbers for the shift: "3" here is expected as 2 and the spindle's "2" as 1, while
    // the result number "12" stays 12.
    profile.insert(PROFILE_COL_TIGHTENING_UNIT, configuration(QStringLiteral("3"), ARG_NUMBER_INTERVAL));
    profile.insert(PROFILE_COL_SPINDLE, configuration(QStringLiteral("2"), ARG_NUMBER_INTERVAL));
    profile.insert(PROFILE_COL_AP_NUMBER, configuration(QString(), ARG_NUMBER_INTERVAL));
    profile.insert(PROFILE_COL_FACTORY, configuration(QStringLiteral("Plant"), ARG_TEXT));
    // The profile is a QMap sorted by column, so 26 is met before 85 whatever the order of these
    // insertions, and "second" replaces "first".
    profile.insert(PROFILE_COL_TEXT_26, configuration(QStringLiteral("first"), ARG_TEXT));
    profile.insert(PROFILE_COL_IDENTIFIER_1, configuration(QStringLiteral("second"), ARG_TEXT));
    profile.insert(PROFILE_COL_CONTROLLER_ID, configuration(QStringLiteral("7"), ARG_INTEGER_CODE));
    profile.insert(PROFILE_COL_INFORMATION, configuration(5, ARG_FLAG_MASK));
    profile.insert(PROFILE_COL_TORQUE_TREND, configuration(3, ARG_FLAG_MASK));
    profile.insert(PROFILE_COL_CONTROLLER_TYPE, configuration(QString(), ARG_INTEGER_CODE));
    const QMap<QString, Filter> filters = ReportFilters::fromProfile(profile);
    // Eleven columns go in: five give nothing and two share a key, which leaves these five names,
    // in the map's sorted order.
    EXPECT_EQ(filters.keys(),
              (QStringList{"ctrl_factory", "res_resNum", "res_tightCode1", "res_tuID", "tools_spindleID"}));
    // For keys present in the result: an absent one gives a default Filter, and first() must not
    // be called on an empty map. The lambda returns by value, so the result outlives the temporary
    // Filter.
    const auto firstValue = [&](const char* key) { return filters.value(QLatin1String(key)).values.first(); };
    EXPECT_EQ(firstValue("res_resNum").toInt(), 12);
    EXPECT_EQ(firstValue("res_tuID").toInt(), 2);
    EXPECT_EQ(firstValue("tools_spindleID").toInt(), 1);
    // Looks for the text inside the value instead of comparing the whole, so the check does not
    // depend on what the builder puts around it.
    EXPECT_TRUE(firstValue("res_tightCode1").toString().contains(QLatin1String("second")));
    EXPECT_TRUE(ReportFilters::fromProfile({}).isEmpty());
}
