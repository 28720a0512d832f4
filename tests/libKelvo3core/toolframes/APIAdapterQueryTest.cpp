// What the adapter answers about an interface version without asking any codec: the version tests (false for the
// known versions up to the bound, true for every other number, also those that are no version), the function codes,
// the tight-code counts and the start of a gyro calibration.
#include "LogLevelScope.h"
#include "base/Loggable.h"
#include "toolframes/BatteryToolAPIAdapter.h"

#include <gtest/gtest.h>

#include <string>

namespace apiadapterquerytest {

typedef BatteryToolAPIAdapter A;

// Eleven version tests in the order 35, 36, 40, 41, 42, 43, 44, 46, 48, 56, 57, as a string of 0 and 1.
std::string aboveOf(const A& a)
{
    const bool answers[] = {a.isAPIVersionAbove35(), a.isAPIVersionAbove36(), a.isAPIVersionAbove40(),
                            a.isAPIVersionAbove41(), a.isAPIVersionAbove42(), a.isAPIVersionAbove43(),
                            a.isAPIVersionAbove44(), a.isAPIVersionAbove46(), a.isAPIVersionAbove48(),
                            a.isAPIVersionAbove56(), a.isAPIVersionAbove57()};
    std::string text;
    for (bool answer : answers)
        text += answer ? '1' : '0';
    return text;
}

// Function codes 0 to 11.
std::string functionsOf(const A& a)
{
    std::string text;
    for (uint32_t code = 0; code <= 11; ++code)
        text += a.isFunctionHandled(code) ? '1' : '0';
    return text;
}

struct Case {
    uint32_t version;
    const char* above;
    const char* functions;
    int32_t tightCodes;
    bool tightCodesHandled;
    bool tightCodesDeletedByCommand;
    int32_t gyroCalibration;
};

TEST(APIAdapterQueryTest, VersionTestsFunctionCodesAndTightCodes)
{
    const Case cases[] = {
        {0, "00000000000", "000000000000", 0, false, false, 12},
        {1, "00000000000", "000000000000", 0, false, false, 12},
        {2, "11111111111", "111111111110", 10, true, true, 0},
        {30, "00000000000", "000000000000", 0, false, false, 12},
        {32, "00000000000", "000000000000", 0, false, false, 12},
        {35, "00000000000", "000000000000", 0, false, false, 12},
        {36, "10000000000", "111000000000", 4, true, false, 12},
        {38, "11111111111", "111111111110", 10, true, true, 0},
        {40, "11000000000", "111100000000", 4, true, false, 12},
        {41, "11100000000", "111100000000", 4, true, true, 12},
        {42, "11110000000", "111111000000", 10, true, true, 12},
        {44, "11111100000", "111111100000", 10, true, true, 12},
        {48, "11111111000", "111111100000", 10, true, true, 12},
        {49, "11111111100", "111111100100", 10, true, true, 12},
        {56, "11111111100", "111111100100", 10, true, true, 12},
        {57, "11111111110", "111111111110", 10, true, true, 0},
        {62, "11111111111", "111111111110", 10, true, true, 0},
        {200, "11111111111", "111111111110", 10, true, true, 0},
    };
    LogLevelScope quiet(Loggable::SHUTDOWN);
    for (const Case& c : cases) {
        const A adapter(static_cast<Enum_BTAPIVersion>(c.version));
        EXPECT_EQ(aboveOf(adapter), c.above) << "version " << c.version;
        EXPECT_EQ(functionsOf(adapter), c.functions) << "version " << c.version;
        EXPECT_FALSE(adapter.isFunctionHandled(0xFFFFFFFFu));
        EXPECT_EQ(adapter.getNbTightCode(), c.tightCodes) << "version " << c.version;
        uint32_t count = 99;
        EXPECT_EQ(adapter.isTightCodeHandled(count, false), c.tightCodesHandled) << "version " << c.version;
        EXPECT_EQ(count, static_cast<uint32_t>(c.tightCodes));
        count = 99;
        EXPECT_EQ(adapter.isTightCodeHandled(count, true), c.tightCodesDeletedByCommand) << "version " << c.version;
        EXPECT_EQ(count, static_cast<uint32_t>(c.tightCodes));
        A mutableAdapter(static_cast<Enum_BTAPIVersion>(c.version));
        EXPECT_EQ(mutableAdapter.buildFrameStartGyroCalibration(), c.gyroCalibration) << "version " << c.version;
        int32_t values[4] = {-1, -1, -1, -1};
        adapter.getMinimumAPIForFunctions(values[0], values[1], values[2], values[3]);
        EXPECT_EQ(values[0], 36);
        EXPECT_EQ(values[1], 41);
        EXPECT_EQ(values[2], c.tightCodes);
        EXPECT_EQ(values[3], 56);
    }
}

} // namespace apiadapterquerytest
