// A recorded curve cut into the steps of the PSet it was recorded under: which step sets are built from which
// segments, the acceptance window taken from the last step (prevailing offset, prevailing last step), the
// overall-angle offset at the last motor stop, the curve date, a PSet that cannot be read, and the step set's
// ownership of its arrays.
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/StepCurveData.h"

#include "CurveDataTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndMacStep.h"
#include "pset/RotationMacStep.h"
#include "results/Curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace curvedatastepstests {

using curvedatatest::RampSample;

// The PSet parameter ids the window is read from.
enum : int32_t {
    kThreshold = 512,
    kMaxAngle = 513,
    kMinAngle = 514,
    kAngleMonitoring = 515,
    kMaxTorque = 542,
    kMinTorque = 543,
    kTorqueMonitoring = 544
};

// Limits of step s of the PSets below: each step has its own, so that a window shows where it came from.
double minTorqueOf(int s)
{
    return 10.0 + s;
}
double maxTorqueOf(int s)
{
    return 20.0 + s;
}
double minAngleOf(int s)
{
    return 30.0 + s;
}
double maxAngleOf(int s)
{
    return 40.0 + s;
}
int torqueKindOf(int s)
{
    return s % 3;
}
int angleKindOf(int s)
{
    return (s + 1) % 3;
}

enum class Block { None, OffsetInCurves, OffsetNotInCurves };

struct PsetShape {
    int steps = 3; // rotation macro steps
    uint32_t spindle = 0; // the spindle they drive
    int lastKind = 0; // step kind of the last step's action (4: prevailing)
    bool endStepLast = false; // an end macro step after the rotation steps
    Block block = Block::None;
    double threshold = 0.0; // angle threshold of the last rotation step
};

// A PSet of tightening steps for one spindle, step s with the limits above, last changed on 15 March 2024 at
// 10:42:37 local standard time.
QString psetMarkup(const PsetShape& shape)
{
    curvedatatest::ensureModelClasses();
    Cycle cycle;
    TimeValue changed;
    changed.setFromCalendar(15, 3, 2024, 10, 42, 37);
    cycle.setTLastChangeDate(changed);
    for (int s = 0; s < shape.steps; ++s) {
        auto* step = new RotationMacStep();
        const uint32_t kind = s == shape.steps - 1 ? static_cast<uint32_t>(shape.lastKind) : 0u;
        const QByteArray spindles = QByteArray::number(shape.spindle);
        EXPECT_TRUE(step->createSpindleAction(OMString(spindles.constData()), kind, 0));
        // The monitoring kinds are read for spindle 0 whatever the curve's spindle: give spindle 0 its own.
        if (shape.spindle != 0) {
            EXPECT_TRUE(step->createSpindleAction("0", 0, 0));
        }
        for (uint32_t spindle : {0u, shape.spindle}) {
            const bool own = spindle == shape.spindle;
            step->findAndSet(static_cast<int32_t>(spindle), kMinTorque, own ? minTorqueOf(s) : -1.0);
            step->findAndSet(static_cast<int32_t>(spindle), kMaxTorque, own ? maxTorqueOf(s) : -1.0);
            step->findAndSet(static_cast<int32_t>(spindle), kMinAngle, own ? minAngleOf(s) : -1.0);
            step->findAndSet(static_cast<int32_t>(spindle), kMaxAngle, own ? maxAngleOf(s) : -1.0);
            step->findAndSet(static_cast<int32_t>(spindle), kTorqueMonitoring, spindle == 0 ? torqueKindOf(s) : 2);
            step->findAndSet(static_cast<int32_t>(spindle), kAngleMonitoring, spindle == 0 ? angleKindOf(s) : 2);
            step->findAndSet(static_cast<int32_t>(spindle), kThreshold, shape.threshold);
        }
        cycle.addItsMacStep(step);
    }
    if (shape.endStepLast)
        cycle.addItsMacStep(new EndMacStep());
    if (shape.block != Block::None) {
        auto* block = new CycleParameterPerSpindle();
        block->setUiSpindleNumber(shape.spindle);
        block->getItsCurveParameters().setBOffsetInCurves(shape.block == Block::OffsetInCurves);
        cycle.addItsCycleParameterPerSpindle(block);
    }
    return curvedatatest::markupOf(cycle);
}

