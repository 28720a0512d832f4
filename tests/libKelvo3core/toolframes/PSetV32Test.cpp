// The program record of 3034 bytes (BTFramePSetV32) built from programs of every step kind: record size, length
// and CRC, step offsets and zero regions, the head's accessory and description fields, the worked examples of the
// controls, monitorings and motor controls, and the refusals that append nothing.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "../pubsub/FakeControllerCharacteristics.h"

#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFramePSetStepV32.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolframes/PSetBTInfos.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const uint32_t kV32Record = 3034;
const uint32_t kV32Steps = 96;
const uint32_t kV32StepSize = 292;

// A program with its codec; each case of a table makes its own.
struct V32Program : PSetFixture {
    int32_t build(RhpBinary& out) { return codec.build(out, program, runReverse, spindle, tool); }
    std::vector<uint8_t> built()
    {
        RhpBinary out;
        EXPECT_EQ(build(out), 0);
        return bytesOf(out);
    }

    BTFramePSetV32 codec;
};

uint32_t stepV32(uint32_t index, uint32_t offset)
{
    return kV32Steps + kV32StepSize * index + offset;
}

class PSetV32 : public testing::Test, public V32Program {};
} // namespace

TEST_F(PSetV32, EveryStepKindBuildsOneRecordWithItsLengthCrcStepCodesAndZeroRegions)
{
    everyKind();
    const std::vector<uint8_t> f = built();
    ASSERT_EQ(f.size(), kV32Record);
    EXPECT_EQ(be(f, 0, 2), kV32Record);
    EXPECT_EQ(be(f, 3032, 2), BTFrameEnvelope::crcOf(f.data(), 3032));
    EXPECT_EQ(be(f, 79, 2), 10u);
    const uint8_t codes[10] = {5, 11, 0, 2, 13, 14, 15, 6, 7, 8};
    for (uint32_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[stepV32(i, 0)], codes[i]);
        for (uint32_t b = 59; b <= 92; ++b)
            ASSERT_EQ(f[stepV32(i, b)], 0) << "unused byte " << b;
    }
    for (uint32_t b = 76; b <= 78; ++b)
        EXPECT_EQ(f[b], 0);

    // A short program leaves the later slots zero, and a changed byte changes the CRC.
    V32Program shortOne;
    shortOne.tightening();
    shortOne.loosening();
    shortOne.jog();
    const std::vector<uint8_t> s = shortOne.built();
    EXPECT_EQ(be(s, 79, 2), 3u);
    for (uint32_t b = stepV32(3, 0); b < 3016; ++b)
        ASSERT_EQ(s[b], 0) << b;
    shortOne.program.setIPsetId(8);
    EXPECT_NE(be(shortOne.built(), 3032, 2), be(s, 3032, 2));
}

TEST_F(PSetV32, HeadCarriesTheGuidsCutDescriptionAndNoAccessoryAndReadsBack)
{
    tightening();
    program.setSDescription(std::string("Wheel nut \xE9tage 12 with a long tail", 36).c_str());
    const std::vector<uint8_t> f = built();
    EXPECT_EQ(be(f, 2, 4), 0x01234567u);
    EXPECT_EQ(be(f, 14, 4), 0xCAFEF00Du);
    EXPECT_EQ(be(f, 26, 2), 7u);
    EXPECT_EQ(std::string(f.begin() + 28, f.begin() + 54), "Wheel nut .tage 12 with a ");
    EXPECT_EQ(be(f, 54, 4), static_cast<uint32_t>(tool.getVELUCalibrationValue(0)));
    EXPECT_EQ(be(f, 58, 2), 0xFFFFu);
    for (uint32_t b = 60; b < 76; ++b)
        EXPECT_EQ(f[b], 0xFF);

    PSetBTInfos infos;
    const RhpBinary head(f.data(), 76);
    EXPECT_EQ(codec.extractPsetInfos(head, infos), 0);
    EXPECT_EQ(infos.getNumber(), 0xFFFF);
    EXPECT_EQ(infos.getItsUniqueIdentifier().getPart1(), 0xFFFFFFFFu);
    EXPECT_EQ(std::string(infos.getDescription().c_str()), "Wheel nut .tage 12 with a ");

    // The accessory's number and identifier are read little-endian.
    std::vector<uint8_t> stored(f.begin(), f.begin() + 76);
    stored[58] = 0x34;
    stored[59] = 0x12;
    stored[60] = 0x78;
    stored[63] = 0x01;
    EXPECT_EQ(codec.extractPsetInfos(RhpBinary(stored.data(), 76), infos), 0);
    EXPECT_EQ(infos.getNumber(), 0x1234);
    EXPECT_EQ(infos.getItsUniqueIdentifier().getPart1(), 0x01FFFF78u);
}

