// HashFilterFactory: rows of named values against the filters' match functions, in key order.
#include "resultmodels/HashFilterFactory.h"

#include <gtest/gtest.h>

namespace hashfilterfactorytest {

// Counts the calls of the match function; the test sets it back to 0 before each case.
int g_calls = 0;

bool hashFilterCountingEquals(const QVariant& value, FilterParameters& parameters)
{
    ++g_calls;
    return value.toInt() == parameters["Value"].toInt();
}

Filter hashFilterEquals(int value)
{
    Filter filter;
    filter.values["Value"] = value;
    filter.match = hashFilterCountingEquals;
    return filter;
}

TEST(HashFilterFactoryTest, TestsRowsInKeyOrderUpToTheFirstRejection)
{
    HashFilterFactory factory;
    // b is added before a on purpose of the order check: for a=0, b=2 key order stops at a after
    // one call, where insertion order would need two.
    factory.addFilter("b", hashFilterEquals(2));
    factory.addFilter("a", hashFilterEquals(1));
    // Without a match function c rejects nothing: 9 passes against 5, and the count stays at the
    // two calls for a and b.
    Filter untested;
    untested.values["Value"] = 5;
    factory.addFilter("c", untested);
    const struct {
        const char* name;
        QHash<QString, QVariant> row;
        bool passes;
        int calls;
    } cases[] = {
        {"both match", {{"a", 1}, {"b", 2}, {"c", 9}}, true, 2},
        {"the first (key order) rejects: the second is not called", {{"a", 0}, {"b", 2}}, false, 1},
        {"the second rejects", {{"a", 1}, {"b", 0}}, false, 2},
        {"a name the row lacks rejects nothing", {{"b", 2}}, true, 1},
        {"an empty row", {}, true, 0},
    };
    for (const auto& c : cases) {
        g_calls = 0;
        // A copy, since the cases are const; comparing it afterwards shows that filtering leaves
        // the row unchanged.
        QHash<QString, QVariant> row = c.row;
        EXPECT_EQ(factory.applyFilters(row), c.passes) << c.name;
        EXPECT_EQ(g_calls, c.calls) << c.name;
        EXPECT_EQ(row, c.row) << c.name;
    }
    // A factory without filters passes every row.
    HashFilterFactory empty;
    QHash<QString, QVariant> row{{"a", 0}};
    EXPECT_TRUE(empty.applyFilters(row));
}

} // namespace hashfilterfactorytest