struct CurveShape {
    int samples = 30;
    std::vector<int> separators{10, 20}; // sample indices of the step separators (15, then 26, then 15...)
    int motorStop = -1; // sample index of a motor-stop marker (34)
    double motorStopTorque = 5.0;
    double motorStopAngle = 7.0;
    bool torqueRate = false;
    bool secondSensor = false;
    uint32_t spindle = 0;
    double startTorque = 0.0;
};

// Sample i (values a float holds exactly): angle i, current i/4, speed 3i, torque 1 + i/8, overall angle
// i + 100, torque rate i (when asked), second sensor angle 2i and torque 3i.
QByteArray curveBytes(const CurveShape& shape)
{
    curvedatatest::ensureModelClasses();
    Curve curve;
    curve.setRCurveSettingsStartTorque(shape.startTorque);
    curvedatatest::fillCurve(
        curve, shape.samples,
        [&shape](int i) {
            RampSample s{double(i), i / 4.0, i + 100.0, 3.0 * i, 1.0 + i / 8.0, 0.0, 0, 0, 2.0 * i, 3.0 * i};
            if (shape.torqueRate)
                s.torqueRate = i;
            for (std::size_t k = 0; k < shape.separators.size(); ++k) {
                if (shape.separators[k] == i)
                    s.ctrlMarker = k % 2 == 0 ? 15 : 26;
            }
            if (i == shape.motorStop) {
                s.mntrMarker = 34;
                s.torque = shape.motorStopTorque;
                s.angle = shape.motorStopAngle;
            }
            return s;
        },
        shape.secondSensor, shape.spindle);
    return curvedatatest::binaryOf(curve);
}

std::unique_ptr<CurveData> curveData(const CurveShape& curve, const QString& pset, double prevailingOffset = 0.0)
{
    curvedatatest::ensureModelClasses();
    return std::make_unique<CurveData>(QStringLiteral("R1"), curveBytes(curve), pset, 0, 0, SECOND_SENSOR_DISPLAYED,
                                       SENSOR_EMBEDDED, prevailingOffset, nullptr, -1);
}

struct Window {
    double minTorque, maxTorque, minAngle, maxAngle;
    int torqueKind, angleKind;
};

Window windowOf(const CurveData& data)
{
    return {data.m_dMinTorque, data.m_dMaxTorque,        data.m_dMinAngle,
            data.m_dMaxAngle,  data.m_eTorqueMonitoring, data.m_eAngleMonitoring};
}

Window windowOf(const StepCurveData& step)
{
    return {step.dMinTorque, step.dMaxTorque,        step.dMinAngle,
            step.dMaxAngle,  step.eTorqueMonitoring, step.eAngleMonitoring};
}

Window stepWindow(int s, double offset = 0.0)
{
    return {minTorqueOf(s) - offset, maxTorqueOf(s) - offset, minAngleOf(s),
            maxAngleOf(s),           torqueKindOf(s),         angleKindOf(s)};
}

void expectWindow(const Window& actual, const Window& expected)
{
    EXPECT_DOUBLE_EQ(actual.minTorque, expected.minTorque);
    EXPECT_DOUBLE_EQ(actual.maxTorque, expected.maxTorque);
    EXPECT_DOUBLE_EQ(actual.minAngle, expected.minAngle);
    EXPECT_DOUBLE_EQ(actual.maxAngle, expected.maxAngle);
    EXPECT_EQ(actual.torqueKind, expected.torqueKind);
    EXPECT_EQ(actual.angleKind, expected.angleKind);
}

