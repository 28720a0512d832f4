// The strategy and control builders of the step layouts V42 to V62 on zeroed step records of their sizes: the
// loosening angle limit per version (truncated, then rounded half up), the control blocks moving between the
// layouts byte for byte and never written over by a monitoring, the ResetNbPulses byte of the layouts that count
// pulses, the prevailing NOK result and the prevailing form of an unowned control, the torque coefficient on
// torques only, and the refusals with their texts.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "conditions/ControlTorqueRate.h"
#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "pset/PrevailingForwardStrategy.h"
#include "toolframes/BTFramePSetStrategyV40.h"
#include "toolframes/BTFramePSetStrategyV42.h"
#include "toolframes/BTFramePSetStrategyV43.h"
#include "toolframes/BTFramePSetStrategyV47.h"
#include "toolframes/BTFramePSetStrategyV53.h"
#include "toolframes/BTFramePSetStrategyV56.h"
#include "toolframes/BTFramePSetStrategyV62.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Named: the test program is built in unity batches, where another file's helpers may share these names.
namespace psetcontrolversions {
namespace {
struct Version {
    int number;
    uint32_t stepSize;
    const BTPSetStrategyBuilder& builder;
    const BTControlLayout& layout() const { return builder.getControl().getLayout(); }
};

const std::vector<Version>& versions()
{
    static const BTFramePSetStrategyV40 v40;
    static const BTFramePSetStrategyV42 v42;
    static const BTFramePSetStrategyV43 v43;
    static const BTFramePSetStrategyV47 v47;
    static const BTFramePSetStrategyV53 v53;
    static const BTFramePSetStrategyV56 v56;
    static const BTFramePSetStrategyV62 v62;
    static const std::vector<Version> all = {{40, 294, v40}, {42, 295, v42}, {43, 295, v43}, {47, 295, v47},
                                             {53, 299, v53}, {56, 299, v56}, {62, 309, v62}};
    return all;
}

const Version& version(int number)
{
    for (const Version& v : versions())
        if (v.number == number)
            return v;
    throw std::runtime_error("no version " + std::to_string(number));
}

// The forms of the control blocks, each from a step of the fixture with every field of its block set to a value
// whose raw form differs from the others'.
enum Form { kTorqueTight, kTorqueLoose, kAngleTight, kAngleLoose, kOr, kAnd, kForward, kBackward };
const char* const kFormNames[] = {"torque tightening", "torque loosening", "angle tightening",   "angle loosening",
                                  "torque or angle",   "torque and angle", "prevailing forward", "prevailing backward"};

class Steps : public PSetFixture {
public:
    Steps()
    {
        LogLevelScope quiet(Loggable::SHUTDOWN); // without controller characteristics the step bound logs
        for (int32_t kind : {0, 1, 2, 3}) {
            TighteningStep* t = tightening(kind);
            fill(*t->getItsTighteningStrategy()->getItsStopCondition());
        }
        for (int32_t kind : {0, 1}) {
            LooseningStep* l = loosening(kind);
            fill(*l->getItsLooseningStrategy()->getItsStopCondition());
        }
        for (int32_t kind : {0, 1}) {
            PrevailingStep* p = prevailing(kind);
            auto& c = static_cast<ControlPrevailing&>(*p->getItsPrevailingStrategy()->getItsStopCondition());
            c.setRPrevailingTorqueConstantValue(0.5);
            c.setTEnumPrevailingTorqueOffset(1);
            c.setTEnumResult(3);
            c.setTPrevailingTorqueOffsetValue(2);
            c.setTPrevailingOffsetLevelType(1);
            c.setTEnumEnd(1);
            c.setRAbortTorqueMax(4.0);
            c.setRAbortTorqueMin(0.25);
            c.setRBackAngle1(30.0);
            c.setRBackAngle2(60.0);
            c.setRAbortAngle(120.0);
        }
    }

    const Strategy& strategy(Form form) const
    {
        static const int kIndex[] = {0, 4, 1, 5, 2, 3, 6, 7};
        return *program.getItsSpindleAction().getAt(kIndex[form])->getStrategy();
    }

