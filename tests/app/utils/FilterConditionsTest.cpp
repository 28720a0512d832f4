/*
 * Calls filter conditions as plain functions of a value and a parameter map and compares their
 * verdicts with expected ones. One table holds the inputs and a single loop runs them through the
 * common type FilterCondition. A condition may write to the map it is given, which a separate test
 * pins down for a missing key. The last test covers two sort orders and a number format, which
 * need no map.
 */
#include "utils/FilterConditions.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <QVariantList>

#include <algorithm>
#include <vector>

namespace filterconditionstest {

// Packs the items into one QVariant that holds a list. Entries keep their own types, so list({6,
// false}) carries a number and a bool.
QVariant list(std::initializer_list<QVariant> items)
{
    return QVariant(QVariantList(items));
}

// Both ends belong to a range: 5..5 passes 5 and refuses 4 and 6. Without parameters
// filterIntEquals passes 0, while filterIntEqualsAny has nothing to match and refuses it.
TEST(FilterConditions, ConditionTable)
{
    // Noon passes the date range 5 March to 5 March, as the time of day does not count there; in a
    // date-time range it does, so an end at noon refuses one second later.
    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
    // Some conditions read a list by position. filterCodeInList judges the second entry: with
    // codes 3 and 5, {"x", 5} passes, but the single entry {5} fails. filterControllerType reads a
    // code and a group flag: with workgroup true, {2, true} passes although Value is 6; with it
    // false, {6, true} fails although the code fits.
    const struct {
        const char* name;
        FilterCondition condition;
        // Percent signs around a text are ignored, as is case, so %AbC% is found in xxabcxx. One
        // inside is no wildcard: a%b does not match ab.
        FilterParameters parameters;
        // The kind of value matters, not just its number: a Value of 3.0 does not equal the int 3,
        // and an invalid QVariant fails -1.0..2.5 although it would convert to 0.
        QVariant value;
        bool passes;
    } table[] = {
        {"true", filterIsTrue, {}, true, true},
        {"zero is false", filterIsTrue, {}, 0, false},
        {"equals", filterIntEquals, {{"Value", 4}}, 4, true},
        {"equals list", filterIntEquals, {{"Value", 4}}, list({4, 9}), true},
        {"equals other", filterIntEquals, {{"Value", 4}}, 5, false},
        {"equals without Value", filterIntEquals, {}, 0, true},
        {"any", filterIntEqualsAny, {{"0", 4}, {"1", 7}, {"2", 9}}, 7, true},
        {"any list", filterIntEqualsAny, {{"0", 4}, {"1", 7}}, list({4, 1}), true},
        {"any none", filterIntEqualsAny, {{"0", 4}, {"1", 7}, {"2", 9}}, 8, false},
        {"any empty", filterIntEqualsAny, {}, 0, false},
        {"at least", filterIntAtLeast, {{"Begin", 10}}, 10, true},
        {"below", filterIntAtLeast, {{"Begin", 10}}, 9, false},
        {"range 5..5", filterIntInRange, {{"Begin", 5}, {"End", 5}}, 5, true},
        {"range 5..5 low", filterIntInRange, {{"Begin", 5}, {"End", 5}}, 4, false},
        {"range 5..5 high", filterIntInRange, {{"Begin", 5}, {"End", 5}}, 6, false},
        {"range list", filterIntInRange, {{"Begin", 7}, {"End", 7}}, list({7, 99}), true},
        {"value int text", filterValueEquals, {{"Value", 3}}, QStringLiteral("3"), true},
        {"value text", filterValueEquals, {{"Value", QStringLiteral("Ab")}}, QStringLiteral("Ab"), true},
        {"value text case", filterValueEquals, {{"Value", QStringLiteral("Ab")}}, QStringLiteral("ab"), false},
        {"value double", filterValueEquals, {{"Value", 3.0}}, 3, false},
        {"date in", filterDateInRange, {{"BeginDate", QDate(2024, 3, 5)}, {"EndDate", QDate(2024, 3, 5)}}, noon, true},
        {"date out",
         filterDateInRange,
         {{"BeginDate", QDate(2024, 3, 6)}, {"EndDate", QDate(2024, 3, 9)}},
         noon,
         false},
        {"time in", filterTimeInRange, {{"BeginTime", QTime(12, 0)}, {"EndTime", QTime(13, 0)}}, QTime(12, 0), true},
        {"time out",
         filterTimeInRange,
         {{"BeginTime", QTime(12, 0)}, {"EndTime", QTime(13, 0)}},
         QTime(13, 0, 1),
         false},
        {"date-time end",
         filterDateTimeInRange,
         {{"BeginDateTime", noon.addSecs(-1)}, {"EndDateTime", noon}},
         noon,
         true},
        {"date-time after",
         filterDateTimeInRange,
         {{"BeginDateTime", noon.addSecs(-9)}, {"EndDateTime", noon}},
         noon.addSecs(1),
         false},
        {"double max", filterDoubleInRange, {{"MIN", 1.5}, {"MAX", 2.5}}, 2.5, true},
        {"double above", filterDoubleInRange, {{"MIN", 1.5}, {"MAX", 2.5}}, 2.51, false},
        {"double invalid", filterDoubleInRange, {{"MIN", -1.0}, {"MAX", 2.5}}, QVariant(), false},
        {"double list", filterDoubleInRange, {{"MIN", 1.5}, {"MAX", 2.5}}, list({2.0, QChar('a')}), true},
        {"double list 0xFF", filterDoubleInRange, {{"MIN", 1.5}, {"MAX", 2.5}}, list({2.0, QChar(0xFF)}), false},
        {"code in", filterCodeInList, {{"a", 3}, {"b", 5}}, list({QStringLiteral("x"), 5}), true},
        {"code not in", filterCodeInList, {{"a", 3}, {"b", 5}}, list({QStringLiteral("x"), 4}), false},
        {"code short", filterCodeInList, {{"a", 3}, {"b", 5}}, list({5}), false},
        {"code empty map", filterCodeInList, {}, list({0, 0}), false},
        {"type int", filterControllerType, {{"Value", 6}, {"workgroup", false}}, 6, true},
        {"type workgroup", filterControllerType, {{"Value", 6}, {"workgroup", true}}, list({2, true}), true},
        {"type workgroup off", filterControllerType, {{"Value", 6}, {"workgroup", true}}, list({6, false}), false},
        {"type code", filterControllerType, {{"Value", 6}, {"workgroup", false}}, list({6, false}), true},
        {"type code in group", filterControllerType, {{"Value", 6}, {"workgroup", false}}, list({6, true}), false},
        {"type text", filterControllerType, {{"Value", 6}}, QStringLiteral("6"), false},
        {"type in a kind of codes",
         filterControllerType,
         {{"Value", list({4, 6, 9})}, {"workgroup", false}},
         list({9, false}),
         true},
        {"type out of a kind of codes",
         filterControllerType,
         {{"Value", list({4, 6, 9})}, {"workgroup", false}},
         list({5, false}),
         false},
        {"type int in a kind of codes", filterControllerType, {{"Value", list({4, 6, 9})}}, 6, true},
        {"type of a kind in group",
         filterControllerType,
         {{"Value", list({4, 6, 9})}, {"workgroup", false}},
         list({6, true}),
         false},
        {"contains", filterContainsText, {{"Value", QStringLiteral("%AbC%")}}, QStringLiteral("xxabcxx"), true},
        {"contains not", filterContainsText, {{"Value", QStringLiteral("%AbD%")}}, QStringLiteral("xxabcxx"), false},
        {"contains %", filterContainsText, {{"Value", QStringLiteral("%")}}, QStringLiteral("anything"), true},
        {"contains %%", filterContainsText, {{"Value", QStringLiteral("%%")}}, QString(), true},
        {"contains inner %", filterContainsText, {{"Value", QStringLiteral("a%b")}}, QStringLiteral("ab"), false},
    };
    for (const auto& row : table) {
        // The row is const and the condition may add keys to its map, so it works on a copy.
        FilterParameters parameters = row.parameters;
        EXPECT_EQ(row.condition(row.value, parameters), row.passes) << row.name;
    }
}

// The missing Value is read as an invalid QVariant, which converts to 0, so 0 passes; the key then
// stays in the caller's map.
TEST(FilterConditions, MissingParameterIsAddedAsInvalid)
{
    FilterParameters parameters;
    EXPECT_TRUE(filterIntEquals(0, parameters));
    ASSERT_TRUE(parameters.contains(QStringLiteral("Value")));
    // An absent key would give an invalid QVariant here too, so this proves something only after
    // contains() has succeeded.
    EXPECT_FALSE(parameters.value(QStringLiteral("Value")).isValid());
}

TEST(FilterConditions, ComparatorsAndFormatter)
{
    std::vector<int> ids{5, 1, 3};
    std::sort(ids.begin(), ids.end(), lessThanInt);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
    const QDateTime t(QDate(2024, 1, 1), QTime(8, 0));
    std::vector<QDateTime> times{t, t.addDays(2), t.addDays(1)};
    // Greater-than as the order puts the latest time first.
    std::sort(times.begin(), times.end(), greaterThanDateTime);
    EXPECT_EQ(times, (std::vector<QDateTime>{t.addDays(2), t.addDays(1), t}));

    // The decimals shrink as the number grows, and are chosen after rounding: 9.9996 would round
    // to 10.000 and so is written 10.00, while 12345.6 keeps no decimals. A negative value that
    // rounds to zero loses its minus sign.
    const struct {
        double value;
        const char* text;
    } table[] = {
        {0.0004, "0.000"},   {-0.0004, "0.000"}, {1.23456, "1.235"}, {9.9996, "10.00"},
        {-12.345, "-12.35"}, {99.996, "100.0"},  {999.96, "1000"},   {12345.6, "12346"},
    };
    for (const auto& row : table)
        EXPECT_EQ(formatValue3Decimals(row.value), QLatin1String(row.text)) << row.value;
}

} // namespace filterconditionstest