TEST(CurveDataSteps, StepSetsComeFromTheSegmentsHighestStepDown)
{
    struct Step {
        int number;
        int firstSample; // -1: the set has no samples
        int points;
    };
    const struct {
        const char* what;
        int psetSteps;
        std::vector<int> separators;
        double startTorque;
        std::vector<Step> steps; // ascending
        int windowStep; // the step whose limits make the window of the curve data
    } cases[] = {
        {"3 steps, 2 separators", 3, {10, 20}, 0.0, {{0, 0, 10}, {1, 10, 10}, {2, 20, 10}}, 2},
        {"5 steps, 2 separators: the last two have no segment",
         5,
         {10, 20},
         0.0,
         {{2, 20, 10}, {3, -1, 0}, {4, -1, 0}},
         4},
        {"1 step, 2 separators: steps below 0 are skipped", 1, {10, 20}, 0.0, {{0, 0, 10}}, 0},
        {"2 steps, 1 separator at the first sample", 2, {0}, 0.0, {{0, -1, 0}, {1, 0, 30}}, 1},
        {"no separator: no step set", 3, {}, 0.0, {}, 2},
        {"recorded from a start torque: no step set", 3, {10, 20}, 0.5, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PsetShape pset;
        pset.steps = c.psetSteps;
        CurveShape curve;
        curve.separators = c.separators;
        curve.startTorque = c.startTorque;
        const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(pset));
        ASSERT_TRUE(data->m_bLoaded);
        QList<int> numbers;
        for (const Step& s : c.steps)
            numbers << s.number;
        EXPECT_EQ(data->getStepNumbers(), numbers);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.number);
            const StepCurveData& step = data->m_mapStepCurves[s.number];
            EXPECT_EQ(step.iNbPoints, s.points);
            expectWindow(windowOf(step), stepWindow(s.number));
            if (s.points == 0) {
                EXPECT_EQ(step.pdTime, nullptr);
                EXPECT_EQ(step.pdTorque, nullptr);
                EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, s.number), nullptr);
                continue;
            }
            // The segment's samples, time restarting at 0 (1 ms samples).
            ASSERT_NE(step.pdAngle, nullptr);
            for (int i = 0; i < s.points; ++i) {
                EXPECT_DOUBLE_EQ(step.pdTime[i], i / 1000.0);
                EXPECT_DOUBLE_EQ(step.pdAngle[i], s.firstSample + i);
                EXPECT_DOUBLE_EQ(step.pdTorque[i], 1.0 + (s.firstSample + i) / 8.0);
                EXPECT_DOUBLE_EQ(step.pdOverallAngle[i], s.firstSample + i + 100.0);
                EXPECT_DOUBLE_EQ(step.pdCurrent[i], (s.firstSample + i) / 4.0);
                EXPECT_DOUBLE_EQ(step.pdSpeed[i], 3.0 * (s.firstSample + i));
            }
            const bool opensOnSeparator = std::find(c.separators.begin(), c.separators.end(), s.firstSample)
                                          != c.separators.end();
            EXPECT_EQ(step.piCtrlMarkers[0] != 0, opensOnSeparator);
            EXPECT_EQ(step.piMntrMarkers[0], 0);
            EXPECT_EQ(step.pdTorqueRate, nullptr);
            EXPECT_EQ(step.pdSecondTorque, nullptr);
            EXPECT_EQ(step.pdSecondAngle, nullptr);
            CurveItem* item = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, s.number);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(static_cast<int>(item->series()->size()), s.points);
            EXPECT_EQ(data->getCurveItem(CURVE_ADDITIONAL_TORQUE_BY_ANGLE, s.number), nullptr);
            EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_RATE, s.number), nullptr);
        }
        expectWindow(windowOf(*data), stepWindow(c.windowStep));
        EXPECT_EQ(data->m_dtCurveDate, QDateTime(QDate(2024, 3, 15), QTime(10, 42), Qt::LocalTime));
    }
}

TEST(CurveDataSteps, StepSetsCarryTorqueRateAndSecondSensorOnlyWhenTheCurveHasThem)
{
    for (const bool rate : {false, true}) {
        for (const bool second : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "torque rate " << rate << ", second sensor " << second);
            CurveShape curve;
            curve.torqueRate = rate;
            curve.secondSensor = second;
            const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(PsetShape()));
            ASSERT_EQ(data->getStepNumbers(), (QList<int>{0, 1, 2}));
            for (int s : {0, 1, 2}) {
                const StepCurveData& step = data->m_mapStepCurves[s];
                EXPECT_EQ(step.bHasTorqueRate, rate);
                EXPECT_EQ(step.pdTorqueRate != nullptr, rate);
                EXPECT_EQ(step.pdSecondTorque != nullptr, second);
                EXPECT_EQ(step.pdSecondAngle != nullptr, second);
                EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_RATE, s) != nullptr, rate);
                EXPECT_EQ(data->getCurveItem(CURVE_ADDITIONAL_TORQUE_BY_TIME, s) != nullptr, second);
                EXPECT_EQ(data->getCurveItem(CURVE_POSITION_BY_TIME, s), nullptr);
                if (rate) {
                    EXPECT_DOUBLE_EQ(step.pdTorqueRate[1], s * 10 + 1.0);
                }
                if (second) {
                    EXPECT_DOUBLE_EQ(step.pdSecondAngle[1], 2.0 * (s * 10 + 1));
                    EXPECT_DOUBLE_EQ(step.pdSecondTorque[1], 3.0 * (s * 10 + 1));
                }
            }
        }
    }
}

