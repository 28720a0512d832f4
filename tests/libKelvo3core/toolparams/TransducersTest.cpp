/*
 * Checks the defaults, gain calculation, calibration data, date storage and dump text of the
 * torque and angle parameter classes. The unprefixed calibration accessors work on one of two
 * parallel sets of values, chosen by the bUseCx4Data flag, and the tests look into both sets
 * through their own getters. The two stored gain codes give the amplifier gain, which in turn
 * scales the theoretical span. A new object and a cleared one hold different values, so both
 * states are checked. Tests that compare dates as text set a time zone first, because the day
 * printed depends on it.
 */
#include "TimeZone.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/AngleTransducer.h"
#include "toolparams/EmbeddedTorqueTransducer.h"
#include "toolparams/TorqueConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace transducerstest {

namespace {

// The serializer is called directly here. A failure is reported by EXPECT, which doesn't stop the
// test, so the caller goes on with whatever text was produced.
std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

} // namespace

TEST(EmbeddedTorqueTransducer, AmplifierGainsAndSpans)
{
    struct Case {
        uint16_t first, second;
        double battery, other;
    };
    // The first-stage code is valid up to 127 and the second-stage code up to 7. One code beyond
    // its limit makes the whole gain 1.0 in both modes: 127/8 gives 1.0 although 127 alone is
    // valid. For 1/2 the gain is 2.814 x 25 = 70.35 with battery and 4.015 x 35 = 140.525 without.
    const std::vector<Case> cases = {{127, 7, 1300.0, 1280.0},
                                     {127, 8, 1.0, 1.0},
                                     {128, 0, 1.0, 1.0},
                                     {65535, 65535, 1.0, 1.0},
                                     {89, 0, 43.0, EmbeddedTorqueTransducer::getFirstStageGain(89) * 17.5},
                                     {88, 0, 43.0, EmbeddedTorqueTransducer::getFirstStageGain(88) * 17.5},
                                     {0, 0, 28.0, 70.0},
                                     {1, 2, 2.814 * 25.0, 4.015 * 35.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        EmbeddedTorqueTransducer transducer;
        transducer.setUsAmplifierFirstStageGain(c.first);
        transducer.setUsAmplifierSecondStageGain(c.second);
        // The argument true selects the battery factors. EXPECT_DOUBLE_EQ allows a difference of 4
        // units in the last place, which products of factors such as 6.4, not exact in binary, may
        // need.
        EXPECT_DOUBLE_EQ(transducer.getAmplifierGain(true), c.battery);
        EXPECT_DOUBLE_EQ(transducer.getAmplifierGain(false), c.other);
    }
    // The two first-stage tables are distinct: code 126 is 5.175 in the BT one and 6.376 in the
    // other. With 6.4 for code 127, the 1280 expected above for 127/7 means a second-stage factor
    // of 200.
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getFirstStageGain(127), 6.4);
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getBTFirstStageGain(126), 5.175);
    EXPECT_DOUBLE_EQ(EmbeddedTorqueTransducer::getFirstStageGain(126), 6.376);

    EmbeddedTorqueTransducer transducer;
    // A new object holds 65535 in both gain codes, so its gain is 1 and the span is 1 x 0.01348 x
    // 4095 / 3.3 = 16.7, cut to 16. The argument 1 selects another scale and gives 12.
    EXPECT_EQ(transducer.getTheoricalSpan(), 16);
    EXPECT_EQ(transducer.getTheoricalSpan(1), 12);
    transducer.clear(); // gains 4.0 x 17.5
    // Code 0 is a valid entry in both stages, so clearing raises the gain from 1 to 70. The
    // product is about 1170.9 and the cast cuts it to 1170; rounding would give 1171 and fail.
    EXPECT_EQ(transducer.getTheoricalSpan(), static_cast<int32_t>(70.0 * 0.01348 * 4095.0 / 3.3));
}

