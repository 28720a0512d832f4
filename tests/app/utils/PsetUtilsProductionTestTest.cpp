/*
 * Exercises createPSetForProductionTest, which turns a table of texts, a tool's limits and a model
 * name into a PSet with one rotation step for one tool. tightening() makes the table, build()
 * calls the function and takes ownership of the result, and Built reaches into the finished PSet
 * for the checks. The expected numbers are mostly shares in percent of the tool's torque or speed,
 * or defaults read from a freshly prepared step. A table that cannot be used gives a null PSet
 * and, where the log is checked, a line saying why.
 */
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PsetFixture.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlTorque.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringTorque.h"
#include "pset/GroupOfTools.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/TighteningStep.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

#include <QHash>

namespace psetutilsproductiontesttest {
using namespace psetfixture;

using Table = QHash<QString, QString>;

// A tool of 40 N·m (nominal 30) and 1250 rpm at its output.
ToolParameters testedTool()
{
    // The minimum torque is 2. The fixture also sets the low-voltage speed to half the maximum,
    // 625.
    return psetfixture::tool(1250, 40, 2, 30);
}

Table tightening(std::initializer_list<std::pair<const char*, const char*>> values = {})
{
    Table table{{QStringLiteral("Type"), QStringLiteral("tightening")},
                {QStringLiteral("Strategy"), QStringLiteral("torque")}};
    // Inserting replaces a value already there, so a caller can override the two preset entries,
    // for example with a "Type" of loosening.
    for (const auto& value : values)
        table.insert(QString::fromLatin1(value.first), QString::fromLatin1(value.second));
    return table;
}

// Owns the PSet, so pointers taken through the accessors must not outlive this object. The
// accessors do not check for a null PSet: a test has to assert that pset is set before it uses
// them. tightening() gives null when the step is of another type.
struct Built {
    std::unique_ptr<Cycle> pset;
    SpindleAction* step() const { return rotationAt(*pset, 0)->getItsSpindleAction().getFirst(); }
    TighteningStep* tightening() const { return dynamic_cast<TighteningStep*>(step()); }
    StopCondition* stop() const { return step()->getStrategy()->getItsStopCondition(); }
    CycleParameterPerSpindle* block() const { return pset->getItsCycleParameterPerSpindle().getFirst(); }
};

// The tool is taken by value, so the function under test gets the address of a copy that lives for
// the whole call. A refused table leaves pset empty. maxTorque overrides the tool's maximum
// torque, with 0 for no override, and the default toolId of 3 is the number the tests look for in
// the PSet.
Built build(const Table& table, ToolParameters tool = testedTool(), const QString& model = QStringLiteral("EC-20"),
            bool current = false, bool secondSensor = false, bool pulse = false, uint32_t maxTorque = 0,
            uint32_t tuId = 2, uint32_t toolId = 3)
{
    return Built{std::unique_ptr<Cycle>(PsetUtils::createPSetForProductionTest(
        1, model, &tool, table, current, secondSensor, pulse, maxTorque, 0, tuId, toolId))};
}

TEST(PsetUtilsProductionTest, FrameOfTheTestPset)
{
    // The serializers must be there before the build, as the PSet is written out as markup for the
    // trace at DEBUG1.
    ensureSerializers();
    Built b;
    {
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        b = build(tightening({{"PSetId", "7"}, {"TargetTorque", "50"}}));
        EXPECT_TRUE(log.contains("sMarkup :\n")) << "the PSet's markup is traced";
    }
    ASSERT_NE(b.pset, nullptr);
    EXPECT_EQ(b.pset->getIId(), 7);
    EXPECT_EQ(QString::fromUtf8(b.pset->getSDescription().c_str()), QStringLiteral("Production test"));
    EXPECT_FALSE(b.pset->getItsUniqueId().isNull());
    EXPECT_EQ(b.pset->getItsMacStep().getCount(), 1u);
    ASSERT_EQ(b.pset->getItsGroupOfTools().getCount(), 1u);
    // The tool number passed to build() has to turn up in the group, the block, the reference and
    // the enabled text alike; otherwise the step would not run for that tool.
    EXPECT_EQ(toolsOf(b.pset->getItsGroupOfTools().getFirst()), (QList<int>{3}));
    EXPECT_EQ(blocksOf(*b.pset), (QList<int>{3}));
    RotationMacStep* rotation = rotationAt(*b.pset, 0);
    EXPECT_EQ(enabledOf(rotation), QStringLiteral("3"));
    EXPECT_TRUE(rotation->getBStoreResults());
    EXPECT_EQ(referencesOf(rotation), (QList<int>{3}));
    EXPECT_EQ(rotation->getSpindleActionOfSpindle(3), b.step());

    // A table without "PSetId" is no error: the PSet is built with the number 0.
    Built noId = build(tightening());
    ASSERT_NE(noId.pset, nullptr);
    EXPECT_EQ(noId.pset->getIId(), 0);

    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture log;
    // Four ways to be refused, each with its own log line checked below: no "Type", a strategy
    // unknown to a tightening step, an empty table, and no tool.
    EXPECT_EQ(build(Table{{QStringLiteral("Strategy"), QStringLiteral("torque")}}).pset, nullptr);
    EXPECT_EQ(build(tightening({{"Strategy", "yield"}})).pset, nullptr);
    EXPECT_EQ(build(Table()).pset, nullptr);
    EXPECT_EQ(
        PsetUtils::createPSetForProductionTest(1, QString(), nullptr, tightening(), false, false, false, 0, 0, 2, 3),
        nullptr);
    EXPECT_TRUE(log.contains(": step is not yet managed : sType = ")) << log.text();
    EXPECT_TRUE(log.contains("this strategy is not yet managed for a tightening step : strategy = yield"));
    EXPECT_TRUE(log.contains("error : sHListParam is empty"));
    EXPECT_TRUE(log.contains("error : pToolParameters is null"));
}

TEST(PsetUtilsProductionTest, ReferenceTorqueAndTarget)
{
    struct Case {
        const char* source;
        double nominal;
        uint32_t maxOverride;
        double target; // for TargetTorque 50 %
    };
    // The target is 50 % of a reference torque, which the source selects: 40 gives 20, and the
    // nominal 30 gives 15. In the last row the override also sets aside the tool's own nominal
    // torque of 30: 0.9 × 25 = 22.5 is rounded down to 22, and half of that is 11.
    const Case cases[] = {
        {"", 30, 0, 20}, // the maximum torque
        {"nominal", 30, 0, 15}, // the nominal torque
        {"Nominal", 30, 0, 20}, // compared exactly
        {"nominal", 0, 0, 18}, // no nominal torque: 0.9 × 40
        {"nominal", 30, 25, 11}, // an override of 25 gives a nominal torque of 22
    };
    for (const Case& c : cases) {
        Built b = build(tightening({{"TargetTorque", "50"}, {"TargetTorqueSource", c.source}}),
                        psetfixture::tool(1250, 40, 2, c.nominal), QStringLiteral("EC-20"), false, false, false,
                        c.maxOverride);
        ASSERT_NE(b.pset, nullptr) << c.source;
        EXPECT_DOUBLE_EQ(dynamic_cast<ControlTorque*>(b.stop())->getRTargetTorque(), c.target) << c.source;
    }
    // The torque limits use the same reference as the target: 110 % of the 22 derived from the
    // override is 24.2.
    Built monitored = build(
        tightening({{"TargetTorque", "50"}, {"TargetTorqueSource", "nominal"}, {"MaxTorque", "110"}}), testedTool(),
        QStringLiteral("EC-20"), false, false, false, 25);
    ASSERT_NE(monitored.pset, nullptr);
    EXPECT_DOUBLE_EQ(monitored.stop()->getItsMonitoringTorque()->getRMaxTorque(), 24.2);
}

TEST(PsetUtilsProductionTest, TargetAboveTheToolIsCutAndPulseZeroIsHalfAPercent)
{
    // Reference 20 (nominal) on a tool of 10: 60 % gives 12, cut to 0.99 × 10.
    Built cut = build(tightening({{"TargetTorque", "60"}, {"TargetTorqueSource", "nominal"}}),
                      psetfixture::tool(1250, 10, 0.5, 20));
    ASSERT_NE(cut.pset, nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<ControlTorque*>(cut.stop())->getRTargetTorque(), 9.9);

    // A target of 0 in pulse mode becomes 0.5 % of the nominal torque, 0.005 × 20 = 0.1. The
    // tool's minimum torque is set to 0.05 to stay below that. The amplitude is taken over as
    // given, not as a share.
    Built pulse = build(
        tightening({{"TargetTorque", "0"}, {"TargetTorqueSource", "nominal"}, {"PulseAmplitude", "70"}}),
        psetfixture::tool(1250, 40, 0.05, 20), QStringLiteral("EC-20"), false, false, true);
    ASSERT_NE(pulse.pset, nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<ControlTorque*>(pulse.stop())->getRTargetTorque(), 0.1);
    EXPECT_EQ(pulse.step()->getRPulseAmplitude(), 70.0);
}

// An absent key or a text that is no number leaves the tool's default, as -1 does; it is not read as 0.
TEST(PsetUtilsProductionTest, AbsentOrNonNumericValuesAreNotSet)
{
    ToolParameters tool = testedTool();
    // A step prepared with the defaults of the same tool is the yardstick, so no default value is
    // written into the test.
    TighteningStep defaults(0);
    defaults.setDefault(tool, false);
    StopCondition* expected = defaults.getItsTighteningStrategy()->getItsStopCondition();
    // The two defaults must be above 0. If they were 0, a text wrongly read as 0 would give the
    // same result and the checks below would prove nothing.
    ASSERT_GT(expected->getItsMonitoringTorque()->getRMaxTorque(), 0.0);
    ASSERT_GT(expected->getRAbortTorque(), 0.0);

    // The first table leaves the keys out. The second gives them as a word, an empty text and -1,
    // which must all count as not given.
    const Table tables[] = {
        tightening({{"TargetTorque", "50"}}),
        tightening({{"TargetTorque", "50"},
                    {"MaxTorque", "abc"},
                    {"AbortTorque", ""},
                    {"AbortAngle", "-1"},
                    {"Speed", "fast"}}),
    };
    for (const Table& table : tables) {
        Built b = build(table, tool);
        ASSERT_NE(b.pset, nullptr);
        EXPECT_EQ(b.stop()->getItsMonitoringTorque()->getRMaxTorque(),
                  expected->getItsMonitoringTorque()->getRMaxTorque());
        EXPECT_EQ(b.stop()->getItsMonitoringTorque()->getRMinTorque(),
                  expected->getItsMonitoringTorque()->getRMinTorque());
        EXPECT_EQ(b.stop()->getRAbortTorque(), expected->getRAbortTorque());
        EXPECT_EQ(b.stop()->getRAbortAngle(), expected->getRAbortAngle());
        EXPECT_EQ(b.tightening()->getItsTighteningMotorCtrl()->getRRundownSpeed(),
                  defaults.getItsTighteningMotorCtrl()->getRRundownSpeed());
        EXPECT_EQ(b.step()->getRMaximumTime(), defaults.getRMaximumTime());
    }

    // The angle strategy rounds the abort torque and the maximum torque down, given or not.
    Built angle = build(tightening({{"Strategy", "ANGLE"}, {"TargetAngle", "90"}, {"AbortTorque", "-1"}}), tool);
    // The strategy name is accepted in capitals, unlike the torque source, which is compared
    // exactly. The -1 leaves the default abort torque in place, and it is this default that is
    // rounded down.
    ASSERT_NE(angle.pset, nullptr);
    EXPECT_EQ(dynamic_cast<ControlAngle*>(angle.stop())->getRTargetAngle(), 90.0);
    EXPECT_EQ(angle.stop()->getRAbortTorque(), std::floor(expected->getRAbortTorque()));
}

// Values given in the table are checked against the tool: a PSet the tool cannot run is not handed out.
TEST(PsetUtilsProductionTest, ValuesBeyondTheToolLimitsAreRefused)
{
    LogCapture log;
    // The start torque is a share of the 40 N·m: 400 % is 160, beyond the upper limit of 40.
    EXPECT_EQ(build(tightening({{"TargetTorque", "50"}, {"PSetStartTorque", "400"}})).pset, nullptr);
    // 300 % of 1250 rpm is 3750, the figure named in the log line below.
    EXPECT_EQ(build(tightening({{"TargetTorque", "50"}, {"Speed", "300"}})).pset, nullptr);
    // A prevailing step is held to the same speed limit: 101 % of 1250 is 1262.5, just above it.
    EXPECT_EQ(build(Table{{QStringLiteral("Type"), QStringLiteral("prevailing")},
                          {QStringLiteral("Speed"), QStringLiteral("101")}})
                  .pset,
              nullptr);
    EXPECT_TRUE(log.contains("error : parameter 10600 out of the tool's limits : 0 to 40")) << log.text();
    EXPECT_TRUE(log.contains("error : Speed above the tool's maximum speed : 3750 / 1250")) << log.text();
    // The limits themselves are allowed: 100 % gives exactly 40 N·m and 1250 rpm.
    EXPECT_NE(build(tightening({{"TargetTorque", "50"}, {"PSetStartTorque", "100"}, {"Speed", "100"}})).pset, nullptr);
    // A loosening step takes no speed from the table.
    EXPECT_NE(build(tightening({{"Type", "loosening"}, {"Speed", "300"}})).pset, nullptr);
}

TEST(PsetUtilsProductionTest, SpeedsAndModelRules)
{
    struct Case {
        const char* model;
        const char* speed;
        double rundown;
        double downshift;
    };
    // The speed is a percentage of 1250 rpm, and the down-shift speed is that share: 50 % gives
    // 625. The rundown speed equals it in the first and last rows, while the second row runs down
    // at 500.
    const Case cases[] = {
        {"EC-20", "33", 412, 412}, // floor(412.5)
        {"xTirvo-8", "50", 500, 625}, // a fast rundown down-shifted to the test speed
        {"TIRVO-8", "100", 1250, 1250},
    };
    for (const Case& c : cases) {
        Built b = build(tightening({{"TargetTorque", "50"}, {"Speed", c.speed}}), testedTool(),
                        QString::fromLatin1(c.model));
        ASSERT_NE(b.pset, nullptr) << c.model;
        TighteningMotorCtrl* motor = b.tightening()->getItsTighteningMotorCtrl();
        EXPECT_EQ(motor->getRRundownSpeed(), c.rundown) << c.model;
        EXPECT_EQ(motor->getRDownshiftSpeed(), c.downshift) << c.model;
        // The rundown speed of 500 singles out the second row, where the down-shift torque is
        // checked too.
        if (c.rundown == 500) {
            EXPECT_EQ(motor->getRDownshiftTorque(), 10.0);
        }
    }

    // The type is accepted with a capital, and the strategy text plays no part for a prevailing
    // step, so "anything" does not get the table refused.
    Built prevailing = build(Table{{QStringLiteral("Type"), QStringLiteral("Prevailing")},
                                   {QStringLiteral("Strategy"), QStringLiteral("anything")},
                                   {QStringLiteral("Speed"), QStringLiteral("33")},
                                   {QStringLiteral("StartAngle"), QStringLiteral("30")},
                                   {QStringLiteral("AbortMaxTorque"), QStringLiteral("50")}});
    ASSERT_NE(prevailing.pset, nullptr);
    auto* prevailingStep = dynamic_cast<PrevailingStep*>(prevailing.step());
    ASSERT_NE(prevailingStep, nullptr);
    // A prevailing step keeps the fraction: 33 % of 1250 stays 412.5, where a tightening step
    // rounds down to 412.
    EXPECT_EQ(prevailingStep->getMotorCtrl()->getRSpeed(), 412.5);
    auto* control = dynamic_cast<ControlPrevailing*>(prevailingStep->getItsPrevailingStrategy()->getItsStopCondition());
    // The start angle is taken over as given, whereas the abort torque is a percentage: 50 % of 40
    // is 20.
    EXPECT_EQ(control->getRStartValue(), 30.0);
    EXPECT_EQ(control->getRAbortTorqueMax(), 20.0) << "a share of the tool's maximum torque";

    // The maximum time is taken over from the table as it stands, while the speed entry has no
    // effect on a loosening step.
    Built loosening = build(Table{{QStringLiteral("Type"), QStringLiteral("loosening")},
                                  {QStringLiteral("Strategy"), QStringLiteral("torque")},
                                  {QStringLiteral("Speed"), QStringLiteral("33")},
                                  {QStringLiteral("MaximumTime"), QStringLiteral("4")}});
    ASSERT_NE(loosening.pset, nullptr);
    EXPECT_EQ(loosening.step()->getStepKind(), 2);
    EXPECT_EQ(loosening.step()->getRMaximumTime(), 4.0);
}

TEST(PsetUtilsProductionTest, BatteryFamiliesAreToolFiftyWithTheirCurrentLimit)
{
    // The model name decides here: the PSet is made for tool 50 although build() passes 3, and the
    // maximum current is 100 instead of the default. Code that looks up the step or block of such
    // a PSet has to use 50.
    Built battery = build(tightening({{"TargetTorque", "50"}, {"Speed", "40"}}), testedTool(),
                          QStringLiteral("LUNET-A 12"), true);
    ASSERT_NE(battery.pset, nullptr);
    EXPECT_EQ(blocksOf(*battery.pset), (QList<int>{50}));
    EXPECT_EQ(enabledOf(rotationAt(*battery.pset, 0)), QStringLiteral("50"));
    auto* current = dynamic_cast<MonitoringCurrent*>(
        battery.stop()->findItsAdditionalMonitoringCondition(MONITORING_CURRENT));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getRMaxCurrent(), 100.0);
    EXPECT_EQ(current->getRCurrentThreshold(), 0.0);
    EXPECT_EQ(current->getRMinCurrent(), 0.0);

