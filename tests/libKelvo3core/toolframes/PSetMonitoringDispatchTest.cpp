// The monitorings of a stop condition as the control builders of the later layouts (V42 to V62) hand them to their
// monitoring builders: a pulses count written from V53 on and skipped with a warning, leaving no trace, before;
// a torque-rate monitoring failing the walk with the conditions after it unbuilt; a torque control without
// further monitorings still carrying its angle and torque monitoring.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetMonitoringFields.h"

#include "BTSeedModel.h"

#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorque.h"
#include "conditions/MonitoringTorqueRate.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetControlV62.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// Sends the monitorings attached to a torque control through the control builders of six layouts
// and checks which of them reach the record. A control builder walks the additional monitorings in
// the order they were added and has its monitoring builder write each one; the offsets checked
// come from that monitoring builder's layout. Each test makes its stop condition once and reuses
// it for all layouts, with a new record and pass per layout. The fixture owns the steps, so the
// condition references stay valid until the test ends.
struct ControlLayout {
    std::shared_ptr<BTPSetControlBuilder> control;
    uint16_t stepSize;
    bool countsPulses;
};

// States the pulses support as a literal for each layout instead of asking the builder, so a
// builder that wrongly gains or loses it fails the test.
std::vector<ControlLayout> laterControls()
{
    return {{std::make_shared<BTFramePSetControlV42>(), 295, false},
            {std::make_shared<BTFramePSetControlV43>(), 295, false},
            {std::make_shared<BTFramePSetControlV47>(), 295, false},
            {std::make_shared<BTFramePSetControlV53>(), 299, true},
            {std::make_shared<BTFramePSetControlV56>(), 299, true},
            {std::make_shared<BTFramePSetControlV62>(), 309, true}};
}

class PSetMonitoringDispatch : public testing::Test {
protected:
    PSetMonitoringDispatch() : tool(BTSeedModel::batteryTool()) {}

    // A tightening step whose torque control holds the given further monitorings (owned by the step).
    TighteningStep& tightening(std::initializer_list<MonitoringCondition*> further)
    {
        // Held by pointer so that the returned reference survives a later call that makes the
        // vector grow.
        steps.push_back(std::make_unique<TighteningStep>(0));
        StopCondition* condition = steps.back()->getItsTighteningStrategy()->getItsStopCondition();
        condition->getItsMonitoringAngle()->setRMaxAngle(100.0);
        condition->getItsMonitoringTorque()->setRMaxTorque(11.0);
        // The cast is unchecked: it relies on a step made this way having a ControlTorque as its
        // stop condition. Another kind would make the call undefined behaviour.
        static_cast<ControlTorque*>(condition)->setRTargetTorque(10.0);
        for (MonitoringCondition* m : further)
            condition->addItsAdditionalMonitoringCondition(m);
        return *steps.back();
    }
    static const StopCondition& conditionOf(TighteningStep& step)
    {
        return *step.getItsTighteningStrategy()->getItsStopCondition();
    }

    ToolParameters tool;
    std::vector<std::unique_ptr<TighteningStep>> steps;
};

// Returns a bare pointer that is meant to go straight into tightening(), whose step takes it over;
// timeWindow() works the same way.
MonitoringPulses* pulses(uint32_t min, uint32_t max)
{
    auto* p = new MonitoringPulses();
    p->setMinNbPulses(min);
    p->setMaxNbPulses(max);
    return p;
}

MonitoringTime* timeWindow(double min, double max)
{
    auto* t = new MonitoringTime();
    t->setRMinTime(min);
    t->setRMaxTime(max);
    return t;
}
} // namespace