TEST(EmbeddedTorqueTransducer, SetInUseAndClear)
{
    EmbeddedTorqueTransducer transducer;
    // The flag is still off, so both values go to the plain set and the Cx4 set stays at 0.
    transducer.setCalibrationValue(3.5);
    transducer.setTightsAtCalibration(9);
    EXPECT_EQ(transducer.getRCalibrationValue(), 3.5);
    EXPECT_EQ(transducer.getRCalibrationValueCx4(), 0.0);
    // Switching the flag moves nothing. It changes the set that the next calls read and write, so
    // the 3.5 stored before is out of their reach and 0 comes back.
    transducer.setBUseCx4Data(true);
    EXPECT_EQ(transducer.getCalibrationValue(), 0.0);
    transducer.setCalibrationValue(7.0);
    transducer.setLastCalibrationDate(TimeValue(86400));
    EXPECT_EQ(transducer.getRCalibrationValueCx4(), 7.0);
    EXPECT_EQ(transducer.getTorqueLastCalibrationDateCx4().getTime(), 86400);
    EXPECT_EQ(transducer.getTorqueLastCalibrationDate().getTime(), 0);
    // The 9 was stored in the plain set, while this getter now reads the Cx4 one.
    EXPECT_EQ(transducer.getTightsAtCalibration(), 0u);

    // The arrays have five elements, so 4 is the last valid index.
    transducer.setArLinearizationCoeff(4, 1.25);
    transducer.setAuiLinearizationInterValue(0, 11);
    transducer.setArLinearizationCoeff(5, 9.0); // outside: nothing
    transducer.clear();
    // Clearing resets the calibration values, but the choice of set and both linearization arrays
    // survive it.
    EXPECT_TRUE(transducer.getBUseCx4Data());
    EXPECT_EQ(transducer.getArLinearizationCoeff(4), 1.25);
    EXPECT_EQ(transducer.getAuiLinearizationInterValue(0), 11u);
    EXPECT_EQ(transducer.getRCalibrationValueCx4(), 0.0);
    EXPECT_EQ(transducer.getTorqueLastCalibrationDateCx4().getTime(), 0);
    // Cleared gain codes are 0, unlike the 65535 of a new object.
    EXPECT_EQ(transducer.getUsAmplifierFirstStageGain(), 0);

    TorqueConfiguration configuration;
    // The defaults of a new configuration are not zero either: the main torque sensor counts as
    // present until clear() says otherwise, and the angle limits below start at 32767 and 8192.
    EXPECT_TRUE(configuration.getIsMainEmbeddedTorquePresent());
    configuration.clear();
    EXPECT_FALSE(configuration.getIsMainEmbeddedTorquePresent());
    AngleTransducer angle;
    EXPECT_EQ(angle.getUsMaxVectorLength(), 32767);
    angle.clear();
    EXPECT_EQ(angle.getUsMaxVectorLength(), 0);
    EXPECT_EQ(angle.getUsSineOffset(), 0);
}

TEST(EmbeddedTorqueTransducer, DatesStoredAsDaysAndArraysWithCommas)
{
    // This zone is one hour ahead of UTC in early March, so local midnight is 23:00 UTC of the day
    // before. Storing or reading the day in UTC would miss the expected value.
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    SerializerFactoryScope factory;
    EmbeddedTorqueTransducer transducer;
    TimeValue morning;
    morning.setFromDateString("02/03/2021");
    const int32_t midnight = morning.getTime();
    // Ten in the morning is stored as the day alone, so the time read back below is midnight and
    // the ten hours are lost.
    transducer.setTorqueLastCalibrationDate(TimeValue(midnight + 10 * 3600));
    transducer.setArLinearizationCoeff(0, 0.5);
    transducer.setAuiLinearizationInterValue(4, 7);
    const std::string text = markupOf(transducer);
    EXPECT_NE(text.find("\nTorqueLastCalibrationDate : 02/03/2021\n"), std::string::npos) << text;
    // A comma follows each element, the last one included.
    EXPECT_NE(text.find("\narLinearizationCoeff : 0.5,0,0,0,0,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nauiLinearizationInterValue : 0,0,0,0,7,\n"), std::string::npos) << text;

    EmbeddedTorqueTransducer read;
    read.setTorqueNextCalibrationDate(TimeValue(12345));
    std::string withoutNext = text;
    const std::size_t at = withoutNext.find("\nTorqueNextCalibrationDate :");
    // The erased range starts at the newline before the name and stops before the one that ends
    // the line, so the neighbouring lines stay separated by one newline.
    withoutNext.erase(at, withoutNext.find('\n', at + 1) - at);
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(read.unserialize(RhpString(withoutNext), detect));
    EXPECT_EQ(read.getTorqueLastCalibrationDate().getTime(), midnight);
    EXPECT_EQ(read.getTorqueNextCalibrationDate().getTime(), 12345); // not in the form: kept
    EXPECT_EQ(read.getArLinearizationCoeff(0), 0.5);
    EXPECT_EQ(read.getAuiLinearizationInterValue(4), 7u);
}