TEST(CurveDataSteps, PrevailingOffsetShiftsTheTorqueLimits)
{
    const double offset = 1.5;
    const struct {
        const char* what;
        std::vector<int> separators;
        Block block;
        bool shifted;
        bool logged;
    } cases[] = {
        // Cut into steps: each step set with samples is shifted unless the spindle's curve parameters say
        // the offset is not in the curves.
        {"steps, no spindle block", {10, 20}, Block::None, true, true},
        {"steps, offset in curves", {10, 20}, Block::OffsetInCurves, true, true},
        {"steps, offset not in curves", {10, 20}, Block::OffsetNotInCurves, false, false},
        // Not cut: the window read from the last step is shifted only for a block whose offset is not in
        // the curves, without a line.
        {"no steps, no spindle block", {}, Block::None, false, false},
        {"no steps, offset in curves", {}, Block::OffsetInCurves, false, false},
        {"no steps, offset not in curves", {}, Block::OffsetNotInCurves, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PsetShape pset;
        pset.block = c.block;
        CurveShape curve;
        curve.separators = c.separators;
        std::unique_ptr<CurveData> data;
        std::string logged;
        {
            LogLevelScope level(Loggable::DEBUG2);
            LogCapture log;
            data = curveData(curve, psetMarkup(pset), offset);
            logged = log.text();
        }
        const double shift = c.shifted ? offset : 0.0;
        expectWindow(windowOf(*data), stepWindow(2, shift));
        for (int s : data->getStepNumbers())
            expectWindow(windowOf(data->m_mapStepCurves[s]), stepWindow(s, shift));
        const std::string line = "|CurveData::generateStepCurves()|dValCurveOffset = 1.5";
        std::size_t lines = 0;
        for (std::size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1))
            ++lines;
        EXPECT_EQ(lines, c.logged ? 3u : 0u) << "one line per step set with samples: " << logged;
    }
    // A step set without samples keeps its limits as read; it still makes the window when it is the highest.
    PsetShape five;
    five.steps = 5;
    const std::unique_ptr<CurveData> data = curveData(CurveShape(), psetMarkup(five), offset);
    expectWindow(windowOf(data->m_mapStepCurves[2]), stepWindow(2, offset));
    expectWindow(windowOf(data->m_mapStepCurves[4]), stepWindow(4));
    expectWindow(windowOf(*data), stepWindow(4));
}

TEST(CurveDataSteps, APrevailingLastStepHasNoAngleWindow)
{
    const struct {
        const char* what;
        int lastKind;
        uint32_t psetSpindle;
        uint32_t curveSpindle;
        bool angleWindow;
    } cases[] = {
        {"tightening last", 0, 0, 0, true},
        {"prevailing last", 4, 0, 0, false},
        {"no rotation step drives the curve's spindle", 0, 3, 1, false},
    };
    for (const bool cut : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (cut ? ", cut" : ", not cut"));
            PsetShape pset;
            pset.lastKind = c.lastKind;
            pset.spindle = c.psetSpindle;
            CurveShape curve;
            curve.spindle = c.curveSpindle;
            if (!cut)
                curve.separators.clear();
            const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(pset));
            if (c.angleWindow) {
                EXPECT_DOUBLE_EQ(data->m_dMinAngle, minAngleOf(2));
                EXPECT_DOUBLE_EQ(data->m_dMaxAngle, maxAngleOf(2));
            } else {
                EXPECT_EQ(data->m_dMinAngle, -1.0);
                EXPECT_EQ(data->m_dMaxAngle, -1.0);
            }
        }
    }
}