TEST_F(PSetV32, ControlsWriteTheWorkedExamplesAtTheirOffsets)
{
    everyKind();
    static_cast<ControlPrevailing*>(program.getItsSpindleAction().getAt(3)->getStrategy()->getItsStopCondition())
        ->setTEnumStart(2);
    const std::vector<uint8_t> f = built();
    const uint32_t raw100 = static_cast<uint32_t>(tool.getVELUAngle(100.0));
    const struct {
        uint32_t stepIndex, offset, width, value;
    } cases[] = {
        {0, 27, 2, static_cast<uint32_t>(tool.getVELUTorqueAsUInt(10.0))}, // torque target
        {0, 174, 4, raw100}, // angle monitoring maximum
        {1, 33, 4, static_cast<uint32_t>(raw100 * 1.2)}, // loosening abort angle, truncated
        {1, 29, 2, static_cast<uint32_t>(tool.getVELUTorqueAsUInt(20.0))}, // loosening abort torque
        {1, 164, 1, 1}, // loosening forces torque mode 1
        {3, 36, 1, 4}, // prevailing start 2: window code 4
        {3, 32, 4, 0},
        {3, 37, 4, 0},
        {3, 2, 2, static_cast<uint32_t>(tool.getVELUTorqueAsUInt(1.0))}, // prevailing threshold
        {3, 164, 1, 0}, // prevailing forces torque mode 0
        {7, 35, 2, 1000}, // angle control torsion constant
        {8, 47, 2, 1000}, // torque or angle
        {9, 47, 2, 1000}, // torque and angle
        {8, 33, 4, 0}, // torque or angle: no abort fields
        {8, 37, 2, 0},
        {9, 35, 4, static_cast<uint32_t>(tool.getVELUAngle(180.0))},
        {2, 6, 2, 0xFFFF}, // jog maximum time
        {2, 19, 1, 1}, // jog angle reset
        {3, 20, 1, 1}, // prevailing latch threshold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.stepIndex << " offset " << c.offset);
        EXPECT_EQ(be(f, stepV32(c.stepIndex, c.offset), c.width), c.value);
    }
}

TEST_F(PSetV32, SpeedProfilesLinkStepsAndReverseSocketRelease)
{
    TighteningStep* first = tightening();
    first->getItsTighteningMotorCtrl()->setTEnumSpeedControl(0);
    first->getItsTighteningMotorCtrl()->setRRundownSpeed(1001.0 / 1.5); // raw 1001 on the gear of 1.5
    first->getItsTighteningMotorCtrl()->setTEnumRotationDirection(0);
    loosening()->getMotorCtrl()->setTEnumRotationDirection(0);
    jog();
    tightening();
    socketRelease();
    vibrationOnNok();
    const std::vector<uint8_t> f = built();
    const uint32_t speeds[5] = {1001, 800, 500, 200, 100};
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(be(f, stepV32(0, 93 + 11 * i + 7), 2), speeds[i]) << "stage " << i;
    EXPECT_EQ(f[stepV32(0, 1)], 3);
    // Same direction, no post-step delay: the tightening continues into the loosening.
    EXPECT_EQ(f[stepV32(0, 16)], 3);
    EXPECT_EQ(be(f, stepV32(1, 96), 2), 2u);
    // A jog step (code 0) never continues.
    EXPECT_EQ(f[stepV32(2, 16)], 1);
    EXPECT_EQ(be(f, stepV32(3, 96), 2), 0u);
    // The socket release turns back the tightening's raw direction, whatever the tool's inversions.
    const int32_t forward = tool.convertRotationDirection(0);
    EXPECT_EQ(f[stepV32(4, 93)], forward == 0 ? 1 : 0);
    EXPECT_EQ(f[stepV32(4, 16)], 0);
    // Vibration on NOK: a tenth of the tool's maximum speed, 15 repetitions.
    EXPECT_EQ(be(f, stepV32(5, 100), 2), static_cast<uint32_t>(tool.getVELUSpeed(0.1 * tool.getToolMaximumSpeed())));
    EXPECT_EQ(be(f, stepV32(5, 29), 2), 15u);

    // A post-step delay of 0.5 s on the tightening breaks the link.
    first->setRPostStepDelay(0.5);
    const std::vector<uint8_t> g = built();
    EXPECT_EQ(g[stepV32(0, 16)], 2);
    EXPECT_EQ(be(g, stepV32(1, 96), 2), 0u);
}

