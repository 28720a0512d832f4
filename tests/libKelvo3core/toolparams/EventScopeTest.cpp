/*
 * Checks the two lookups that give an event number its scope, one for input events and one for
 * events. The expected scopes are written as range lists, which scopesOf expands into one entry
 * for each number while checking that the lists leave no gap and do not overlap. Each test then
 * compares the lookup with that map and tries the numbers around its limits, where an unknown
 * number must give -1.
 */
#include "toolparams/EventScope.h"
#include "utilities/TextListFunctions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ScopeList {
    int32_t scope;
    const char* numbers; // as "1-11,14-17,32"
};

// The scope of every number from 0 to last, from lists that must cover each number exactly once.
std::map<uint32_t, int32_t> scopesOf(const std::vector<ScopeList>& lists, uint32_t last)
{
    std::map<uint32_t, int32_t> scopes;
    for (const ScopeList& list : lists) {
        for (uint32_t number : parseNumberRanges(list.numbers)) {
            // emplace does not replace an existing entry: for a number listed twice it returns
            // false and the first scope stays.
            EXPECT_TRUE(scopes.emplace(number, list.scope).second) << number << " listed twice";
        }
    }
    // Finds gaps: a number that no list names would otherwise never be compared, as the tests walk
    // only the entries of the map.
    for (uint32_t number = 0; number <= last; ++number)
        EXPECT_EQ(scopes.count(number), 1u) << number << " not listed";
    return scopes;
}

} // namespace

TEST(EventScope, InputEventScopesByNumber)
{
    const std::map<uint32_t, int32_t> expected = scopesOf(
        {{1, "1-11,14-17,32-51,53,55-60,97-104,109-112,116-118,120,123,214-225,266,267,269"},
         {2, "12,13,18,31,61-70,105,107,108,113-115"},
         {0, "19-30,52,54,71-96,119,121,122,124-213,226-265,268,270,271"},
         {-1, "0,106"}},
        271);
    for (const auto& [number, scope] : expected) {
        SCOPED_TRACE(number);
        EXPECT_EQ(getInputEventScope(number), scope);
    }
    struct Case {
        uint32_t number;
        int32_t scope;
    };
    // 106 is unknown between two numbers of scope 2, so -1 does not occur only at the ends. 271 is
    // the last known number and 272 the first beyond it; the largest 32-bit value must be refused
    // too.
    const std::vector<Case> edges = {{105, 2}, {106, -1}, {107, 2}, {271, 0}, {272, -1}, {1000, -1}, {0xFFFFFFFFu, -1}};
    for (const Case& c : edges) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(getInputEventScope(c.number), c.scope);
    }
}

// Adjacent string literals join, so the first half of the long list needs its closing comma:
// without it, "268" and "276" would read as 268276.
TEST(EventScope, EventScopesByNumber)
{
    // Scope 1 is every number from 1 to 387 not in the other lists; the list here spells them out.
    const std::map<uint32_t, int32_t> expected = scopesOf(
        {{0, "2,13,69,71,73,75,77,89,93-103,118-144,159,161,165,170,171,173,175-264"},
         {2, "3-7,9-11,19,30-40,82-88,114-117,152-158,162,163,265,266,269-275,277-283,388"},
         {3, "286,287"},
         {1, "1,8,12,14-18,20-29,41-68,70,72,74,76,78-81,90-92,104-113,145-151,160,164,166-169,172,174,267,268,"
             "276,284,285,288-387"},
         {-1, "0"}},
        388);
    for (const auto& [number, scope] : expected) {
        SCOPED_TRACE(number);
        EXPECT_EQ(getEventScope(number), scope);
    }
    struct Case {
        uint32_t number;
        int32_t scope;
    };
    // The last known number, 388, has scope 2 and not the 1 of its neighbour 387, so the upper
    // limit is checked on both sides.
    for (const Case& c : std::vector<Case>{{0, -1}, {1, 1}, {387, 1}, {388, 2}, {389, -1}, {0xFFFFFFFFu, -1}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(getEventScope(c.number), c.scope);
    }
}