TEST(EmbeddedTorqueTransducer, Dumps)
{
    TimeZone zone("UTC");
    EmbeddedTorqueTransducer transducer;
    transducer.setRCalibrationValue(1.5);
    // 31 days after 1 January 1970 is 1 February, which also shows that the day is printed before
    // the month. In a zone west of UTC the same value would fall on 31 January.
    transducer.setTorqueLastCalibrationDate(TimeValue(86400 * 31));
    // The text is compared character by character, including the missing space before the colon of
    // the second span line. Gain and spans are calculated for the dump, and the linearization
    // arrays are not part of it.
    EXPECT_EQ(transducer.dump().str(), "EmbeddedTorqueTransducer\n"
                                       "  rCalibrationValue : 1.5\n"
                                       "  rCalibrationValueCx4 : 0\n"
                                       "  rInitialCalibrationValue : 0\n"
                                       "  TorqueLastCalibrationDate : 01/02/1970\n"
                                       "  TorqueLastCalibrationDateCx4 : 01/01/1970\n"
                                       "  TorqueNextCalibrationDate : 01/01/1970\n"
                                       "  TorqueNextCalibrationDateCx4 : 01/01/1970\n"
                                       "  uiTightsAtCalibration : 0\n"
                                       "  uiTightsAtCalibrationCx4 : 0\n"
                                       "  usAmplifierFirstStageGain : 65535\n"
                                       "  usAmplifierOffset : 0\n"
                                       "  usAmplifierSecondStageGain : 65535\n"
                                       "  gain : 1\n"
                                       "  theoricalSpan (<= V6 tool) : 16\n"
                                       "  theoricalSpan (>= V7 tool): 12\n"
                                       "  usMaxOffsetTolerance : 0\n"
                                       "  usMinOffsetTolerance : 0\n"
                                       "  usSpanReference : 0\n"
                                       "  usSpanTolerance : 0\n"
                                       "  bUseCx4Data : 0\n");
    TorqueConfiguration configuration;
    EXPECT_EQ(configuration.dump().str(), "TorqueConfiguration\n"
                                          "  isMainEmbeddedTorquePresent : true\n"
                                          "  isSecondEmbeddedTorquePresent : false\n"
                                          "  rTorqueCurrentFactor : 0\n"
                                          "  rTorqueCurrentLossFactor : 0\n"
                                          "  usTorqueFilterFrequency : 0\n"
                                          "  usSoftwareTorqueFilterFrequency : 0\n");
    AngleTransducer angle;
    EXPECT_EQ(angle.dump().str(), "AngleTransducer\n  usCosineOffset : 8192\n  usCosineOffsetMax : 8192\n"
                                  "  usMaxVectorLength : 32767\n  usMinVectorLength : 0\n  usSineOffset : 8192\n"
                                  "  usSineOffsetMax : 8192\n  usUnitPerRevolution : 0\n");
}

} // namespace transducerstest
