// The step builders of the layouts of 295, 299 and 309 bytes (V42, V43, V47, V53, V56, V62) writing consecutive
// step records as the program record does: the link between a step and the one before it, the speed profiles of
// every speed-control mode, the socket-release, vibration and jog blocks with the release threshold, the pulse
// target word and the V62 pulse block, the torque coefficient of V56 and V62, the headers of the jog kinds and
// the external-tool step, the refusals with their texts, and builders that never write past a step record.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "conditions/MonitoringRehit.h"
#include "toolframes/BTFramePSetStepV42.h"
#include "toolframes/BTFramePSetStepV43.h"
#include "toolframes/BTFramePSetStepV47.h"
#include "toolframes/BTFramePSetStepV53.h"
#include "toolframes/BTFramePSetStepV56.h"
#include "toolframes/BTFramePSetStepV62.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Named: the test programs are built in unity batches, where anonymous namespaces of several files meet.
namespace psetstepbuild {
const uint16_t kNo = BTRecordFields::kAbsent;
const size_t kLayouts = 6;
const char* const kNames[kLayouts] = {"V42", "V43", "V47", "V53", "V56", "V62"};
// The torque coefficient of the tool: the step builders of V56 and V62 scale their torques by it.
const double kCoefficient = 0.5;

std::unique_ptr<BTPSetStepBuilder> makeSteps(size_t v)
{
    switch (v) {
    case 0:
        return std::make_unique<BTFramePSetStepV42>();
    case 1:
        return std::make_unique<BTFramePSetStepV43>();
    case 2:
        return std::make_unique<BTFramePSetStepV47>();
    case 3:
        return std::make_unique<BTFramePSetStepV53>();
    case 4:
        return std::make_unique<BTFramePSetStepV56>();
    default:
        return std::make_unique<BTFramePSetStepV62>();
    }
}
bool scalesTorque(size_t v)
{
    return v >= 4;
}

bool buildOne(const BTPSetStepBuilder& b, BTProgramPass& pass, BTRecordFields& step, SpindleAction& action)
{
    switch (action.getStepKind()) {
    case 0:
        return b.buildTighteningStep(pass, step, static_cast<TighteningStep&>(action));
    case 1:
        return b.buildSelfTapStep(pass, step, static_cast<SelfTapStep&>(action));
    case 2:
        return b.buildLooseningStep(pass, step, static_cast<LooseningStep&>(action));
    case 3:
        return b.buildJogStep(pass, step, static_cast<JogStep&>(action));
    case 4:
        return b.buildPrevailingStep(pass, step, static_cast<PrevailingStep&>(action));
    case 5:
        return b.buildLooseningOnNOKStep(pass, step, static_cast<LooseningOnNOKStep&>(action));
    case 6:
        return b.buildSocketReleaseStep(pass, step, static_cast<SocketReleaseStep&>(action));
    case 7:
        return b.buildVibrationOnNOKStep(pass, step, static_cast<VibrationOnNOKStep&>(action));
    default:
        return b.buildExternalToolStep(pass, step, static_cast<ExternalToolStep&>(action));
    }
}

// The steps of the fixture's program built one after the other into zero-filled step records of one layout, each
// becoming the previous step of the next, as the program record does.
struct StepRun {
    StepRun(size_t v, PSetFixture& fixture) : layout(v), steps(makeSteps(v)), pass(fixture.tool, scalesTorque(v))
    {
        const uint16_t size = steps->getLayout().size;
        const size_t count = fixture.program.getItsSpindleAction().getCount();
        bytes.assign(size * count, 0);
        BTFieldCodec all(bytes.data(), static_cast<uint32_t>(bytes.size()));
        pass.reset();
        for (size_t i = 0; i < count; ++i) {
            BTRecordFields step(all.view(static_cast<uint32_t>(size * i), size));
            built.push_back(buildOne(*steps, pass, step, *fixture.program.getItsSpindleAction()[i]));
            if (!built.back())
                break;
            pass.setPreviousStep(step.view());
        }
    }
    uint32_t at(size_t step, uint16_t offset, uint32_t width) const
    {
        EXPECT_NE(offset, kNo);
        return PSetFixture::be(bytes, static_cast<uint32_t>(steps->getLayout().size * step + offset), width);
    }
    bool allBuilt() const
    {
        for (bool b : built)
            if (!b)
                return false;
        return true;
    }
    const BTStepLayout& step() const { return steps->getLayout(); }
    const BTMotorCtrlLayout& motor() const { return steps->getMotorCtrl().getLayout(); }
    // Offset of a field of stage i.
    uint16_t stage(uint16_t i, uint16_t field) const { return motor().stageTable + 11 * i + field; }