TEST(CurveDataSteps, MonitoringKindsAreReadForSpindleZero)
{
    // The curve of spindle 2 under a PSet driving spindles 0 and 2: limits are spindle 2's, monitoring kinds
    // spindle 0's; a step set of a macro step that is not a rotation step keeps limits 0 and kinds -1.
    PsetShape pset;
    pset.spindle = 2;
    pset.endStepLast = true;
    CurveShape curve;
    curve.spindle = 2;
    const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(pset));
    EXPECT_EQ(data->m_iSpindleId, 2);
    ASSERT_EQ(data->getStepNumbers(), (QList<int>{1, 2, 3}));
    expectWindow(windowOf(data->m_mapStepCurves[1]), stepWindow(1));
    expectWindow(windowOf(data->m_mapStepCurves[2]), stepWindow(2));
    const StepCurveData& end = data->m_mapStepCurves[3];
    expectWindow(windowOf(end), {0.0, 0.0, 0.0, 0.0, -1, -1});
    EXPECT_EQ(end.iNbPoints, 0) << "the curve has no segment 3";
    EXPECT_EQ(data->m_mapStepCurves[1].iNbPoints, 10);
    EXPECT_DOUBLE_EQ(data->m_mapStepCurves[1].pdAngle[0], 10.0);
    expectWindow(windowOf(*data), {0.0, 0.0, 0.0, 0.0, -1, -1});
}

TEST(CurveDataSteps, OverallAngleOffsetAtTheLastMotorStop)
{
    const struct {
        const char* what;
        int motorStop;
        double torque;
        double angle;
        double threshold;
        double offset;
    } cases[] = {
        {"motor stop above the threshold", 25, 5.0, 7.0, 4.0, 125.0 - 7.0},
        {"at the threshold", 25, 4.0, 7.0, 4.0, 118.0},
        {"torque below the threshold", 25, 3.9, 7.0, 4.0, 0.0},
        {"angle 0", 25, 5.0, 0.0, 4.0, 0.0},
        {"at the first sample", 0, 5.0, 7.0, 0.0, 0.0},
        {"no motor stop", -1, 5.0, 7.0, 0.0, 0.0},
        {"on the last sample", 29, 5.0, 7.0, 0.0, 129.0 - 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PsetShape pset;
        pset.threshold = c.threshold;
        CurveShape curve;
        curve.motorStop = c.motorStop;
        curve.motorStopTorque = c.torque;
        curve.motorStopAngle = c.angle;
        const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(pset));
        EXPECT_DOUBLE_EQ(data->m_dOverallAngleOffset, c.offset);
    }
    // With two motor stops only the last counts, even when it does not qualify.
    curvedatatest::ensureModelClasses();
    Curve record;
    curvedatatest::fillCurve(record, 30, [](int i) {
        RampSample s{double(i), 0, i + 100.0, 0, 5.0, 0.0, 0, 0, 0, 0};
        if (i == 10)
            s.mntrMarker = 34;
        if (i == 20) {
            s.mntrMarker = 34;
            s.torque = 1.0;
        }
        return s;
    });
    PsetShape pset;
    pset.threshold = 2.0;
    CurveData twoStops(QStringLiteral("R1"), curvedatatest::binaryOf(record), psetMarkup(pset), 0, 0,
                       SECOND_SENSOR_DISPLAYED, SENSOR_EMBEDDED, 0.0, nullptr, -1);
    EXPECT_EQ(twoStops.m_dOverallAngleOffset, 0.0);
}

TEST(CurveDataSteps, APsetThatCannotBeReadLeavesOnlyTheCurveSet)
{
    for (const QString& pset : {QString(), QStringLiteral("<DefaultName>\n__Ident : 0\n<Cycle>\nbroken"),
                                QStringLiteral("not a PSet at all")}) {
        SCOPED_TRACE(pset.toStdString());
        LogLevelScope level(0);
        CurveShape curve;
        curve.motorStop = 25;
        const std::unique_ptr<CurveData> data = curveData(curve, pset, 2.0);
        ASSERT_TRUE(data->m_bLoaded);
        EXPECT_TRUE(data->getStepNumbers().isEmpty());
        EXPECT_EQ(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, 0), nullptr);
        expectWindow(windowOf(*data), {0.0, 0.0, 0.0, 0.0, 0, 0});
        EXPECT_FALSE(data->m_dtCurveDate.isValid());
        EXPECT_EQ(data->m_dOverallAngleOffset, 0.0);
        EXPECT_NE(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), nullptr);
    }
}