    // The form built by a version's strategy builder into a zeroed step record of its size.
    std::vector<uint8_t> build(const Version& v, Form form, bool scaled = false, bool* ok = nullptr)
    {
        std::vector<uint8_t> record(v.stepSize, 0);
        BTFieldCodec view(record.data(), v.stepSize);
        BTRecordFields step(view);
        BTProgramPass pass(tool, scaled);
        const Strategy& s = strategy(form);
        const BTPSetStrategyBuilder& b = v.builder;
        bool built = false;
        switch (form) {
        case kTorqueLoose:
        case kAngleLoose:
            built = b.buildLooseningStrategy(pass, step, s);
            break;
        case kForward:
            built = b.buildPrevailingForwardStrategy(pass, step, s);
            break;
        case kBackward:
            built = b.buildPrevailingBackwardStrategy(pass, step, s);
            break;
        default:
            built = b.buildTighteningStrategy(pass, step, s);
            break;
        }
        if (ok != nullptr) {
            *ok = built;
        } else {
            EXPECT_TRUE(built);
        }
        return record;
    }

private:
    static void fill(StopCondition& c)
    {
        c.setRAbortTorque(14.0);
        c.setRAbortAngle(200.0);
        if (auto* t = dynamic_cast<ControlTorque*>(&c)) {
            t->setRTargetTorque(10.0);
            t->setRBreakAwayTorque(25.0);
            t->setBHoldTorqueEnabled(true);
            t->setRHoldTorqueValue(8.0);
            t->setRHoldTime(0.5);
            t->setBSynchronisation(true);
        }
        if (auto* a = dynamic_cast<ControlAngle*>(&c)) {
            a->setRTargetAngle(90.0);
            a->setRTorsionValue(0.05);
        }
        const auto both = [](auto& x) {
            x.setRTargetTorque(10.0);
            x.setRTargetAngle(90.0);
            x.setBHoldTorqueEnabled(true);
            x.setRHoldTorqueValue(8.0);
            x.setRHoldTime(0.5);
            x.setBSynchronisation(true);
            x.setRTorsionValue(0.05);
        };
        if (auto* x = dynamic_cast<ControlTorqueANDAngle*>(&c))
            both(*x);
        if (auto* x = dynamic_cast<ControlTorqueORAngle*>(&c))
            both(*x);
    }
};

class PSetControlVersions : public testing::Test, public Steps {};
} // namespace

TEST_F(PSetControlVersions, LooseningAngleLimitIsTruncatedToV46AndRoundedHalfUpFromV47)
{
    // Raw maximum monitoring angles and the limits 1.2 times them: truncated (V40 to V46), rounded (V47 on).
    const struct {
        int32_t rawMax;
        uint32_t truncated, rounded;
    } cases[] = {{1004, 1204, 1205}, {1001, 1201, 1201}, {1000, 1200, 1200}, {999, 1198, 1199}};
    StopCondition& condition = *strategy(kTorqueLoose).getItsStopCondition();
    for (const auto& c : cases) {
        // The degrees whose raw form is the case's maximum angle.
        const double degrees = c.rawMax / tool.getVELUAngleAsReal(1.0);
        ASSERT_EQ(tool.getVELUAngle(degrees), c.rawMax);
        condition.getItsMonitoringAngle()->setRMaxAngle(degrees);
        for (const Version& v : versions()) {
            SCOPED_TRACE(testing::Message() << "V" << v.number << " raw maximum " << c.rawMax);
            const std::vector<uint8_t> f = build(v, kTorqueLoose);
            EXPECT_EQ(f[v.layout().code], 11);
            EXPECT_EQ(be(f, v.layout().torque.abortAngle, 4), v.number >= 47 ? c.rounded : c.truncated);
            EXPECT_EQ(be(f, v.layout().monitoringMaxAngle, 4), static_cast<uint32_t>(c.rawMax));
            EXPECT_EQ(f[v.layout().torqueMonitoringMode], 1);
        }
    }
}

TEST_F(PSetControlVersions, ControlBlocksMoveBetweenTheLayoutsByteForByte)
{
    // The control area of one layout equals that of another moved by the rule between them, for the forms the
    // rule covers; V43 places the prevailing fields one byte before V53 (with the offset level type between).
    const struct {
        int from, to, by;
        bool prevailing, others;
    } rules[] = {
        {40, 42, 1, true, true}, {42, 43, 0, false, true}, {53, 43, -1, true, false}, {43, 47, 0, true, false},
        {47, 53, 1, true, true}, {53, 56, 0, true, true},  {56, 62, 10, true, true},
    };
    const uint32_t kArea = 34; // from the first field of every control block to past the last
    for (const auto& r : rules) {
        const Version& from = version(r.from);
        const Version& to = version(r.to);
        for (int form = kTorqueTight; form <= kBackward; ++form) {
            const bool prevailing = form == kForward || form == kBackward;
            if ((prevailing && !r.prevailing) || (!prevailing && !r.others))
                continue;
            SCOPED_TRACE(testing::Message() << "V" << r.from << " -> V" << r.to << " " << kFormNames[form]);
            const std::vector<uint8_t> a = build(from, static_cast<Form>(form));
            const std::vector<uint8_t> b = build(to, static_cast<Form>(form));
            const uint32_t start = from.layout().torque.target;
            ASSERT_EQ(to.layout().torque.target, start + r.by);
            const std::vector<uint8_t> areaA(a.begin() + start, a.begin() + start + kArea);
            const std::vector<uint8_t> areaB(b.begin() + start + r.by, b.begin() + start + r.by + kArea);
            EXPECT_EQ(areaA, areaB);
            EXPECT_NE(areaA, std::vector<uint8_t>(kArea, 0));
            EXPECT_EQ(a[0], b[0]); // step code
            EXPECT_EQ(be(a, 2, 2), be(b, 2, 2)); // threshold word
            if (form == kTorqueLoose || form == kAngleLoose || prevailing) {
                EXPECT_EQ(b[to.layout().torqueMonitoringMode], prevailing ? 0 : 1);
            }
        }
    }
}

TEST_F(PSetControlVersions, NoMonitoringOfALayoutWritesIntoItsControlBlocks)
{
    // Every form built without and then with every additional monitoring condition a layout may hold: the step
    // code, the threshold word and the control area stay byte for byte.
    const uint32_t kArea = 34;
    std::vector<std::vector<std::vector<uint8_t>>> bare(versions().size());
    for (size_t v = 0; v < versions().size(); ++v)
        for (int form = kTorqueTight; form <= kBackward; ++form)
            bare[v].push_back(build(versions()[v], static_cast<Form>(form)));
    for (int form = kTorqueTight; form <= kBackward; ++form) {
        StopCondition& c = *strategy(static_cast<Form>(form)).getItsStopCondition();
        for (MonitoringCondition* m : std::initializer_list<MonitoringCondition*>{
                 new MonitoringCurrent(), new MonitoringSlipOff(), new MonitoringStickSlip(),
                 new MonitoringYieldPoint(), new Monitoring2ndPartAngle(), new Monitoring2ndSensor(),
                 new MonitoringRehit(), new MonitoringTime(), new MonitoringTorqueRatio(), new MonitoringRundownAngle(),
                 new MonitoringPulses()})
            c.addItsAdditionalMonitoringCondition(m);
    }
    LogLevelScope quiet(Loggable::SHUTDOWN); // the pulses are unexpected before V53
    for (size_t v = 0; v < versions().size(); ++v) {
        const Version& version = versions()[v];
        const uint32_t end = version.layout().torque.target + kArea;
        for (int form = kTorqueTight; form <= kBackward; ++form) {
            SCOPED_TRACE(testing::Message() << "V" << version.number << " " << kFormNames[form]);
            const std::vector<uint8_t> full = build(version, static_cast<Form>(form));
            const std::vector<uint8_t>& plain = bare[v][form];
            EXPECT_EQ(full[0], plain[0]);
            EXPECT_EQ(be(full, 2, 2), be(plain, 2, 2));
            for (uint32_t b = version.layout().torque.target; b < end; ++b)
                EXPECT_EQ(full[b], plain[b]) << b;
            EXPECT_NE(full, plain); // the monitorings were written (elsewhere)
        }
    }
}

TEST_F(PSetControlVersions, ResetNbPulsesIsWrittenOnlyByTheLayoutsThatCountPulses)
{
    // The flag changes one byte of a whole strategy where the layout has it, and none before V53 (byte 23 there is
    // the angle monitoring's latch flag); with no additional monitoring condition the walk writes that byte alone.
    StopCondition& condition = *strategy(kTorqueTight).getItsStopCondition();
    const struct {
        int version;
        uint16_t at; // 0: none
    } cases[] = {{40, 0}, {42, 0}, {43, 0}, {47, 0}, {53, 23}, {56, 23}, {62, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version);
        const Version& v = version(c.version);
        condition.setResetNbPulses(false);
        std::vector<uint8_t> expected = build(v, kTorqueTight);
        condition.setResetNbPulses(true);
        const std::vector<uint8_t> withFlag = build(v, kTorqueTight);
        if (c.at != 0) {
            EXPECT_EQ(expected.at(c.at), 0);
            expected.at(c.at) = 1;
        }
        EXPECT_EQ(withFlag, expected);

        std::vector<uint8_t> alone(v.stepSize, 0);
        expected.assign(v.stepSize, 0);
        if (c.at != 0)
            expected.at(c.at) = 1;
        BTFieldCodec view(alone.data(), v.stepSize);
        BTRecordFields step(view);
        BTProgramPass pass(tool, false);
        EXPECT_TRUE(v.builder.getControl().buildAdditionalMonitoringConditions(pass, step, condition));
        EXPECT_EQ(alone, expected);
    }
}

TEST_F(PSetControlVersions, PrevailingControlShowsADisplayedNokAs4FromV42AndIsBackwardWithoutAStrategy)
{
    auto& control = static_cast<ControlPrevailing&>(*strategy(kForward).getItsStopCondition());
    const struct {
        int32_t result;
        bool displayOnNok;
        uint8_t v40, later;
    } cases[] = {{2, true, 2, 4}, {2, false, 2, 2}, {3, true, 3, 3}, {0, true, 0, 0}};
    for (const auto& c : cases) {
        control.setTEnumResult(c.result);
        control.setBDisplayOnNok(c.displayOnNok);
        for (const Version& v : versions()) {
            SCOPED_TRACE(testing::Message() << "V" << v.number << " result " << c.result << " " << c.displayOnNok);
            const std::vector<uint8_t> f = build(v, kForward);
            EXPECT_EQ(f[v.layout().prevailing.result], v.number == 40 ? c.v40 : c.later);
            EXPECT_EQ(f[0], 2);
        }
    }
    // A prevailing control that no strategy owns (strategy kind -1) takes the backward form.
    ControlPrevailing unowned;
    unowned.setRTargetTorque(3.0);
    for (const Version& v : versions()) {
        SCOPED_TRACE(v.number);
        std::vector<uint8_t> record(v.stepSize, 0);
        BTFieldCodec view(record.data(), v.stepSize);
        BTRecordFields step(view);
        BTProgramPass pass(tool, false);
        EXPECT_TRUE(v.builder.getControl().buildControlPrevailing(pass, step, unowned));
        EXPECT_EQ(record[0], 1);
        EXPECT_EQ(be(record, v.layout().prevailing.target, 2), tool.getVELUTorqueAsUInt(3.0) & 0xFFFFu);
    }
}

TEST_F(PSetControlVersions, TorqueCoefficientScalesEveryControlTorqueAndNothingElse)
{
    // With the coefficient 2 in a pass that scales, the torque fields hold the raw torque of twice the model value
    // and every other byte of the control area is as without it.
    tool.setTorqueCoefficient(2.0);
    const auto raw = [this](double torque) { return tool.getVELUTorqueAsUInt(torque) & 0xFFFFu; };
    for (int number : {56, 62}) {
        const Version& v = version(number);
        const BTControlLayout& l = v.layout();
        const struct {
            Form form;
            std::vector<std::pair<uint16_t, double>> torques;
        } cases[] = {
            {kTorqueTight, {{l.torque.target, 10.0}, {l.torque.holdValue, 8.0}}},
            {kTorqueLoose, {{l.torque.target, 10.0}, {l.torque.abortTorque, 14.0}, {l.torque.breakAwayTorque, 25.0}}},
            {kAngleTight, {{l.angle.abortTorque, 14.0}}}, // its torque rate stays
            {kAnd,
             {{l.torqueAngle.targetTorque, 10.0}, {l.torqueAngle.abortTorque, 14.0}, {l.torqueAngle.holdValue, 8.0}}},
            {kBackward,
             {{l.prevailing.threshold, 1.0},
              {l.prevailing.constant, 0.5},
              {l.prevailing.abortTorqueMax, 4.0},
              {l.prevailing.abortTorqueMin, 0.25},
              {l.prevailing.target, 3.0}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "V" << number << " " << kFormNames[c.form]);
            std::vector<uint8_t> plain = build(v, c.form, false);
            const std::vector<uint8_t> scaled = build(v, c.form, true);
            for (const auto& t : c.torques) {
                EXPECT_EQ(be(plain, t.first, 2), raw(t.second));
                EXPECT_EQ(be(scaled, t.first, 2), raw(2 * t.second)) << t.first;
                plain[t.first] = scaled[t.first];
                plain[t.first + 1] = scaled[t.first + 1];
            }
            // The rest of the step code, threshold word and control area.
            const uint32_t start = l.torque.target;
            EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + start + 34, scaled.begin()));
        }
    }
}

