/*
 * Pairs each predicate on an integer code with the set of codes it must accept, then runs all of
 * them over one common range. A code that is missing from a set must be refused, so a predicate
 * that accepts too much fails as surely as one that accepts too little.
 */
#include "utils/TighteningUnitUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace tighteningunitutilstest {

// Every test against the codes it accepts, over -1 to 70: negative codes, 13 and the bounds 49/50 and 69/70
// fall on the right side.
TEST(TighteningUnitUtils, EachTestAcceptsExactlyItsCodes)
{
    struct Case {
        const char* name;
        bool (*test)(int);
        std::set<int> accepted;
    };
    std::set<int> kelvo3;
    for (int code = 0; code <= 49; ++code)
        kelvo3.insert(code);
    // This range starts right after the one above: 49 is only in the first set and 50 only in the
    // second.
    std::set<int> battery;
    for (int code = 50; code <= 69; ++code)
        battery.insert(code);
    const Case cases[] = {
        {"isBatteryToolTU", &TighteningUnitUtils::isBatteryToolTU, {2, 6}},
        {"isCabledToolTU", &TighteningUnitUtils::isCabledToolTU, {1, 7, 9, 10, 12}},
        {"isTypeCode1or7or12", &TighteningUnitUtils::isTypeCode1or7or12, {1, 7, 12}},
        {"isTypeCode2or4or6or8or11", &TighteningUnitUtils::isTypeCode2or4or6or8or11, {2, 4, 6, 8, 11}},
        {"isTypeCode1or2", &TighteningUnitUtils::isTypeCode1or2, {1, 2}},
        {"isTypeCode12", &TighteningUnitUtils::isTypeCode12, {12}},
        {"isKelvo3ControllerCode", &TighteningUnitUtils::isKelvo3ControllerCode, kelvo3},
        {"isBatteryControllerCode", &TighteningUnitUtils::isBatteryControllerCode, battery},
        {"isDigitalWrenchFamily", &TighteningUnitUtils::isDigitalWrenchFamily, {8}},
        {"isToolFamily4", &TighteningUnitUtils::isToolFamily4, {4}},
        {"isToolFamily11", &TighteningUnitUtils::isToolFamily11, {11}},
        {"isToolFamily6or7", &TighteningUnitUtils::isToolFamily6or7, {6, 7}},
    };
    // The set's count is 1 or 0, so the comparison with 1 gives the bool the predicate must
    // return.
    for (const Case& c : cases)
        for (int code = -1; code <= 70; ++code)
            EXPECT_EQ(c.test(code), c.accepted.count(code) == 1) << c.name << " of " << code;
    // The smallest int: a range test that first subtracts 50 from the code would overflow here.
    EXPECT_FALSE(TighteningUnitUtils::isBatteryControllerCode(-2147483647 - 1));
}

} // namespace tighteningunitutilstest
