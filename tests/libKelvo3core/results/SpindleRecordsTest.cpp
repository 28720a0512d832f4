/*
 * Checks the small per-spindle records: the exact markup they write, their round trip through the
 * stored forms, and their rules for equality, copying and reset. The spindle parameters take most
 * of the room, because their calibration date is kept as a day only and because they are refreshed
 * from a tool's parameters while some fields must survive. The date checks depend on the time zone
 * object being created first, since the expected seconds are local midnights.
 */
#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "results/ANOKInfoBySpindle.h"
#include "results/LedState.h"
#include "results/SpindleParams.h"
#include "results/TightUnitParams.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

using namespace resultstest;

namespace {

SpindleParams calibratedOn(const TimeValue& day)
{
    SpindleParams params;
    params.setISpindleID(2);
    params.setSModel("ERS");
    params.setTorqueLastCalibrationDate(day);
    return params;
}

} // namespace

TEST(SpindleRecords, SpindleParamsFormAndCalibrationDay)
{
    // The POSIX text CET-1 means one hour ahead of UTC with no summer time. Local midnight of 1
    // August is therefore 23:00 UTC of the day before, 1690848000 - 3600 = 1690844400.
    TimeZone zone("CET-1");
    SpindleParams params = calibratedOn(TimeValue(1690844400)); // 2023-08-01 00:00 local
    params.setRToolMaximumTorque(12.5);
    params.setUiTotalToolCounter(7);
    params.setBToolMaintenanceAlarm(true);
    // The largest 16-bit unsigned value, which must be written as 65535 and not as a negative
    // number.
    params.setUsApplicationBuild(65535);
    EXPECT_EQ(markupOf(params), "<DefaultName>\n__Ident : 0\n<SpindleParams>\niSpindleID : 2\n"
                                "rToolMaximumTorque : 12.5\nsModel : ERS\nsCableSerialNumber : \n"
                                "sCableUserComment : \nsSerialNumber : \nsUserComment : \n"
                                "TorqueLastCalibrationDate : 01/08/2023\nrTorqueCurrentFactor : 0\n"
                                "uiPartialToolCounter : 0\nuiTotalToolCounter : 7\nbToolMaintenanceAlarm : true\n"
                                "sSerialNumberSecondSensor : \nbIsSecondSensorPresent : false\n"
                                "usApplicationBuild : 65535\nusApplicationRevision : 0\nusApplicationVersion : 0\n"
                                "</SpindleParams>\n</DefaultName>\n");
    for (Enum_SerializationType type : storedForms()) {
        SpindleParams read;
        ASSERT_TRUE(roundTrip(params, read, type));
        EXPECT_TRUE(read == params) << serializationTypeText(type);
        EXPECT_EQ(read.getTorqueLastCalibrationDate().getTime(), 1690844400);
    }
    // A time of day reads back as midnight of the same day, and still compares equal.
    const SpindleParams afternoon = calibratedOn(TimeValue(1690844400 + 15 * 3600));
    SpindleParams read;
    ASSERT_TRUE(roundTrip(afternoon, read, SERIALIZATION_MARKUP));
    EXPECT_EQ(read.getTorqueLastCalibrationDate().getTime(), 1690844400);
    EXPECT_TRUE(read == afternoon);
    // 86400 seconds later is the next day, the smallest step that has to make the records unequal.
    EXPECT_TRUE(calibratedOn(TimeValue(1690844400 + 86400)) != afternoon);

    struct Case {
        const char* text;
        int32_t seconds;
    } dates[] = {
        {"31/02/2023", 1677798000}, // rolls over to 3 March 2023, local midnight
        {"2023/08/01", 0}, // year-month-day order: no year at characters 7 to 10
        {"1/8/2023", 0}, // not 10 characters
        {"", 0},
    };
    for (const Case& c : dates) {
        std::string text = markupOf(params);
        // Replaces exactly the 10 characters of the written date, leaving the attribute name and
        // the line end in place.
        text.replace(text.find("01/08/2023"), 10, c.text);
        SpindleParams parsed;
        ASSERT_TRUE(readMarkup(text, parsed));
        EXPECT_EQ(parsed.getTorqueLastCalibrationDate().getTime(), c.seconds) << c.text;
    }
    std::string text = markupOf(params);
    // Erases the line with its newline. The preset of 5 seconds then proves that reading sets an
    // absent date to 0 instead of keeping the old one.
    text.erase(text.find("TorqueLastCalibrationDate"), std::string("TorqueLastCalibrationDate : 01/08/2023\n").size());
    SpindleParams missing;
    missing.setTorqueLastCalibrationDate(TimeValue(5));
    ASSERT_TRUE(readMarkup(text, missing));
    EXPECT_EQ(missing.getTorqueLastCalibrationDate().getTime(), 0);
}