TEST_F(PSetControlVersions, RefusalsLogTheirTextsWithTheVersionsSourcesAndWriteNothing)
{
    // Stop conditions no builder takes: a torque-rate control under a tightening strategy, a torque-and-angle
    // control under a loosening one, a strategy without a stop condition, a stop condition without a strategy.
    TighteningStrategy rateStrategy;
    rateStrategy.setItsStopCondition(new ControlTorqueRate());
    LooseningStrategy looseAnd;
    looseAnd.setItsStopCondition(new ControlTorqueANDAngle());
    TighteningStrategy empty;
    empty.setItsStopCondition(nullptr);
    ControlTorque unowned;
    PrevailingForwardStrategy forward;
    auto* window = new ControlPrevailing();
    window->setTEnumStart(0);
    window->setTEnumEnd(2);
    forward.setItsStopCondition(window);
    enum Call { kTightening, kLoosening, kControlTorque, kForwardStrategy };
    const struct {
        Call call;
        const void* model;
        const char* source;
        const char* text;
        bool writesNothing;
    } cases[] = {
        {kTightening, &rateStrategy, "BTFramePSetStrategyV", "Unexpected tStopCondition=4", true},
        {kLoosening, &looseAnd, "BTFramePSetStrategyV", "Unexpected tStopCondition=3", true},
        {kTightening, &empty, "BTFramePSetStrategyV", "pStopCondition is NULL", true},
        {kControlTorque, &unowned, "BTFramePSetControlV", "try to convert undefined strategy=-1", true},
        // The common fields and the step code are written before the window is refused.
        {kForwardStrategy, &forward, "BTFramePSetControlV", "Bad prevailing start / end configuration", false},
    };
    for (const Version& v : versions()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "V" << v.number << " " << c.text);
            std::vector<uint8_t> record(v.stepSize, 0);
            BTFieldCodec view(record.data(), v.stepSize);
            BTRecordFields step(view);
            BTProgramPass pass(tool, false);
            LogLevelScope level(Loggable::ERROR);
            LogCapture log;
            bool built = true;
            switch (c.call) {
            case kTightening:
                built = v.builder.buildTighteningStrategy(pass, step, *static_cast<const Strategy*>(c.model));
                break;
            case kLoosening:
                built = v.builder.buildLooseningStrategy(pass, step, *static_cast<const Strategy*>(c.model));
                break;
            case kControlTorque:
                built = v.builder.getControl().buildControlTorque(pass, step,
                                                                  *static_cast<const StopCondition*>(c.model));
                break;
            case kForwardStrategy:
                built = v.builder.buildPrevailingForwardStrategy(pass, step, *static_cast<const Strategy*>(c.model));
                break;
            }
            EXPECT_FALSE(built);
            EXPECT_TRUE(log.contains(c.text)) << log.text();
            EXPECT_TRUE(log.contains(c.source + std::to_string(v.number) + ".cpp")) << log.text();
            if (c.writesNothing) {
                EXPECT_EQ(record, std::vector<uint8_t>(v.stepSize, 0));
            } else {
                EXPECT_EQ(record[0], 2);
            }
        }
    }
}
} // namespace psetcontrolversions