TEST_F(PSetV32, MonitoringsConvertTheirValues)
{
    TighteningStep* t = tightening();
    StopCondition* condition = t->getItsTighteningStrategy()->getItsStopCondition();
    auto* slip = new MonitoringSlipOff();
    slip->setRTorqueDrop(-12.9);
    auto* ratio = new MonitoringTorqueRatio();
    ratio->setRTorqueRatioLimit(1.239);
    auto* current = new MonitoringCurrent();
    current->setTEnumCurrentMode(1);
    current->setRMinCurrent(3.0);
    current->setRCurrentTolerance(2.0);
    auto* yield = new MonitoringYieldPoint();
    yield->setRAbortMaxTorqueRate(5.0);
    condition->addItsAdditionalMonitoringCondition(slip);
    condition->addItsAdditionalMonitoringCondition(ratio);
    condition->addItsAdditionalMonitoringCondition(current);
    condition->addItsAdditionalMonitoringCondition(yield);
    const std::vector<uint8_t> f = built();
    EXPECT_EQ(be(f, stepV32(0, 192), 2), 0xFFF4u); // -12.9 truncated to -12
    EXPECT_EQ(be(f, stepV32(0, 278), 2), 123u);
    EXPECT_EQ(be(f, stepV32(0, 180), 2), 0u); // mode 1 leaves the minimum current
    EXPECT_EQ(be(f, stepV32(0, 186), 2), static_cast<uint32_t>(tool.getVELUTorqueAsUInt(2.0)));
    EXPECT_EQ(be(f, stepV32(0, 215), 2),
              static_cast<uint32_t>(tool.getVELUTorqueAsUInt(5.0)) / static_cast<uint32_t>(tool.getVELUAngle(1.0)));
    for (uint32_t presence : {148u, 149u, 150u, 151u, 154u, 162u})
        EXPECT_EQ(f[stepV32(0, presence)], 1) << presence;
    for (uint32_t absent : {152u, 153u, 156u, 157u, 158u, 159u, 163u})
        EXPECT_EQ(f[stepV32(0, absent)], 0) << absent;
}

TEST_F(PSetV32, RemoveFastenerLimitIsClampedToTheToolAndToTheConverterWhole)
{
    tightening();
    const struct {
        double requested;
        uint32_t written;
        bool logged;
    } cases[] = {
        {1.0, static_cast<uint32_t>(tool.getVELUTorqueAsUInt(1.0)), false},
        // Above 1.06 times the tool's maximum: the raw bound (far above 2047, and negative as a signed 16-bit
        // value, which must not let it through).
        {1000.0, 2047, true},
    };
    ASSERT_GT(tool.getVELUTorqueAsUInt(tool.getToolMaximumTorque() * 1.06) & 0xFFFF, 0x8000u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(c.requested);
        LogLevelScope level(Loggable::ERROR);
        LogCapture log;
        const std::vector<uint8_t> f = built();
        EXPECT_EQ(be(f, 85, 2), c.written);
        EXPECT_EQ(log.contains("> MAX_BT_TOOL_ADC_VALUE(2047) --> Setting it to MAX_BT_TOOL_ADC_VALUE..."), c.logged);
    }
}