TEST_F(PSetMonitoringDispatch, PulsesAreCountedFromV53OnAndSkippedWithAWarningBefore)
{
    // The pulses come first on purpose: the time window behind them is only built if the walk goes
    // on after skipping them.
    const StopCondition& condition = conditionOf(tightening({pulses(3, 9), timeWindow(0.5, 1.5)}));
    for (const ControlLayout& l : laterControls()) {
        const BTPSetControlBuilder& c = *l.control;
        const BTMonitoringLayout& m = c.getMonitoring().getLayout();
        SCOPED_TRACE(m.file);
        PSetMonitoringStep step(l.stepSize);
        BTProgramPass pass(tool, false);
        // The skip is reported as a warning, so the level has to let warnings through for the
        // capture to see it.
        LogLevelScope level(Loggable::WARNING);
        LogCapture log;
        EXPECT_TRUE(c.buildAdditionalMonitoringConditions(pass, step.fields, condition));
        // Works both ways: layouts up to V47 have to log the text, and from V53 on it must not
        // appear.
        EXPECT_EQ(log.contains("Unexpected tMonitoringCondition=15"), !l.countsPulses) << log.text();
        // The time monitoring after it is built in every layout.
        EXPECT_EQ(step.be(m.time.presence), 1u);
        if (l.countsPulses) {
            EXPECT_EQ(step.be(m.pulses.presence), 1u);
            EXPECT_EQ(step.be(m.pulses.min), 3u);
            EXPECT_EQ(step.be(m.pulses.max), 9u);
        }
        // Nothing else (but the control's own ResetNbPulses byte of these layouts): the skipped pulses leave no
        // trace.
        std::vector<uint16_t> allowed = {m.time.presence, m.time.min, static_cast<uint16_t>(m.time.min + 1), m.time.max,
                                         static_cast<uint16_t>(m.time.max + 1)};
        // The time limits take two bytes each, the pulses fields one. The reset byte belongs to
        // the control's own layout and is merely permitted here, not required.
        if (l.countsPulses)
            allowed.insert(allowed.end(), {m.pulses.presence, m.pulses.min, m.pulses.max, c.getLayout().resetNbPulses});
        for (const uint16_t at : step.written())
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), at), allowed.end()) << "byte " << at;
    }
}

TEST_F(PSetMonitoringDispatch, TorqueRateFailsTheWalkAndLeavesWhatFollowsUnbuilt)
{
    // The torque rate stands between two monitorings that could be built, so the record shows how
    // far the walk came.
    const StopCondition& condition = conditionOf(
        tightening({timeWindow(0.5, 1.5), new MonitoringTorqueRate(), pulses(3, 9)}));
    for (const ControlLayout& l : laterControls()) {
        const BTPSetControlBuilder& c = *l.control;
        const BTMonitoringLayout& m = c.getMonitoring().getLayout();
        SCOPED_TRACE(m.file);
        PSetMonitoringStep step(l.stepSize);
        BTProgramPass pass(tool, false);
        LogLevelScope level(Loggable::ERROR);
        LogCapture log;
        // The failure is passed up as false, but nothing is rolled back: the time window built
        // before it stays in the record, as the next checks show.
        EXPECT_FALSE(c.buildAdditionalMonitoringConditions(pass, step.fields, condition));
        EXPECT_TRUE(log.contains("Torque rate monitoring is not yet implemented")) << log.text();
        EXPECT_EQ(step.be(m.time.presence), 1u);
        // In the layouts that count pulses this 0 shows that the walk ended at the torque rate,
        // since the same pulses set this byte to 1 in the test above.
        EXPECT_EQ(step.be(m.pulses.presence), 0u);
    }
}

TEST_F(PSetMonitoringDispatch, TorqueControlCarriesItsAngleAndTorqueMonitoringWithoutFurtherOnes)
{
    // An empty list still leaves the angle and torque monitoring that tightening() fills in on the
    // condition itself, with maxima of 100 and 11.
    const StopCondition& condition = conditionOf(tightening({}));
    for (const ControlLayout& l : laterControls()) {
        const BTPSetControlBuilder& c = *l.control;
        const BTMonitoringLayout& m = c.getMonitoring().getLayout();
        SCOPED_TRACE(m.file);
        PSetMonitoringStep step(l.stepSize);
        BTProgramPass pass(tool, false);
        EXPECT_TRUE(c.buildControlTorque(pass, step.fields, condition));
        EXPECT_EQ(step.be(m.angle.presence), 1u);
        EXPECT_EQ(step.be(m.torque.presence), 1u);
        // No current monitoring was added, so its presence byte has to stay 0; the builder must
        // not mark kinds that the condition lacks.
        EXPECT_EQ(step.be(m.current.presence), 0u);
        // The angle maximum is a four-byte field and is compared in full, without cutting the raw
        // value.
        EXPECT_EQ(step.be(m.angle.max, 4), static_cast<uint32_t>(tool.getVELUAngle(100.0)));
    }
    // The listed presence bytes of the 295-byte record.
    PSetMonitoringStep step(295);
    BTProgramPass pass(tool, false);
    EXPECT_TRUE(BTFramePSetControlV42().buildControlTorque(pass, step.fields, condition));
    // Fixed offsets check the V42 table itself, which the loop above takes as given.
    EXPECT_EQ(step.be(151), 1u);
    EXPECT_EQ(step.be(152), 1u);
}
