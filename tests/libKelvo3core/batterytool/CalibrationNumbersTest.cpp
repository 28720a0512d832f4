#include "batterytool/BTSessionCalibrationNumbers.h"

#include <gtest/gtest.h>

namespace calibrationnumberstest {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionCalibrationNumbers;

TEST(CalibrationNumbers, StandaloneLunetComCountsAsLunetA)
{
    struct Case {
        int32_t family;
        bool standalone;
        int32_t effective;
    };
    const Case cases[] = {{4, false, 4}, {4, true, 6}, {5, true, 5}, {6, false, 6}, {0, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BTSessionCalibrationNumbers::effectiveFamily(c.family, c.standalone), c.effective)
            << c.family << " " << c.standalone;
}

TEST(CalibrationNumbers, OffsetOnlyForLunetAndLunetAAndNeverFor254)
{
    struct Case {
        uint32_t number;
        int32_t family;
        uint32_t calibration;
        uint32_t plainOfReported; // plainNumber(number)
    };
    const Case cases[] = {
        {7, 4, 7, 7},       {7, 5, 307, 7},   {7, 6, 307, 7},     {254, 5, 254, 254},
        {254, 4, 254, 254}, {301, 5, 601, 1}, {301, 4, 301, 301}, {1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BTSessionCalibrationNumbers::calibrationNumber(c.number, c.family), c.calibration)
            << c.number << " family " << c.family;
        EXPECT_EQ(BTSessionCalibrationNumbers::plainNumber(c.number, c.family), c.plainOfReported)
            << c.number << " family " << c.family;
    }
}

} // namespace calibrationnumberstest