TEST_F(PSetV32, RefusalsLogTheirTextAndAppendNothing)
{
    const struct {
        const char* name;
        int32_t status;
        const char* text;
    } cases[] = {
        {"no step", 1, "No action found"},
        {"eleven steps", 1, "Step Number:11 >= BTFRAME_PSET_V32_NB_MAX_STEP:10"},
        {"external tool", 12, "External Tool Step not handled in current API"},
        {"self tap", 1, "SelfTapStep is not yet implemented"},
        {"torque rate", 1, "Torque rate monitoring is not yet implemented"},
        {"current mode 2", 1, "Unexpected current mode=2"},
        {"prevailing window", 1, "Bad prevailing start / end configuration"},
        {"single-stage speed", 1, "try to set EnumSpeedControl with unknow value3"},
        {"stage speed", 1, "Stage speed does not fit its field: stage=0 speed=75000"},
        {"accessory number", 1, "Removable accessory number does not fit its field: 70000"},
        {"tube nut", 1, "No Reindex tubenut param in Pset Config."},
        {"not a battery tool", 1, "Tool parameters are not for BT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        V32Program t;
        const std::string name = c.name;
        if (name != "no step")
            t.tightening();
        if (name == "eleven steps")
            for (int i = 0; i < 10; ++i)
                t.jog();
        if (name == "external tool")
            t.add(new ExternalToolStep(0));
        if (name == "self tap")
            t.add(new SelfTapStep(0));
        const bool any = t.program.getNbSpindleAction() != 0;
        StopCondition* first = any ? t.program.getItsSpindleAction().getAt(0)->getStrategy()->getItsStopCondition()
                                   : nullptr;
        if (name == "torque rate")
            first->addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
        if (name == "current mode 2") {
            auto* current = new MonitoringCurrent();
            current->setTEnumCurrentMode(2);
            first->addItsAdditionalMonitoringCondition(current);
        }
        if (name == "prevailing window")
            static_cast<ControlPrevailing*>(t.prevailing()->getStrategy()->getItsStopCondition())->setTEnumEnd(2);
        TighteningMotorCtrl* motor
            = any ? static_cast<TighteningStep*>(t.program.getItsSpindleAction().getAt(0))->getItsTighteningMotorCtrl()
                  : nullptr;
        if (name == "single-stage speed")
            motor->setTEnumSpeedControl(3);
        if (name == "stage speed")
            motor->setRRundownSpeed(50000.0); // raw 75000 on the gear of 1.5
        if (name == "accessory number")
            t.program.setIRemovableAccessoryId(70000);
        if (name == "tube nut")
            t.tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
        if (name == "not a battery tool")
            t.tool.getItsToolCharacteristics().setTToolFamily(0);

        RhpBinary out;
        const uint8_t before[3] = {1, 2, 3};
        out.append(before, 3);
        LogLevelScope level(Loggable::WARNING);
        LogCapture log;
        EXPECT_EQ(t.build(out), c.status);
        EXPECT_TRUE(log.contains(c.text)) << log.text();
        EXPECT_EQ(bytesOf(out), std::vector<uint8_t>(before, before + 3));
    }
}

TEST_F(PSetV32, WarningsBuildTheRecordAnyway)
{
    tightening()->getItsTighteningStrategy()->getItsStopCondition()->addItsAdditionalMonitoringCondition(
        new MonitoringAngle());
    spindle.getItsOverallAngleControl().setOverallAngleMode(3);
    LogLevelScope level(Loggable::WARNING);
    LogCapture log;
    const std::vector<uint8_t> f = built();
    EXPECT_TRUE(log.contains("Unexpected tMonitoringCondition=1"));
    EXPECT_TRUE(log.contains("OverallAngleControl incorrect value, set to default DISABLED"));
    EXPECT_EQ(f[stepV32(0, 161)], 0);
}

TEST_F(PSetV32, NoBuilderWritesBeyondItsStepRecord)
{
    // A step record cut short inside a larger buffer: every builder stops at its end.
    TighteningStep* t = tightening(3);
    t->getItsTighteningStrategy()->getItsStopCondition()->addItsAdditionalMonitoringCondition(new MonitoringRehit());
    for (uint32_t length : {0u, 20u, 100u, 200u, 260u}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> buffer(400, 0xA5);
        BTFieldCodec view(buffer.data(), static_cast<uint32_t>(buffer.size()));
        BTRecordFields cut(view.view(50, length));
        BTProgramPass pass(tool, false);
        BTFramePSetStepV32 steps;
        LogLevelScope level(Loggable::SHUTDOWN);
        EXPECT_FALSE(steps.buildTighteningStep(pass, cut, *t));
        for (uint32_t b = 50 + length; b < buffer.size(); ++b)
            ASSERT_EQ(buffer[b], 0xA5) << b;
        for (uint32_t b = 0; b < 50; ++b)
            ASSERT_EQ(buffer[b], 0xA5) << b;
    }
}

TEST_F(PSetV32, MoreStepsThanTheControllerAllowsIsRefusedWithItsMaximumFirst)
{
    for (int i = 0; i < 11; ++i)
        jog();
    FakeControllerCharacteristics controller;
    controller.nbMaxStep = 5;
    ASSERT_EQ(program.getNbMaxStep(), 5u);
    RhpBinary out;
    LogLevelScope level(Loggable::ERROR);
    LogCapture log;
    EXPECT_EQ(build(out), 1);
    EXPECT_TRUE(log.contains("Step Number:11 >= Max Number:5"));
    EXPECT_FALSE(log.contains("BTFRAME_PSET_V32_NB_MAX_STEP"));
    EXPECT_EQ(out.getLength(), 0u);
}

TEST_F(PSetV32, RunReverseOrReindexBlockFollowsTheSteps)
{
    tightening();
    spindle.getItsCalibrationFactorsParameters().setTRunReverseDirection(1);
    const std::vector<uint8_t> r = built();
    const uint32_t turn = static_cast<uint32_t>(tool.getVELUAngle(360.0));
    const struct {
        uint32_t offset, width, value;
    } runReverse[] = {
        {3016, 2, static_cast<uint32_t>(tool.getVELUTime(2.0))},
        {3018, 4, static_cast<uint32_t>(tool.getVELUAngle(30.0))},
        {3024, 2, static_cast<uint32_t>(tool.getVELUSpeed(50.0 * tool.getToolMaximumSpeed() / 100.0))},
        {3026, 4, 3 * turn},
        {3030, 1, static_cast<uint32_t>(tool.convertRotationDirection(1) & 0xFF)},
        {3031, 1, 0},
    };
    for (const auto& c : runReverse)
        EXPECT_EQ(be(r, c.offset, c.width), c.value) << c.offset;

    // With a tube nut the reindex block takes the place; the run-reverse values are not used.
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    ReindexTubenutParam reindex;
    reindex.setUiIndexTorque(20);
    reindex.setRIndexSpeed(30.0);
    spindle.setItsReindexTubenutParam(&reindex);
    const std::vector<uint8_t> t = built();
    const uint32_t sameWay = tool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection() ? 1 : 0;
    const struct {
        uint32_t offset, width, value;
    } reindexed[] = {
        {3016, 2, static_cast<uint32_t>(tool.getVELUTime(60.0))},
        {3018, 4, static_cast<uint32_t>(tool.getVELUAngle(370.0))},
        {3022, 2, static_cast<uint32_t>(tool.getVELUTorqueAsUInt(20 * tool.getToolMaximumTorque() / 100.0))},
        {3024, 2, static_cast<uint32_t>(tool.getVELUSpeed(30.0))},
        {3026, 4, static_cast<uint32_t>(tool.getVELUAngle(370.0))},
        {3030, 1, tool.convertRotationDirection(static_cast<int32_t>(sameWay)) == 0 ? 1u : 0u},
        {3031, 1, 0},
    };
    for (const auto& c : reindexed)
        EXPECT_EQ(be(t, c.offset, c.width), c.value) << c.offset;
}
