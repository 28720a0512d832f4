// A recorded curve of three PSet steps for the tests of what curve data does after construction (unit change,
// retranslation, slope markers, marker categories, point information): 30 samples with torque rate and, when
// asked, a second sensor; step separators at samples 10 and 20; controller and monitoring markers; a PSet whose
// steps have acceptance windows. The settings are loaded from a fresh file, so that unit and language changes
// reach the curve data through the settings' signals.
#pragma once

#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/RectZone.h"

#include "CurveDataTestSupport.h"
#include "LoadedSettings.h"

#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "results/Curve.h"

#include <gtest/gtest.h>

#include <memory>

namespace curvebehaviourtest {

// Marker ids on the samples: torque peak (category 3) and final torque (category 15) controller markers, and a
// torque max and two start-of-step monitoring markers (category 16).
constexpr int kTorquePeakSample = 5;
constexpr int kFinalTorqueSample = 25;
constexpr int kTorqueMaxSample = 12;
constexpr int kStartStepSamples[] = {10, 20};

// Sample i: angle i, torque 1 + i/8, torque rate i/16, current i/4, speed 3i, overall angle i + 100, second
// sensor angle 2i and torque 3i (values a float holds exactly).
inline curvedatatest::RampSample stepSample(int i)
{
    curvedatatest::RampSample s{double(i), i / 4.0, i + 100.0, 3.0 * i, 1.0 + i / 8.0,
                                i / 16.0,  0,       0,         2.0 * i, 3.0 * i};
    if (i == 10)
        s.ctrlMarker = 15;
    if (i == 20)
        s.ctrlMarker = 26;
    if (i == kTorquePeakSample)
        s.ctrlMarker = 4;
    if (i == kFinalTorqueSample)
        s.ctrlMarker = 25;
    if (i == kTorqueMaxSample)
        s.mntrMarker = 2;
    if (i == kStartStepSamples[0])
        s.mntrMarker = 39;
    if (i == kStartStepSamples[1])
        s.mntrMarker = 40;
    return s;
}

// Three tightening steps for spindle 0; step s has torque limits 1.5 + s to 3 + s and angle limits 2 + s to 8 + s.
inline QString threeStepPset()
{
    curvedatatest::ensureModelClasses();
    Cycle cycle;
    for (int s = 0; s < 3; ++s) {
        auto* step = new RotationMacStep();
        EXPECT_TRUE(step->createSpindleAction("0", 0, 0));
        step->findAndSet(0, 543, 1.5 + s);
        step->findAndSet(0, 542, 3.0 + s);
        step->findAndSet(0, 514, 2.0 + s);
        step->findAndSet(0, 513, 8.0 + s);
        step->findAndSet(0, 544, 0);
        step->findAndSet(0, 515, 0);
        cycle.addItsMacStep(step);
    }
    return curvedatatest::markupOf(cycle);
}

class CurveBehaviourTest : public ::testing::Test {
protected:
    CurveBehaviourTest()
    {
        curvedatatest::ensureModelClasses();
        settings = std::make_unique<apptest::LoadedSettings>();
    }
    ~CurveBehaviourTest() override
    {
        data.reset();
        settings.reset();
    }

    // The curve data of the three-step curve, under the three-step PSet unless told otherwise.
    CurveData& make(bool bSecondSensor = false, bool bWithPset = true)
    {
        Curve curve;
        curvedatatest::fillCurve(curve, 30, stepSample, bSecondSensor);
        data = std::make_unique<CurveData>(QStringLiteral("R1"), curvedatatest::binaryOf(curve),
                                           bWithPset ? threeStepPset() : QString(), 0, 0, SECOND_SENSOR_DISPLAYED,
                                           SENSOR_EMBEDDED, 0.0, nullptr, -1);
        EXPECT_TRUE(data->m_bLoaded);
        return *data;
    }

    // Every item of the curve data: step -1 for the curve set, then each step.
    template <typename F>
    void forEachItem(F f)
    {
        for (int type = 0; type < kCurveSetSize; ++type)
            if (CurveItem* item = data->m_pCurveItems[type])
                f(-1, static_cast<eCurveType>(type), item);
        for (int step : data->getStepNumbers())
            for (int type = 0; type < kCurveSetSize; ++type)
                if (CurveItem* item = data->m_mapStepCurves[step].pCurveItems[type])
                    f(step, static_cast<eCurveType>(type), item);
    }

    // The recorded x and y arrays of an item of the curve set (step -1) or of a step.
    void recorded(int step, eCurveType type, const double*& pdX, const double*& pdY) const
    {
        if (step == -1)
            data->getSampleArrays(type, pdX, pdY);
        else
            CurveData::getStepSampleArrays(data->m_mapStepCurves[step], type, pdX, pdY);
    }

    static RectZone* zoneOf(CurveItem* item)
    {
        return dynamic_cast<RectZone*>(item->getMarkers().value(QStringLiteral("RectZoneAcceptance")));
    }

    static bool isTorqueType(eCurveType type)
    {
        switch (type) {
        case CURVE_TORQUE_BY_TIME:
        case CURVE_TORQUE_BY_ANGLE:
        case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        case CURVE_TORQUE_RATE:
        case CURVE_TORQUE_BY_OVERALL_ANGLE:
        case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
            return true;
        default:
            return false;
        }
    }

    std::unique_ptr<apptest::LoadedSettings> settings;
    std::unique_ptr<CurveData> data;
};

} // namespace curvebehaviourtest