    // The same table and current flag with another model, so that the difference in the current
    // limit comes from the model name alone.
    Built cabled = build(tightening({{"TargetTorque", "50"}, {"Speed", "40"}}), testedTool(), QStringLiteral("EC-20"),
                         true);
    ASSERT_NE(cabled.pset, nullptr);
    MonitoringCurrent defaults;
    // The expected limit is taken from a condition prepared with the same tool's defaults, not
    // written as a number.
    defaults.setDefault(testedTool(), true);
    auto* cabledCurrent = dynamic_cast<MonitoringCurrent*>(
        cabled.stop()->findItsAdditionalMonitoringCondition(MONITORING_CURRENT));
    ASSERT_NE(cabledCurrent, nullptr);
    EXPECT_EQ(cabledCurrent->getRMaxCurrent(), defaults.getRMaxCurrent());
}

TEST(PsetUtilsProductionTest, BlockSettingsAndSecondSensor)
{
    // The curve time is used as given, while the two torques are shares of the 40 N·m: a start
    // torque of 5 % gives 2, and a threshold of 10 % gives 4. The last argument asks for the
    // second sensor, without which its condition is not expected.
    Built curve = build(tightening({{"TargetTorque", "50"},
                                    {"CurveTime", "2.5"},
                                    {"PSetStartTorque", "5"},
                                    {"RotationDirection", "reverse"},
                                    {"ConsistencyThreshold", "10"}}),
                        testedTool(), QStringLiteral("TIRVOA-3"), false, true);
    ASSERT_NE(curve.pset, nullptr);
    EXPECT_EQ(curve.block()->getItsCurveParameters().getRTime(), 2.5);
    // The start torque from the table goes to the measurement control as the cycle start torque;
    // the curve's own start torque is 0.
    EXPECT_EQ(curve.block()->getItsCurveParameters().getRStartTorque(), 0.0);
    EXPECT_EQ(curve.block()->getItsMeasurementControl().getRCycleStartTorque(), 2.0);
    // For this model the reverse direction shows in the motor control, while the run-reverse
    // setting of the calibration factors is 0.
    EXPECT_EQ(curve.block()->getItsCalibrationFactorsParameters().getTRunReverseDirection(), 0);
    EXPECT_EQ(curve.tightening()->getItsTighteningMotorCtrl()->getTEnumRotationDirection(), 1);
    auto* secondSensor = dynamic_cast<Monitoring2ndSensor*>(
        curve.stop()->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR));
    ASSERT_NE(secondSensor, nullptr);
    EXPECT_EQ(secondSensor->getEMode(), 2);
    EXPECT_EQ(secondSensor->getESource(), 2);
    EXPECT_EQ(secondSensor->getRMonitoringThreshold(), 4.0);

    const CurveParameters defaults;
    Built plain = build(tightening({{"TargetTorque", "50"}, {"CurveTime", "0"}, {"RotationDirection", "reverse"}}),
                        testedTool(), QStringLiteral("tirvoa-3"));
    ASSERT_NE(plain.pset, nullptr);
    // A curve time of 0 counts as not given and leaves the default time.
    EXPECT_EQ(plain.block()->getItsCurveParameters().getRTime(), defaults.getRTime());
    EXPECT_NE(plain.block()->getItsCalibrationFactorsParameters().getTRunReverseDirection(), 0)
        << "the model name is compared in capitals only";
}

} // namespace psetutilsproductiontesttest
