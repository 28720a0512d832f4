// Helpers of the curve tests: reading a step of a channel back as a vector, and building curves.
#pragma once

#include "results/Curve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace curvetest {

typedef void (Curve::*RealStep)(double*, int32_t) const;
typedef void (Curve::*MarkerStep)(int32_t*, int32_t) const;

// The samples that a step extraction writes (a guard entry after them checks that it writes no more).
template <typename V>
std::vector<V> stepValues(const Curve& curve, void (Curve::*get)(V*, int32_t) const, int32_t iStep)
{
    const uint32_t n = curve.getNbPointsInStep(iStep);
    std::vector<V> values(n + 1, V(-12345));
    (curve.*get)(values.data(), iStep);
    EXPECT_EQ(values[n], V(-12345)) << "wrote past the step";
    values.resize(n);
    return values;
}

inline std::vector<double> step(const Curve& curve, RealStep get, int32_t iStep = -1)
{
    return stepValues(curve, get, iStep);
}

inline std::vector<int32_t> markers(const Curve& curve, MarkerStep get, int32_t iStep = -1)
{
    return stepValues(curve, get, iStep);
}

inline std::vector<double> torque(const Curve& curve, int32_t iStep, double& rMax)
{
    const uint32_t n = curve.getNbPointsInStep(iStep);
    std::vector<double> values(n + 1, -12345.0);
    curve.getStepTorque(values.data(), iStep, rMax);
    values.resize(n);
    return values;
}

// Appends n samples whose values follow the sample number i: angle i, current i/2, overall angle i + 1000,
// speed 2i, torque i/4, torque rate -i, markers i % 7 and 100 + i, additional sensor 3i and i/8.
inline void addRamp(Curve& curve, uint32_t n, uint32_t from = 0)
{
    for (uint32_t i = from; i < from + n; ++i) {
        const double x = i;
        curve.addCurvePoint(x, x / 2, x + 1000, 2 * x, x / 4, 0.0 - x, static_cast<int32_t>(i % 7),
                            static_cast<int32_t>(100 + i), 3 * x, x / 8);
    }
}

// A markup document holding one curve with the given attribute lines.
inline std::string curveText(const std::string& lines)
{
    return "<DefaultName>\n__Ident : 0\n<Curve>\n" + lines + "</Curve>\n</DefaultName>\n";
}

// Every field other than the samples set to a value other than its default; the PSet GUID stays null.
inline void fillFields(Curve& curve)
{
    curve.setTCurveDate(TimeValue(1700000000));
    curve.setSComment("Line 4, station 2");
    curve.setBGlobalReport(true);
    curve.setUiCurveSpindleId(3);
    curve.getSResultGUID().setFromHexString("0123456789ABCDEF0011223344556677");
    curve.getSCurveGUID().setFromHexString("89abcdef000000010000000200000003");
    curve.setSToolManufacturerName("Maker");
    curve.setSToolModel("EC-21");
    curve.setSToolSerialNumber("SN 7741");
    curve.setRCurveSettingsRecordTime(2.5);
    curve.setRCurveSettingsStartTorque(0.75);
    curve.setUiCurveSettingsStartStepId(2);
    curve.setRCurveTimeElapsed(1.234);
    curve.setUiCurvePointDuration(500);
    curve.setSTighteningStationName("Station A");
    curve.setUiCurveNb(12);
    curve.setUiTUId(4);
    curve.setUiTightResultId(9001);
    curve.setUiNbDigits(2);
    curve.setUiPsetId(5);
    curve.setUiAPId(6);
    curve.setTControlSensor(static_cast<Enum_SENSOR>(2));
    curve.setSVIN("WVWZZZ1JZXW000001");
    curve.setTResultType(1);
    curve.setBAreAdditionalSensorDataPresent(true);
}

// The fields above with one lead-in entry (buffer index 0) before three counted samples.
inline void fillExample(Curve& curve)
{
    fillFields(curve);
    //                  angle    current overall   speed   torque      rate     ctrl mntr add.angle add.torque
    curve.addCurvePoint(9, 9, 9, 9, 9, 9, 1, 1, 9, 9);
    curve.addCurvePoint(0, 1.5, 10.25, 100.0, 12.3456789, 0.12345, 15, 0, 0.5, 1.00004);
    curve.addCurvePoint(45.1234, 2.75, 55.5, 99.999, -3.25, 0.05, 0, 7, 44.9, -3.2);
    curve.addCurvePoint(90, 0, 100.0626, 0.004, 20, 1e-5, 26, -1, 89.5, 19.99995);
    curve.setUiFirstPointIndex(1);
    curve.setUiCurvePointCount(3);
}

} // namespace curvetest
