#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace curvetest;

TEST(Curve, DefaultsAndReset)
{
    Curve curve;
    auto expectDefaults = [](const Curve& c) {
        EXPECT_EQ(c.getClassName(), "Curve");
        EXPECT_FALSE(c.getBAreAdditionalSensorDataPresent());
        EXPECT_FALSE(c.getBGlobalReport());
        EXPECT_FALSE(c.getBGlobalResultReport());
        EXPECT_EQ(c.getIEvolutiveTUId(), -1);
        EXPECT_EQ(c.getRCurveSettingsRecordTime(), 0.0);
        EXPECT_EQ(c.getRCurveSettingsStartTorque(), 0.0);
        EXPECT_EQ(c.getRCurveTimeElapsed(), 0.0);
        EXPECT_EQ(c.getSComment(), "");
        EXPECT_EQ(c.getSVIN(), "");
        for (const OMString& text :
             {c.getSTighteningStationComment(), c.getSTighteningStationName(), c.getSToolComment(),
              c.getSToolManufacturerName(), c.getSToolModel(), c.getSToolSerialNumber()})
            EXPECT_EQ(text, "N/A");
        EXPECT_EQ(c.getTControlSensor(), Enum_EMBEDDED_SENSOR);
        EXPECT_EQ(c.getTCurveDate().getTime(), 0);
        EXPECT_EQ(c.getTResultType(), 0);
        for (uint32_t value : {c.getUiAPId(), c.getUiCurveNb(), c.getUiFirstPointIndex(), c.getUiCurvePointCount(),
                               c.getUiCurvePointDuration(), c.getUiCurveSpindleId(), c.getUiNbDigits(), c.getUiPsetId(),
                               c.getUiTUId(), c.getUiTightResultId()})
            EXPECT_EQ(value, 0u);
        EXPECT_EQ(c.getUiCurveSettingsStartStepId(), 0);
        for (const UniqueIdentifier* guid : {&c.getSResultGUID(), &c.getSCurveGUID(), &c.getSPsetGUID()}) {
            EXPECT_TRUE(guid->isNull());
            EXPECT_EQ(guid->getIKey(), 0);
            EXPECT_EQ(guid->getFormat(), 1);
        }
        EXPECT_EQ(c.getNbSteps(), 0u);
        EXPECT_EQ(c.getNbPointsInStep(-1), 0u);
    };
    expectDefaults(curve);

    curve.setUiTUId(6);
    curve.setSToolModel("M");
    curve.setBAreAdditionalSensorDataPresent(true);
    curve.setTControlSensor(static_cast<Enum_SENSOR>(3));
    curve.getSCurveGUID().setFromHexString("00000001000000020000000300000004");
    curve.getSCurveGUID().setIKey(2);
    curve.getSCurveGUID().setFormat(0);
    addRamp(curve, 5);
    curve.setUiFirstPointIndex(1);
    curve.unserializeReset();
    expectDefaults(curve);
    // Every entry of every buffer is 0 again: seen through a count over the whole buffer.
    curve.setUiCurvePointCount(Curve::kBufferSize);
    curve.setBAreAdditionalSensorDataPresent(true);
    for (RealStep get : {&Curve::getStepAngle, &Curve::getStepAngleAdditionalSensor, &Curve::getStepCurrent,
                         &Curve::getStepOverallAngle, &Curve::getStepSpeed, &Curve::getStepTorqueAdditionalSensor,
                         &Curve::getStepTorqueRate})
        EXPECT_EQ(step(curve, get), std::vector<double>(Curve::kBufferSize, 0.0));
    EXPECT_EQ(markers(curve, &Curve::getStepCtrlMarker), std::vector<int32_t>(Curve::kBufferSize, 0));
    EXPECT_EQ(markers(curve, &Curve::getStepMntrMarker), std::vector<int32_t>(Curve::kBufferSize, 0));
}

TEST(Curve, UnitIdSetterSetsBothIds)
{
    Curve curve;
    curve.setUiTUId(0x80000001u);
    EXPECT_EQ(curve.getUiTUId(), 0x80000001u);
    EXPECT_EQ(curve.getIEvolutiveTUId(), static_cast<int32_t>(0x80000001u));
}