// The registry keys of an item that contain part.
QStringList keysWith(CurveItem* item, const QString& part)
{
    return item != nullptr ? QStringList(item->getMarkers().keys()).filter(part) : QStringList();
}

TEST(CurveDataSteps, StepItemsCarryTheStepsZonesAndMarkers)
{
    // Step 2 runs from the second separator (sample 20, marker 26) to the end, with the motor stop at sample
    // 25: its items carry those markers at the step's own sample indices, and the zones of the step's window.
    CurveShape curve;
    curve.motorStop = 25;
    const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(PsetShape()));
    ASSERT_EQ(data->getStepNumbers(), (QList<int>{0, 1, 2}));
    ASSERT_NE(data->m_dOverallAngleOffset, 0.0);
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        CurveItem* byAngle = data->getCurveItem(CURVE_TORQUE_BY_ANGLE, s);
        ASSERT_NE(byAngle, nullptr);
        EXPECT_EQ(keysWith(byAngle, QStringLiteral("ctrlMarker")).filter(QStringLiteral(";0;")).size(), 1)
            << keysWith(byAngle, QStringLiteral("Marker")).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(keysWith(byAngle, QStringLiteral(";0;%1").arg(s == 1 ? 15 : 26)).size(), 1);
        EXPECT_EQ(keysWith(byAngle, QStringLiteral("mntrMarker")).filter(QStringLiteral(";5;34")).size(),
                  s == 2 ? 1 : 0);
        EXPECT_EQ(keysWith(byAngle, QStringLiteral("RectZoneAcceptance")).size(), 1);
        EXPECT_EQ(keysWith(data->getCurveItem(CURVE_TORQUE_BY_OVERALL_ANGLE, s), QStringLiteral("RectZone")).size(), 1);
        EXPECT_TRUE(keysWith(data->getCurveItem(CURVE_TORQUE_BY_TIME, s), QStringLiteral("RectZone")).isEmpty());
    }
    // The curve set keeps the markers at the curve's own indices.
    EXPECT_EQ(keysWith(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), QStringLiteral(";25;34")).size(), 1);
}

TEST(CurveDataSteps, AStepSetNeverSharesItsArrays)
{
    // Copying or assigning yields an empty set; the source keeps its arrays and items, freed once.
    CurveShape curve;
    const std::unique_ptr<CurveData> data = curveData(curve, psetMarkup(PsetShape()));
    StepCurveData& source = data->m_mapStepCurves[1];
    ASSERT_EQ(source.iNbPoints, 10);
    double* const angles = source.pdAngle;
    const StepCurveData copy(source);
    EXPECT_EQ(copy.iNbPoints, 0);
    EXPECT_EQ(copy.pdAngle, nullptr);
    EXPECT_EQ(copy.pCurveItems[CURVE_TORQUE_BY_ANGLE], nullptr);
    // Assigning over a filled set releases what it held and copies nothing.
    StepCurveData filled;
    filled.iNbPoints = 3;
    filled.pdAngle = new double[3]();
    filled.piCtrlMarkers = new int[3]();
    filled.dMaxTorque = 4.0;
    filled.bHasTorqueRate = true;
    filled = source;
    EXPECT_EQ(filled.iNbPoints, 0);
    EXPECT_EQ(filled.pdAngle, nullptr);
    EXPECT_EQ(filled.piCtrlMarkers, nullptr);
    EXPECT_EQ(filled.dMaxTorque, 0.0);
    EXPECT_FALSE(filled.bHasTorqueRate);
    EXPECT_EQ(filled.pCurveItems[CURVE_TORQUE_BY_ANGLE], nullptr);
    EXPECT_EQ(source.pdAngle, angles);
    EXPECT_DOUBLE_EQ(source.pdAngle[0], 10.0);
    EXPECT_NE(source.pCurveItems[CURVE_TORQUE_BY_ANGLE], nullptr);
    // A new set.
    const StepCurveData fresh;
    EXPECT_EQ(fresh.iNbPoints, 0);
    EXPECT_FALSE(fresh.bHasTorqueRate);
    EXPECT_EQ(fresh.dMaxTorque, 0.0);
    for (CurveItem* item : fresh.pCurveItems)
        EXPECT_EQ(item, nullptr);
}

} // namespace curvedatastepstests