TEST(SpindleRecords, SpindleParamsFromToolParameters)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setRToolMaximumTorque(60.0);
    tool.getItsTorqueConfiguration().setRTorqueCurrentFactor(1.5);
    EmbeddedTorqueTransducer* transducer = tool.getItsEmbeddedTorqueTransducer(0);
    transducer->setTorqueLastCalibrationDate(TimeValue(1000));
    transducer->setTorqueLastCalibrationDateCx4(TimeValue(2000));
    ToolIdentification& identity = tool.getItsToolIdentification();
    identity.setSModel("EAB");
    identity.setSSerialNumber("S-9");
    identity.setSUserComment("left");
    identity.setUsApplicationBuild(3);
    identity.setUsApplicationRevision(2);
    identity.setUsApplicationVersion(1);

    SpindleParams params;
    // These four fields do not come from the tool parameters and must be unchanged after the
    // updates.
    params.setISpindleID(4);
    params.setSCableSerialNumber("cable");
    params.setUiPartialToolCounter(9);
    params.setBToolMaintenanceAlarm(true);
    // A copy gets the additional sensor, so the original tool stays without one for the second
    // update.
    ToolParameters withSensor(tool);
    withSensor.newItsAdditionalSensorParameters()->getItsToolIdentification().setSSerialNumber("SENSOR-2");
    params.updateFromToolParameters(withSensor);
    EXPECT_TRUE(params.getBIsSecondSensorPresent());
    EXPECT_EQ(params.getSSerialNumberSecondSensor(), "SENSOR-2");

    // The same record is updated again, now without a sensor: the flag and the sensor's serial
    // number must be cleared, or the removed sensor would still be shown.
    params.updateFromToolParameters(tool);
    EXPECT_EQ(params.getRToolMaximumTorque(), 60.0);
    EXPECT_EQ(params.getRTorqueCurrentFactor(), 1.5);
    EXPECT_EQ(params.getTorqueLastCalibrationDate().getTime(), 1000);
    EXPECT_EQ(params.getSModel(), "EAB");
    EXPECT_EQ(params.getSSerialNumber(), "S-9");
    EXPECT_EQ(params.getSUserComment(), "left");
    EXPECT_EQ(params.getUsApplicationBuild(), 3);
    EXPECT_EQ(params.getUsApplicationRevision(), 2);
    EXPECT_EQ(params.getUsApplicationVersion(), 1);
    EXPECT_FALSE(params.getBIsSecondSensorPresent());
    EXPECT_EQ(params.getSSerialNumberSecondSensor(), "");
    EXPECT_EQ(params.getISpindleID(), 4);
    EXPECT_EQ(params.getSCableSerialNumber(), "cable");
    EXPECT_EQ(params.getUiPartialToolCounter(), 9u);
    EXPECT_TRUE(params.getBToolMaintenanceAlarm());

    // The transducer still points into tool, so this switches the source of the date from the
    // first one, 1000, to the Cx4 one, 2000.
    transducer->setBUseCx4Data(true);
    params.updateFromToolParameters(tool);
    EXPECT_EQ(params.getTorqueLastCalibrationDate().getTime(), 2000);
}

TEST(SpindleRecords, LedStateUnitAndANOK)
{
    LedState led;
    led.setISpindleID(3);
    led.setBYellowLedState(true);
    led.setBFourthLedState(true);
    LedState other(led);
    EXPECT_TRUE(other.getBFourthLedState());
    // The fourth LED is a special case: the copy constructor takes it over, but equality ignores
    // it, so the two still compare equal.
    other.setBFourthLedState(false);
    EXPECT_TRUE(other == led);
    EXPECT_EQ(markupOf(led), "<DefaultName>\n__Ident : 0\n<LedState>\niSpindleID : 3\nbGreenLedState : false\n"
                             "bRedLedState : false\nbYellowLedState : true\n</LedState>\n</DefaultName>\n");
    // The fourth LED is not written either, so it reads back false although it is true in led.
    // Equality cannot show this, hence the separate check.
    for (Enum_SerializationType type : storedForms()) {
        LedState read;
        ASSERT_TRUE(roundTrip(led, read, type));
        EXPECT_TRUE(read == led);
        EXPECT_FALSE(read.getBFourthLedState());
    }
    led.resetToDefault();
    EXPECT_EQ(led.getISpindleID(), 0);
    EXPECT_FALSE(led.getBYellowLedState());
    // Reset leaves the fourth LED as it was; code that reuses a record has to set it itself.
    EXPECT_TRUE(led.getBFourthLedState());

    TightUnitParams unit;
    EXPECT_EQ(markupOf(unit), "<DefaultName>\n__Ident : 0\n<TightUnitParams>\nsControllerSerialNumber : \n"
                              "sTightUnitComment : \nsTightUnitName : \n</TightUnitParams>\n</DefaultName>\n");
    unit.setSTightUnitComment("c");
    TightUnitParams copy(unit);
    EXPECT_TRUE(copy == unit);
    // Resetting the copy leaves unit with its comment, which the last comparison relies on.
    copy.resetToDefault();
    EXPECT_TRUE(copy == TightUnitParams());
    EXPECT_TRUE(copy != unit);

    ANOKInfoBySpindle anok;
    anok.setBRejectedANOKGroupOfTools(true);
    ANOKInfoBySpindle anokCopy;
    anokCopy = anok;
    EXPECT_TRUE(anokCopy == anok);
    // Only the copy is reset, so the round trips below start from a flag that is true; a form that
    // lost it would read back the default false and fail.
    anokCopy.resetToDefault();
    EXPECT_FALSE(anokCopy.getBRejectedANOKGroupOfTools());
    for (Enum_SerializationType type : storedForms()) {
        ANOKInfoBySpindle read;
        ASSERT_TRUE(roundTrip(anok, read, type));
        EXPECT_TRUE(read == anok);
    }
}
