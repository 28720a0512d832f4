/*
 * Checks a battery settings object whose type picks both of its thresholds: type 1 starts with 60,
 * the other types tried here with 0. The type is kept as given and counts in equality, assignment
 * and every serialized form.
 */
#include "UnitPartTestSupport.h"

#include "toolconfig/BatteryMonitoringSettings.h"

#include <gtest/gtest.h>

using namespace unitparttest;

TEST(BatteryMonitoringSettings, ThresholdsByTypeAndTheResetBeforeReading)
{
    struct Case {
        int32_t type;
        uint32_t threshold;
    };
    const Case kCases[] = {{0, 0}, {1, 60}, {7, 0}, {-1, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        BatteryMonitoringSettings settings(c.type);
        EXPECT_EQ(settings.getTType(), c.type);
        EXPECT_EQ(settings.getUiInfoThreshold(), c.threshold);
        EXPECT_EQ(settings.getUiWarningThreshold(), c.threshold);
        EXPECT_FALSE(settings.getBInfoEnable());
        EXPECT_FALSE(settings.getBWarningEnable());
        // The flag is moved off its start value so that the reset has something to undo. The
        // result equals an object built with type -1, so the reset replaces the type too.
        settings.setBInfoEnable(true);
        settings.resetToDefault();
        EXPECT_TRUE(settings == BatteryMonitoringSettings(-1));
    }
}

TEST(BatteryMonitoringSettings, TypeIsStoredUncheckedAndTakesPartInEqualityAndCopy)
{
    BatteryMonitoringSettings stored(7);
    stored.setBWarningEnable(true);
    stored.setUiInfoThreshold(15);
    SerializerFactoryScope factory;
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        // Type 1 starts with thresholds of 60, so a value the read failed to replace would show
        // against the stored type 7.
        BatteryMonitoringSettings read(1);
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, stored, read));
        EXPECT_EQ(read.getTType(), 7);
        EXPECT_TRUE(read == stored);
        EXPECT_EQ(log.text(), "");
    }
    BatteryMonitoringSettings soc(0), other(1);
    other.setUiInfoThreshold(0);
    other.setUiWarningThreshold(0);
    EXPECT_TRUE(soc != other); // the type alone differs
    other = soc;
    EXPECT_TRUE(other == soc);
    EXPECT_EQ(other.getTType(), 0);
}
