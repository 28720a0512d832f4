// The conditions of a saved filter profile: each column's builder, the columns without one, and the offset
// of the unit and tool numbers; from a settings file, as the rows come back.
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/MakeFilters.h"
#include "filtermenus/TrendFilter.h"
#include "filtermenus/filterAPStatus.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace makefilterstest {

using filtermenustest::ensureApplication;

// Every member a condition carries has to agree. The result is a bare true or false, so the
// callers stream the column number to say which condition differed.
bool sameFilter(const Filter& a, const Filter& b)
{
    return a.values == b.values && a.operators == b.operators && a.functions == b.functions
           && a.connectors == b.connectors && a.applyType == b.applyType && a.match == b.match;
}

// Wraps one value as a saved profile holds it. The default apply type is FILTER_APPLY_STEP, while
// the first test expects FILTER_APPLY_RESULT from each filter, so a stored type that was simply
// passed on would be noticed.
struct_FilterConfiguration stored(const QVariant& value, Enum_FilterApplication apply = FILTER_APPLY_STEP)
{
    struct_FilterConfiguration configuration;
    configuration.value = value;
    configuration.applyType = apply;
    return configuration;
}

TEST(MakeFilters, EachColumnTakesItsMenusBuilder)
{
    ensureApplication();
    const QVariantList dates{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    const QVariantList times{QTime(6, 0), QTime(14, 0)};
    const QVariantList moments{QDateTime(QDate(2026, 3, 1), QTime(6, 0)), QDateTime(QDate(2026, 3, 2), QTime(6, 0))};
    // One row groups the columns that share a builder, with one value for all of them. The number
    // builder takes a second argument, so the table binds it in a lambda to fit the one-argument
    // signature.
    struct Row {
        std::vector<int> columns;
        QVariant value;
        std::function<Filter(const QVariant&)> builder;
    };
    // The columns are plain numbers cast to the enumeration, so the table pins the numeric values
    // and not the enumerator names.
    const std::vector<Row> rows = {
        {{0, 18, 21, 23},
         QStringLiteral("1-3"),
         [](const QVariant& v) { return FilterNumberMenu::createFilter(v, 0); }},
        {{16, 24}, QStringLiteral("1-3"), [](const QVariant& v) { return FilterNumberMenu::createFilter(v, -1); }},
        {{1}, dates, &FilterDate::createFilter},
        {{2}, times, &FilterTime::createFilter},
        {{3}, moments, &FilterDateAndTime::makeFilter},
        {{4}, 9, &FilterResultType::createFilter},
        {{5, 29, 30}, -1, &FilterStatusMenu::createFilter},
        {{6, 7, 8, 9, 12, 13, 14, 15, 17, 19, 22, 25, 26, 27, 28, 85, 90, 94},
         QStringLiteral("L2"),
         &FilterIdentifierMenu::createFilter},
        {{11}, 4, &FilterControllerType::createFilter},
        {{20}, 3, &filterAPStatus::createFilter},
        {{31}, 7, &FilterStopSrc::createFilter},
        {{35, 40, 47, 51, 54, 60, 82}, 6, &TrendFilter::createFilter},
    };
    for (const Row& row : rows) {
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> configurations;
        // The map is keyed by column, so a number listed twice in a row would collapse into one
        // entry and fail the size check.
        for (int column : row.columns)
            configurations.insert(static_cast<Enum_ProfileColumn>(column), stored(row.value));
        const QMap<Enum_ProfileColumn, Filter> filters = makeFilters(configurations);
        // Stops here on a missing filter, because value() below would return a default-constructed
        // Filter for it and blur the cause.
        ASSERT_EQ(filters.size(), static_cast<int>(row.columns.size())) << row.columns.front();
        for (int column : row.columns) {
            const Filter made = filters.value(static_cast<Enum_ProfileColumn>(column));
            // The expected filter comes from calling the builder directly, so this checks which
            // builder and offset were chosen, not what the builder makes of the value.
            EXPECT_TRUE(sameFilter(made, row.builder(row.value))) << column;
            EXPECT_EQ(made.applyType, FILTER_APPLY_RESULT) << column;
        }
    }
    // The offset tells the unit and tool numbers (stored from 0) from the others.
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> numbers{
        {PROFILE_COL_RESULT_NUMBER, stored(QStringLiteral("5"))}, {PROFILE_COL_SPINDLE, stored(QStringLiteral("5"))}};
    // Both columns store the text 5. With offset 0 the result number stays 5, and with offset -1
    // the spindle becomes 5 - 1 = 4.
    const QMap<Enum_ProfileColumn, Filter> made = makeFilters(numbers);
    EXPECT_EQ(made.value(PROFILE_COL_RESULT_NUMBER).values.value(QStringLiteral("Value")).toInt(), 5);
    EXPECT_EQ(made.value(PROFILE_COL_SPINDLE).values.value(QStringLiteral("Value")).toInt(), 4);
}

TEST(MakeFilters, ColumnsWithoutABuilderGiveNoCondition)
{
    ensureApplication();
    EXPECT_TRUE(makeFilters({}).isEmpty());
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> configurations;
    // None of these numbers is in the table of the test above. The stored value is a filled list,
    // so a missing filter is due to the column and not to an empty value.
    for (int column : {10, 32, 33, 34, 52, 53, 83, 84, 95, 200})
        configurations.insert(static_cast<Enum_ProfileColumn>(column), stored(QVariantList{1.0, 2.0}));
    // A number entry without a number is no condition either.
    for (const QVariant& empty : {QVariant(), QVariant(QString()), QVariant(QStringLiteral(" ; "))})
        for (Enum_ProfileColumn column : {PROFILE_COL_RESULT_NUMBER, PROFILE_COL_TIGHTENING_UNIT}) {
            // Covers a null variant, a null string and a text of blanks and a separator. Each
            // column gets a map of its own, so one that wrongly gave a filter is not mixed up with
            // the other.
            QMap<Enum_ProfileColumn, struct_FilterConfiguration> numbers{{column, stored(empty)}};
            EXPECT_TRUE(makeFilters(numbers).isEmpty()) << empty.toString().toStdString();
        }
    // Nor is a controller type not chosen yet (stored empty).
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> noType{{PROFILE_COL_CONTROLLER_TYPE, stored(QString())}};
    EXPECT_TRUE(makeFilters(noType).isEmpty());
    EXPECT_TRUE(makeFilters(configurations).isEmpty());
}

// A profile stored through the settings service and read back (values as SQLite gives them) makes the same
// conditions as the values it was stored from.
TEST(MakeFilters, AStoredProfileReadBackMakesTheSameConditions)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // Creating the profile fills in the id, and both the update and the load below address the
    // profile by it.
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("night shift"), id));
    // SQLite has no storage class for dates or times, so these values can come back as another
    // type than they went in. The mix of dates, numbers, ranges and texts makes the builders cope
    // with both forms.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> configurations{
        {PROFILE_COL_RESULT_DATE, stored(QVariantList{QDate(2026, 1, 2), QDate(2026, 2, 3)})},
        {PROFILE_COL_RESULT_TIME, stored(QVariantList{QTime(22, 0), QTime(23, 59, 59)})},
        {PROFILE_COL_RESULT_STATUS, stored(-1)},
        {PROFILE_COL_PSET_NUMBER, stored(QStringLiteral("3;5"))},
        {PROFILE_COL_TIGHTENING_UNIT, stored(QStringLiteral("2-"))},
        {PROFILE_COL_RESULT_TYPE, stored(12)},
        {PROFILE_COL_TORQUE_TREND, stored(5)},
        {PROFILE_COL_AP_STATUS, stored(4)},
        {PROFILE_COL_INFORMATION, stored(11)},
        {PROFILE_COL_CONTROLLER_TYPE, stored(-1)},
        {PROFILE_COL_FACTORY, stored(QStringLiteral("North"))},
    };
    ASSERT_TRUE(apptest::updateFilter(settings, id, configurations));
    const QMap<Enum_ProfileColumn, Filter> expected = makeFilters(configurations);
    const QMap<Enum_ProfileColumn, Filter> readBack = makeFilters(settings->loadFilterProfile(id));
    // The loop below walks the expected columns only, so an extra column read back would go unseen
    // without this check. QMap returns its keys sorted, which makes the two lists comparable.
    ASSERT_EQ(readBack.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(sameFilter(readBack.value(it.key()), it.value())) << int(it.key());
}

} // namespace makefilterstest