TEST(Curve, PointsAreAppendedUntilTheBuffersAreFull)
{
    Curve curve;
    curve.addCurvePoint(1.25, 2.5, 3.75, 4.0, 5.5, 6.25, 15, 70000, 7.5, 8.75);
    EXPECT_EQ(curve.getUiCurvePointCount(), 1u);
    EXPECT_EQ(step(curve, &Curve::getStepAngle), std::vector<double>{1.25});
    EXPECT_EQ(step(curve, &Curve::getStepCurrent), std::vector<double>{2.5});
    EXPECT_EQ(step(curve, &Curve::getStepOverallAngle), std::vector<double>{3.75});
    EXPECT_EQ(step(curve, &Curve::getStepSpeed), std::vector<double>{4.0});
    EXPECT_EQ(step(curve, &Curve::getStepTorqueRate), std::vector<double>{6.25});
    EXPECT_EQ(step(curve, &Curve::getStepAngleAdditionalSensor), std::vector<double>{7.5});
    EXPECT_EQ(step(curve, &Curve::getStepTorqueAdditionalSensor), std::vector<double>{8.75});
    double rMax = 0;
    EXPECT_EQ(torque(curve, -1, rMax), std::vector<double>{5.5});
    EXPECT_EQ(rMax, 5.5);
    EXPECT_EQ(markers(curve, &Curve::getStepCtrlMarker), std::vector<int32_t>{15});
    // Markers are kept in 16 bits.
    EXPECT_EQ(markers(curve, &Curve::getStepMntrMarker), std::vector<int32_t>{static_cast<int16_t>(70000)});
    // Measured values are kept as floats.
    curve.setCurvePoint(0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(step(curve, &Curve::getStepAngle), std::vector<double>{static_cast<double>(0.1f)});

    Curve full;
    addRamp(full, 2003);
    EXPECT_EQ(full.getUiCurvePointCount(), 2003u);
    full.addCurvePoint(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(full.getUiCurvePointCount(), 2004u);
    const Curve before(full);
    full.addCurvePoint(9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(full.getUiCurvePointCount(), 2004u);
    EXPECT_EQ(full, before);
    EXPECT_EQ(step(full, &Curve::getStepAngle).back(), -1.0);

    // A sample is appended at the count, whatever the first index.
    Curve shifted;
    shifted.setUiFirstPointIndex(3);
    shifted.addCurvePoint(42, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    shifted.setUiFirstPointIndex(0);
    EXPECT_EQ(step(shifted, &Curve::getStepAngle), std::vector<double>{42});
}

TEST(Curve, SetPointPlacesBySampleIndexWithinTheBuffers)
{
    Curve curve;
    addRamp(curve, 3);
    curve.setCurvePoint(-2, -3, -4, -5, -6, -7, 26, 8, 1, -9, -10);
    EXPECT_EQ(curve.getUiCurvePointCount(), 3u);
    EXPECT_EQ(step(curve, &Curve::getStepAngle), (std::vector<double>{0, -2, 2}));
    EXPECT_EQ(step(curve, &Curve::getStepAngleAdditionalSensor), (std::vector<double>{0, -9, 6}));
    EXPECT_EQ(step(curve, &Curve::getStepTorqueAdditionalSensor), (std::vector<double>{0, -10, 0.25}));
    EXPECT_EQ(markers(curve, &Curve::getStepCtrlMarker), (std::vector<int32_t>{0, 26, 2}));
    EXPECT_EQ(markers(curve, &Curve::getStepMntrMarker), (std::vector<int32_t>{100, 8, 102}));

    // The last entry of the buffers takes a sample; an index beyond them changes nothing.
    curve.setCurvePoint(5, 0, 0, 0, 0, 0, 0, 0, 2003, 0, 0);
    const Curve before(curve);
    for (uint16_t index : {uint16_t(2004), uint16_t(2005), uint16_t(65535)})
        curve.setCurvePoint(6, 6, 6, 6, 6, 6, 6, 6, index, 6, 6);
    EXPECT_EQ(curve, before);
    curve.setUiCurvePointCount(2004);
    EXPECT_EQ(step(curve, &Curve::getStepAngle).back(), 5.0);
}

TEST(Curve, StepCuttingAtControllerMarkers)
{
    // 30 counted samples with step markers at buffer indices 10 and 20.
    Curve curve;
    for (uint32_t i = 0; i < 30; ++i)
        curve.addCurvePoint(i, 0, 0, 0, i % 3 == 0 ? -1.0 * i : 0.5 * i, 0, i == 10 || i == 20 ? 15 : 4, 0, 0, 0);
    EXPECT_EQ(curve.getNbSteps(), 2u);
    EXPECT_EQ(curve.findStepMarker(0), 10u);
    EXPECT_EQ(curve.findStepMarker(1), 10u);
    EXPECT_EQ(curve.findStepMarker(2), 20u);
    EXPECT_EQ(curve.findStepMarker(3), 30u);

    auto range = [](double from, double to) {
        std::vector<double> values;
        for (double x = from; x < to; ++x)
            values.push_back(x);
        return values;
    };
    struct Case {
        int32_t step;
        double from, to;
    } cases[] = {{0, 0, 10}, {1, 10, 20}, {2, 20, 30}, {3, 0, 0}, {-1, 0, 30}, {-2, 0, 10}, {-100, 0, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(curve.getNbPointsInStep(c.step), static_cast<uint32_t>(c.to - c.from)) << c.step;
        EXPECT_EQ(step(curve, &Curve::getStepAngle, c.step), range(c.from, c.to)) << c.step;
    }
    // The largest torque of each step: 0.5 * 19 in step 1; step 3 is empty and reports 0.
    double rMax = -1;
    torque(curve, 1, rMax);
    EXPECT_EQ(rMax, 9.5);
    torque(curve, 3, rMax);
    EXPECT_EQ(rMax, 0.0);

    // The other step marker code counts the same; markers in the lead-in entries do not.
    curve.setCurvePoint(25, 0, 0, 0, 0, 0, 26, 0, 25, 0, 0);
    curve.setCurvePoint(2, 0, 0, 0, 0, 0, 15, 0, 2, 0, 0);
    curve.setUiFirstPointIndex(5);
    curve.setUiCurvePointCount(25);
    EXPECT_EQ(curve.getNbSteps(), 3u);
    EXPECT_EQ(curve.getNbPointsInStep(0), 10u) << "the first step also holds the lead-in entries";
    EXPECT_EQ(step(curve, &Curve::getStepAngle, 0), range(0, 10));
    EXPECT_EQ(step(curve, &Curve::getStepAngle, 3), range(25, 30)) << "from marker 25 to the end";
    EXPECT_EQ(step(curve, &Curve::getStepAngle, -1).size(), 25u);
}

TEST(Curve, StepsOfCurvesWithoutMarkersOrSamples)
{
    Curve curve;
    addRamp(curve, 4);
    curve.setUiFirstPointIndex(1);
    curve.setUiCurvePointCount(3);
    // No step marker: step 0 runs from buffer index 0 to the end, later steps are empty.
    EXPECT_EQ(curve.getNbSteps(), 0u);
    EXPECT_EQ(step(curve, &Curve::getStepAngle, 0), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(step(curve, &Curve::getStepAngle, 1), std::vector<double>{});
    EXPECT_EQ(step(curve, &Curve::getStepAngle, -1), (std::vector<double>{1, 2, 3}));

    // Without counted samples every step is empty, the lead-in entries included.
    curve.setUiCurvePointCount(0);
    for (int32_t s : {-1, 0, 1, 7})
        EXPECT_EQ(curve.getNbPointsInStep(s), 0u) << s;
    double rMax = -1;
    torque(curve, 0, rMax);
    EXPECT_EQ(rMax, 0.0);

    // All torques negative: the maximum stays 0.
    Curve negative;
    negative.addCurvePoint(0, 0, 0, 0, -3, 0, 0, 0, 0, 0);
    negative.addCurvePoint(0, 0, 0, 0, -1, 0, 0, 0, 0, 0);
    EXPECT_EQ(torque(negative, -1, rMax), (std::vector<double>{-3, -1}));
    EXPECT_EQ(rMax, 0.0);
}

TEST(Curve, CopyAssignmentAndEquality)
{
    Curve a;
    a.setSComment("c");
    a.setUiTUId(4);
    a.setTCurveDate(TimeValue(1700000000));
    a.getSPsetGUID().setFromHexString("0000000A0000000B0000000C0000000D");
    a.getSPsetGUID().setIKey(5);
    a.getSPsetGUID().setFormat(0);
    a.setBAreAdditionalSensorDataPresent(true);
    addRamp(a, 6);
    a.setUiFirstPointIndex(2);
    a.setUiCurvePointCount(3);

    Curve b(a);
    EXPECT_TRUE(b == a);
    EXPECT_FALSE(b != a);
    EXPECT_EQ(b.getUiFirstPointIndex(), 2u);
    EXPECT_EQ(b.getSPsetGUID().getIKey(), 5);
    EXPECT_EQ(b.getSPsetGUID().getFormat(), 0);
    EXPECT_EQ(b.getIEvolutiveTUId(), 4);
    // Only the entries up to the end of the counted samples are copied.
    b.setUiCurvePointCount(4);
    EXPECT_EQ(step(b, &Curve::getStepAngle), (std::vector<double>{2, 3, 4, 0}));

    Curve c;
    addRamp(c, 10, 50);
    c = a;
    EXPECT_EQ(c, a);
    c.setUiCurvePointCount(8);
    EXPECT_EQ(step(c, &Curve::getStepAngle), (std::vector<double>{2, 3, 4, 55, 56, 57, 58, 59}));
    c = c;
    c.setUiCurvePointCount(3);
    EXPECT_EQ(c, a);
}

TEST(Curve, EqualityLooksAtEveryFieldAndTheCountedEntries)
{
    Curve base;
    addRamp(base, 5);
    base.setBAreAdditionalSensorDataPresent(true);
    base.setTCurveDate(TimeValue(10));

    typedef std::function<void(Curve&)> Change;
    const Change changes[] = {
        [](Curve& c) { c.setBAreAdditionalSensorDataPresent(false); },
        [](Curve& c) { c.setBGlobalReport(true); },
        [](Curve& c) { c.setBGlobalResultReport(true); },
        [](Curve& c) { c.setRCurveSettingsRecordTime(0.5); },
        [](Curve& c) { c.setRCurveSettingsStartTorque(0.5); },
        [](Curve& c) { c.setRCurveTimeElapsed(0.5); },
        [](Curve& c) { c.setSComment("x"); },
        [](Curve& c) { c.setSTighteningStationComment("x"); },
        [](Curve& c) { c.setSTighteningStationName("x"); },
        [](Curve& c) { c.setSToolComment("x"); },
        [](Curve& c) { c.setSToolManufacturerName("x"); },
        [](Curve& c) { c.setSToolModel("x"); },
        [](Curve& c) { c.setSToolSerialNumber("x"); },
        [](Curve& c) { c.setSVIN("x"); },
        [](Curve& c) { c.setTControlSensor(static_cast<Enum_SENSOR>(2)); },
        [](Curve& c) { c.setTCurveDate(TimeValue(11)); },
        [](Curve& c) {
            TimeValue date(10);
            date.setNanoseconds(1);
            c.setTCurveDate(date);
        },
        [](Curve& c) { c.setTResultType(2); },
        [](Curve& c) { c.setUiAPId(1); },
        [](Curve& c) { c.setUiCurveNb(1); },
        [](Curve& c) { c.setUiFirstPointIndex(1); },
        [](Curve& c) { c.setUiCurvePointCount(4); },
        [](Curve& c) { c.setUiCurvePointDuration(1); },
        [](Curve& c) { c.setUiCurveSettingsStartStepId(1); },
        [](Curve& c) { c.setUiCurveSpindleId(1); },
        [](Curve& c) { c.setUiNbDigits(1); },
        [](Curve& c) { c.setUiPsetId(1); },
        [](Curve& c) { c.setUiTUId(1); },
        [](Curve& c) { c.setUiTightResultId(1); },
        [](Curve& c) { c.getSResultGUID().setPart3(1); },
        [](Curve& c) { c.getSCurveGUID().setIKey(1); },
        [](Curve& c) { c.getSPsetGUID().setPart1(1); },
        [](Curve& c) { c.setCurvePoint(0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0); },
        [](Curve& c) { c.setCurvePoint(0, 0.5, 1000, 0, 0, 0, 0, 100, 0, 0, 0); }, // sample 0: current
        [](Curve& c) { c.setCurvePoint(-0.0, 0, 1000, 0, 0, 0, 0, 100, 0, 0, 0); }, // -0 differs bit for bit
        [](Curve& c) { c.setCurvePoint(0, 0, 1000, 0, 0, 0, 0, 100, 0, 1, 0); }, // additional sensor
    };
    for (std::size_t i = 0; i < sizeof changes / sizeof changes[0]; ++i) {
        Curve changed(base);
        changes[i](changed);
        EXPECT_FALSE(changed == base) << "change " << i;
        EXPECT_TRUE(changed != base) << "change " << i;
    }

    // Not compared: entries after the counted samples, the GUIDs' text form, and the additional-sensor
    // channels of a curve without them.
    Curve same(base);
    same.setCurvePoint(9, 9, 9, 9, 9, 9, 9, 9, 5, 9, 9);
    same.getSResultGUID().setFormat(0);
    EXPECT_EQ(same, base);
    Curve without(base);
    without.setBAreAdditionalSensorDataPresent(false);
    Curve otherSensor(without);
    otherSensor.setCurvePoint(1, 0.5, 1001, 2, 0.25, -1, 1, 101, 1, 99, 99);
    EXPECT_EQ(otherSensor, without);
}