    size_t layout;
    std::unique_ptr<BTPSetStepBuilder> steps;
    BTProgramPass pass;
    std::vector<uint8_t> bytes;
    std::vector<bool> built;
};

class PSetStepBuild : public testing::Test, public PSetFixture {
protected:
    PSetStepBuild() { tool.setTorqueCoefficient(kCoefficient); }
    // Quiet unless a case listens (programs without controller characteristics log their step bound).
    LogLevelScope itsQuiet{Loggable::SHUTDOWN};
    // The raw torque a step builder of the layout writes.
    uint32_t torque(size_t v, double value) const
    {
        return static_cast<uint32_t>(tool.getVELUTorqueAsUInt(value * (scalesTorque(v) ? kCoefficient : 1.0)));
    }
    uint32_t time(double seconds) const { return static_cast<uint32_t>(tool.getVELUTime(seconds)); }
    void clear() { program.deleteAllItsSpindleAction(); }
};

TEST_F(PSetStepBuild, LinkRuleSetsThePreviousStepsTransitionCode)
{
    // A tightening turning clockwise followed by a loosening; a jog step (code 0) never runs on.
    const struct {
        const char* name;
        bool afterJog;
        double delay;
        int32_t secondDirection;
        uint32_t link, transition;
    } cases[] = {{"same direction", false, 0.0, 0, 2, 3},
                 {"post-step delay", false, 0.5, 0, 0, 2},
                 {"opposite direction", false, 0.0, 1, 0, 1},
                 {"after a jog step", true, 0.0, 0, 0, 1},
                 {"jog step with a post-step delay", true, 0.5, 0, 0, 2}};
    for (const auto& c : cases) {
        clear();
        SpindleAction* first = nullptr;
        if (c.afterJog) {
            JogStep* j = jog();
            j->getItsJogMotorCtrl()->setTEnumRotationDirection(0);
            first = j;
        } else {
            TighteningStep* t = tightening();
            t->getItsTighteningMotorCtrl()->setTEnumRotationDirection(0);
            first = t;
        }
        first->setRPostStepDelay(c.delay);
        loosening()->getMotorCtrl()->setTEnumRotationDirection(c.secondDirection);
        for (size_t v = 0; v < kLayouts; ++v) {
            SCOPED_TRACE(std::string(c.name) + " " + kNames[v]);
            const StepRun run(v, *this);
            ASSERT_TRUE(run.allBuilt());
            EXPECT_EQ(run.at(0, run.step().postStepDelay, 2), time(c.delay));
            EXPECT_EQ(run.at(0, run.motor().transitionCode, 1), c.transition);
            EXPECT_EQ(run.at(1, run.stage(0, 3), 2), c.link);
            // The first step has no step to link to; the last keeps 0 until a next one comes.
            EXPECT_EQ(run.at(0, run.stage(0, 3), 2), 0u);
            EXPECT_EQ(run.at(1, run.motor().transitionCode, 1), 0u);
        }
    }
}

TEST_F(PSetStepBuild, SpeedProfilesOfEveryModeWithTheirTorques)
{
    const double target = 12.0;
    const double rundown = 1000.0 / 1.5; // raw 1000 on the tool's gear of 1.5
    const struct {
        int32_t mode;
        uint32_t code;
        std::vector<uint32_t> speeds; // raw; 0 beyond the mode's stages
        std::vector<double> torques; // engineering, before the coefficient
    } cases[] = {
        {0, 3, {1000, 800, 500, 200, 100}, {0.1 * target, 0.3 * target, 0.7 * target, 0.9 * target, target}},
        {1, 1, {1000, 150, 0, 0, 0}, {4.0, 0.0, 0.0, 0.0, 0.0}},
        {2, 2, {1000, 150, 75, 0, 0}, {4.0, 0.8 * target, 0.0, 0.0, 0.0}},
        {3, 0, {1000, 0, 0, 0, 0}, {4.0, 0.0, 0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        clear();
        TighteningStep* t = tightening(0, target);
        TighteningMotorCtrl* motor = t->getItsTighteningMotorCtrl();
        motor->setRTargetTorque(1.0); // replaced by the stop condition's target
        motor->setTEnumSpeedControl(c.mode);
        motor->setRRundownSpeed(rundown);
        motor->setRDownshiftSpeed(100.0);
        motor->setRFinalSpeed(50.0);
        motor->setRDownshiftTorque(4.0);
        motor->setRTransitionTime(0.3);
        motor->setBHoldDownshiftTorque(true);
        for (size_t v = 0; v < kLayouts; ++v) {
            SCOPED_TRACE(std::to_string(c.mode) + " " + kNames[v]);
            if (c.mode == 3 && v == 0) {
                // Speed-control mode 3 came with V43.
                LogLevelScope level(Loggable::ERROR);
                LogCapture log;
                const StepRun run(v, *this);
                EXPECT_FALSE(run.built[0]);
                EXPECT_TRUE(log.contains("try to set EnumSpeedControl with unknow value3")) << log.text();
                continue;
            }
            const StepRun run(v, *this);
            ASSERT_TRUE(run.allBuilt());
            EXPECT_DOUBLE_EQ(motor->getRTargetTorque(), target);
            EXPECT_EQ(run.at(0, run.motor().speedControlCode, 1), c.code);
            EXPECT_EQ(run.at(0, run.motor().holdDownshift, 1), 1u);
            for (uint16_t i = 0; i < 5; ++i) {
                SCOPED_TRACE(i);
                const bool used = c.speeds[i] != 0;
                EXPECT_EQ(run.at(0, run.stage(i, 0), 1),
                          used ? static_cast<uint32_t>(tool.convertRotationDirection(0)) : 0u);
                EXPECT_EQ(run.at(0, run.stage(i, 1), 2), used ? 2u : 0u);
                EXPECT_EQ(run.at(0, run.stage(i, 3), 2), used && i > 0 ? 2u : 0u);
                EXPECT_EQ(run.at(0, run.stage(i, 5), 2), i == 0 ? time(0.3) : 0u);
                EXPECT_EQ(run.at(0, run.stage(i, 7), 2), c.speeds[i]);
                EXPECT_EQ(run.at(0, run.stage(i, 9), 2), used ? torque(v, c.torques[i]) : 0u);
            }
        }
    }
}

TEST_F(PSetStepBuild, SocketReleaseVibrationAndJogBlocksWithTheReleaseThreshold)
{
    TighteningStep* t = tightening();
    t->getItsTighteningMotorCtrl()->setTEnumRotationDirection(0);
    JogMotorCtrl* release = socketRelease()->getItsJogMotorCtrl();
    release->setTEnumRotationDirection(0); // not used: the release turns back the step before it
    release->setRSpeed(80.0);
    release->setRStopTorque(4.0);
    release->setRReleaseThreshold(3.0);
    release->setRRotationAngle(30.0);
    release->setUiRepetitions(9);
    release->setTEnumExternalStop(1);
    release->setTEnumExternalStopResult(1);
    JogMotorCtrl* vibration = vibrationOnNok()->getItsVibrationOnNOKMotorCtrl();
    vibration->setTEnumExternalStop(1); // neither byte is taken from the model
    vibration->setTEnumExternalStopResult(1);
    JogMotorCtrl* j = jog()->getItsJogMotorCtrl();
    j->setRStopTorque(6.0);
    j->setRReleaseThreshold(5.0); // a jog step writes torque(0) there
    j->setRPostJogDelay(0.2);
    j->setRRepetitionDelay(0.1);
    const uint32_t forward = static_cast<uint32_t>(tool.convertRotationDirection(0));
    for (size_t v = 0; v < kLayouts; ++v) {
        SCOPED_TRACE(kNames[v]);
        const StepRun run(v, *this);
        ASSERT_TRUE(run.allBuilt());
        const BTMotorCtrlLayout& m = run.motor();
        const bool hasRelease = m.releaseThreshold != kNo;
        EXPECT_EQ(hasRelease, v >= 2);
        // Socket release (step 1): against the tightening, no link, its jog values, 0 repetitions.
        EXPECT_EQ(run.at(1, run.step().code, 1), 14u);
        EXPECT_EQ(run.at(1, run.step().maximumTime, 2), 0xFFFFu);
        EXPECT_EQ(run.at(1, run.step().angleReset, 1), 1u);
        EXPECT_EQ(run.at(1, run.stage(0, 0), 1), forward == 0 ? 1u : 0u);
        EXPECT_EQ(run.at(1, run.stage(0, 3), 2), 0u);
        EXPECT_EQ(run.at(1, run.stage(0, 7), 2), static_cast<uint32_t>(tool.getVELUSpeed(80.0)));
        EXPECT_EQ(run.at(0, m.transitionCode, 1), 1u);
        EXPECT_EQ(run.at(1, m.repetitions, 2), 0u);
        EXPECT_EQ(run.at(1, m.rotationAngle, 4), static_cast<uint32_t>(tool.getVELUAngle(30.0)));
        EXPECT_EQ(run.at(1, m.stopTorque, 2), torque(v, 4.0));
        if (hasRelease) {
            EXPECT_EQ(run.at(1, m.releaseThreshold, 2), torque(v, 3.0));
        }
        EXPECT_EQ(run.at(1, m.externalStop, 1), 1u);
        EXPECT_EQ(run.at(1, m.externalStopResult, 1), 1u);
        // Vibration on NOK (step 2): fixed motion, the socket release's record untouched.
        EXPECT_EQ(run.at(2, run.step().code, 1), 15u);
        EXPECT_EQ(run.at(2, run.stage(0, 0), 1), static_cast<uint32_t>(tool.convertRotationDirection(3)));
        EXPECT_EQ(run.at(2, run.stage(0, 5), 2), time(0.4));
        EXPECT_EQ(run.at(2, run.stage(0, 7), 2),
                  static_cast<uint32_t>(tool.getVELUSpeed(0.1 * tool.getToolMaximumSpeed())));
        EXPECT_EQ(run.at(2, m.repetitions, 2), 15u);
        EXPECT_EQ(run.at(2, m.repetitionDelay, 2), time(0.02));
        EXPECT_EQ(run.at(2, m.rotationAngle, 4), static_cast<uint32_t>(tool.getVELUAngle(2.0)));
        EXPECT_EQ(run.at(2, m.stopTorque, 2), torque(v, 2.0));
        EXPECT_EQ(run.at(2, m.externalStop, 1), 0u);
        EXPECT_EQ(run.at(2, m.externalStopResult, 1), 0u);
        EXPECT_EQ(run.at(1, m.transitionCode, 1), 0u);
        // Jog step (step 3): its own values; the release threshold holds torque(0).
        EXPECT_EQ(run.at(3, run.step().code, 1), 0u);
        EXPECT_EQ(run.at(3, m.postJogDelay, 2), time(0.2));
        EXPECT_EQ(run.at(3, m.repetitions, 2), 4u);
        EXPECT_EQ(run.at(3, m.repetitionDelay, 2), time(0.1));
        EXPECT_EQ(run.at(3, m.rotationAngle, 4), static_cast<uint32_t>(tool.getVELUAngle(45.0)));
        EXPECT_EQ(run.at(3, m.stopTorque, 2), torque(v, 6.0));
        if (hasRelease) {
            EXPECT_EQ(run.at(3, m.releaseThreshold, 2), torque(v, 0.0));
        }
        EXPECT_EQ(run.at(3, run.stage(0, 7), 2), static_cast<uint32_t>(tool.getVELUSpeed(50.0)));
    }
}

TEST_F(PSetStepBuild, PulseTargetWordAndTheV62PulseBlock)
{
    TighteningStep* t = tightening();
    LooseningStep* l = loosening();
    for (SpindleAction* a : {static_cast<SpindleAction*>(t), static_cast<SpindleAction*>(l)}) {
        a->setRPulseAmplitude(99.9);
        a->setUiPulseAmplitudeRampDuration(20);
    }
    t->setRErgoStopTime(0.5);
    l->setRErgoStopTime(0.5); // only tightening steps carry one
    tool.getItsToolCharacteristics().getItsMotorParameters().setPulseFullSpeedLowVoltage(3000);
    // Pulse control mode 1 gives type 2: a x (c x c / 100); the second target is that of a / 2 rounded up.
    const struct {
        bool supported;
        int32_t mode;
        uint32_t word, type, first, second, ramp;
    } cases[] = {{true, 0, 2970, 1, 2970, 50 * 3000 / 100, 20},
                 {true, 1, 2970, 2, 8910000, 4500000, 20},
                 {false, 1, 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        tool.getItsToolCharacteristics().setIsPulseSupported(c.supported);
        t->setTPulseControlMode(c.mode);
        l->setTPulseControlMode(c.mode);
        for (size_t v = 0; v < kLayouts; ++v) {
            SCOPED_TRACE(std::to_string(c.supported) + " " + std::to_string(c.mode) + " " + kNames[v]);
            const StepRun run(v, *this);
            ASSERT_TRUE(run.allBuilt());
            const BTStepLayout& s = run.step();
            EXPECT_EQ(run.at(0, s.ergoStopTime, 2), time(0.5));
            EXPECT_EQ(run.at(1, s.ergoStopTime, 2), 0u);
            if (s.pulseBlock == kNo) {
                EXPECT_EQ(run.at(0, s.pulseTarget, 2), c.word);
                // V42 loosening steps carry no pulse target.
                EXPECT_EQ(run.at(1, s.pulseTarget, 2), v == 0 ? 0u : c.word);
                continue;
            }
            for (size_t step = 0; step < 2; ++step) {
                SCOPED_TRACE(step);
                EXPECT_EQ(run.at(step, s.pulseBlock, 2), c.type);
                EXPECT_EQ(run.at(step, s.pulseBlock + 2, 4), c.first);
                EXPECT_EQ(run.at(step, s.pulseBlock + 6, 4), step == 0 ? c.second : 0u);
                EXPECT_EQ(run.at(step, s.pulseBlock + 10, 2), c.ramp);
            }
        }
    }
    EXPECT_EQ(BTPSetStepBuilder::getPulseTarget(99, 2, tool), 8910000u);
    EXPECT_EQ(BTPSetStepBuilder::getPulseTarget(99, 1, tool), 2970u);
    EXPECT_EQ(BTFramePSetStepV42::convertPulseAmplitude(99, tool), 2970u);
}

TEST_F(PSetStepBuild, HeadersOfTheStepKindsAndTheExternalToolStep)
{
    ExternalToolStep* external = add(new ExternalToolStep(0));
    external->setRMaximumTime(3.0);
    PrevailingStep* prevailing = this->prevailing(0);
    prevailing->setItsPrevailingStrategy(nullptr);
    prevailing->setRMaximumTime(2.0);
    JogStep* j = jog();
    j->setRMaximumTime(5.0);
    j->setBContinueOnNok(true);
    j->setBIgnoreNokForFinalReporting(true);
    j->setBStoreResults(true);
    j->setRPostStepDelay(0.25);
    looseningOnNok()->getItsMotorCtrl()->setRSpeed(70.0);
    for (size_t v = 0; v < kLayouts; ++v) {
        SCOPED_TRACE(kNames[v]);
        const StepRun run(v, *this);
        ASSERT_TRUE(run.allBuilt());
        const BTStepLayout& s = run.step();
        // External tool: its code and no other byte but the transition code the next step links with.
        EXPECT_EQ(run.at(0, s.code, 1), 103u);
        EXPECT_EQ(run.at(0, run.motor().transitionCode, 1), 1u);
        for (uint16_t b = 1; b < s.size; ++b) {
            if (b != run.motor().transitionCode) {
                ASSERT_EQ(run.at(0, b, 1), 0u) << b;
            }
        }
        // A prevailing step without a strategy: header, angle reset and latch, motor block; code 0.
        EXPECT_EQ(run.at(1, s.code, 1), 0u);
        EXPECT_EQ(run.at(1, s.maximumTime, 2), time(2.0));
        EXPECT_EQ(run.at(1, s.angleReset, 1), 1u);
        EXPECT_EQ(run.at(1, s.latchThreshold, 1), 1u);
        EXPECT_EQ(run.at(1, run.stage(0, 7), 2), static_cast<uint32_t>(tool.getVELUSpeed(200.0)));
        // Jog kinds: their code, no threshold, 0xFFFF whatever the maximum time, the flags, resets 0, 0, 1.
        for (size_t step = 2; step < 4; ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(run.at(step, s.code, 1), step == 2 ? 0u : 13u);
            EXPECT_EQ(run.at(step, s.threshold, 2), 0u);
            EXPECT_EQ(run.at(step, s.maximumTime, 2), 0xFFFFu);
            EXPECT_EQ(run.at(step, s.offsetReset, 1), 0u);
            EXPECT_EQ(run.at(step, s.torqueReset, 1), 0u);
            EXPECT_EQ(run.at(step, s.angleReset, 1), 1u);
        }
        EXPECT_EQ(run.at(2, s.continueOnNok, 1), 1u);
        EXPECT_EQ(run.at(2, s.ignoreNokForFinalReporting, 1), 1u);
        EXPECT_EQ(run.at(2, s.storeResults, 1), 1u);
        EXPECT_EQ(run.at(2, s.postStepDelay, 2), time(0.25));
        EXPECT_EQ(run.at(3, run.stage(0, 7), 2), static_cast<uint32_t>(tool.getVELUSpeed(70.0)));
        EXPECT_EQ(run.at(2, run.motor().transitionCode, 1), 2u);
    }
}

TEST_F(PSetStepBuild, RefusalsLogTheirTexts)
{
    const struct {
        const char* name;
        const char* text; // "" : refused without a message
        void (*make)(PSetFixture&);
    } cases[] = {
        {"self tap", "SelfTapStep is not yet implemented", [](PSetFixture& f) { f.add(new SelfTapStep(0)); }},
        {"prevailing control torque", "Unknown tEnumStrategy=9", [](PSetFixture& f) { f.prevailing(2); }},
        {"socket release after an external tool only", "tEnumRotationDirection unknow value=-1",
         [](PSetFixture& f) {
             f.add(new ExternalToolStep(0));
             f.socketRelease();
         }},
        {"jog step with a rehit monitoring", "",
         [](PSetFixture& f) { f.jog()->setItsMonitoringRehit(new MonitoringRehit()); }},
        {"stage speed", "Stage speed does not fit its field: stage=0 speed=",
         [](PSetFixture& f) { f.tightening()->getItsTighteningMotorCtrl()->setRRundownSpeed(50000.0); }},
    };
    for (const auto& c : cases) {
        clear();
        c.make(*this);
        for (size_t v = 0; v < kLayouts; ++v) {
            SCOPED_TRACE(std::string(c.name) + " " + kNames[v]);
            LogLevelScope level(Loggable::ERROR);
            LogCapture log;
            const StepRun run(v, *this);
            EXPECT_FALSE(run.built.back());
            if (*c.text != '\0') {
                EXPECT_TRUE(log.contains(c.text)) << log.text();
            } else {
                EXPECT_TRUE(log.text().empty()) << log.text();
            }
        }
    }
}

TEST_F(PSetStepBuild, NoBuilderWritesBeyondItsStepRecord)
{
    // Every kind, the tightening with its most demanding profile and a rehit monitoring, into step records cut
    // short inside a larger buffer.
    TighteningStep* t = tightening(3);
    t->getItsTighteningMotorCtrl()->setTEnumSpeedControl(0);
    t->getItsTighteningStrategy()->getItsStopCondition()->addItsAdditionalMonitoringCondition(new MonitoringRehit());
    loosening();
    jog();
    prevailing(0);
    looseningOnNok();
    socketRelease();
    vibrationOnNok();
    add(new ExternalToolStep(0));
    for (size_t v = 0; v < kLayouts; ++v) {
        const std::unique_ptr<BTPSetStepBuilder> steps = makeSteps(v);
        const uint32_t size = steps->getLayout().size;
        for (uint32_t length : {0u, 1u, 20u, 100u, 160u, 200u, size - 1}) {
            for (SpindleAction* action : program.getItsSpindleAction()) {
                SCOPED_TRACE(std::string(kNames[v]) + " length " + std::to_string(length) + " kind "
                             + std::to_string(action->getStepKind()));
                std::vector<uint8_t> buffer(size + 100, 0xA5);
                BTFieldCodec view(buffer.data(), static_cast<uint32_t>(buffer.size()));
                BTRecordFields cut(view.view(50, length));
                BTProgramPass pass(tool, scalesTorque(v));
                LogLevelScope level(Loggable::SHUTDOWN);
                const bool built = buildOne(*steps, pass, cut, *action);
                if (length < 20 && (length == 0 || action->getStepKind() != 8)) {
                    EXPECT_FALSE(built);
                }
                for (uint32_t b = 0; b < 50; ++b)
                    ASSERT_EQ(buffer[b], 0xA5) << b;
                for (uint32_t b = 50 + length; b < buffer.size(); ++b)
                    ASSERT_EQ(buffer[b], 0xA5) << b;
            }
        }
    }
}

} // namespace psetstepbuild
