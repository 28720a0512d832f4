/*
 * Holds the torque limits of a step and judges them by rules that depend on the owning stop
 * condition. A check first picks a rule set from the owner's kind, strategy type and maximum abort
 * torque, then turns tool, spindle and context values into four bounds for each limit, and finally
 * runs both limits through the same tests. The context values must be up to date before the check;
 * StopCondition::check passes in its abort torque for this. The two limits also bound each other
 * under several rule sets.
 */
#include "conditions/MonitoringTorque.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringTorque::declareTable(SerializableClassTable<MonitoringTorque>& table)
{
    table.name("MonitoringTorque")
        .numbersWithin(0.0)
        .attribute(1, "bOffsetReset", &MonitoringTorque::bOffsetReset, false)
        .attribute(2, "bTorqueReset", &MonitoringTorque::bTorqueReset, true)
        .attribute(3, "rMaxTorque", &MonitoringTorque::rMaxTorque, 0.0)
        .attribute(4, "rMinTorque", &MonitoringTorque::rMinTorque, 0.0)
        .attribute(5, "tEnumTorqueMonitoring", &MonitoringTorque::tEnumTorqueMonitoring, 0);
}

ConditionParameter MonitoringTorque::parameterById(int32_t id) const
{
    // The returned parameter refers to the member, and StopCondition::findAndSet writes through
    // it, so a const reference would not do here.
    auto& self = const_cast<MonitoringTorque&>(*this);
    switch (id) {
    case 561:
        return ConditionParameter::boolean(self.bOffsetReset);
    case 556:
        return ConditionParameter::boolean(self.bTorqueReset);
    case 542:
        return ConditionParameter::real(self.rMaxTorque);
    case 543:
        return ConditionParameter::real(self.rMinTorque);
    case 544:
        return ConditionParameter::integer(self.tEnumTorqueMonitoring, 2);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringTorque::setDefault(const ToolParameters& tool, bool)
{
    bOffsetReset = false;
    bTorqueReset = true;
    tEnumTorqueMonitoring = 0;
    // A digital wrench starts with a tenth of its maximum torque as the lower limit: 5.0 for a
    // 50.0 tool.
    rMinTorque = tool.isDigitalWrench() ? 0.1 * tool.getToolMaximumTorque() : 0.0;
    rMaxTorque = tool.getToolMaximumTorque();
    // Replaces the maximum assigned just above, so it has to come after it. The kind is that of
    // the owner, which means the link to the stop condition must be set before defaults are
    // applied.
    if (tool.isPulseSupported() && getStopConditionType() == 7)
        rMaxTorque = tool.getToolContinuousTorque(true);
}

namespace {
// The rule set that the owning control's kind selects.
enum class TorqueRules { None, A, L, P1, P2, G };

// Kinds 0, 2, 3 and 13 are split by strategy, and kind 7 by the maximum abort torque: 0.0 gives
// P2, 12.5 gives P1. Kind 11 gives P1 whatever that torque is. A kind that is not listed gives
// None, and check() then leaves both limits unjudged.
TorqueRules rulesFor(int32_t kind, int32_t strategy, double abortTorqueMax)
{
    switch (kind) {
    case 0:
    case 2:
    case 3:
    case 13:
        return strategy == 1 ? TorqueRules::L : TorqueRules::A;
    case 7:
    case 11:
        return kind == 11 || abortTorqueMax != 0.0 ? TorqueRules::P1 : TorqueRules::P2;
    case 1:
    case 4:
    case 5:
    case 9:
    case 10:
    case 14:
        return TorqueRules::G;
    default:
        return TorqueRules::None;
    }
}

// The four bounds of one limit; testLow false: the recommended lower bound is only the warning entry's
// minimum. warnMax: the maximum of the warning entries.
struct TorqueBounds {
    TorqueBounds() = default;
    // The order is mandatory high, warning high, mandatory low, warning low. All four are doubles,
    // so the compiler will not notice a swapped pair in the braces of check().
    TorqueBounds(double mandatoryHigh, double warnHigh, double mandatoryLow, double warnLow, bool testWarnLow = true)
        : eh(mandatoryHigh), wh(warnHigh), el(mandatoryLow), wl(warnLow), testLow(testWarnLow), warnMax(warnHigh)
    {
    }
    double eh = 0.0, wh = 0.0, el = 0.0, wl = 0.0;
    bool testLow = true;
    double warnMax = 0.0;
};
} // namespace

void MonitoringTorque::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                             CheckReport& report, bool reportOk)
{
    // Kind, strategy and context all depend on the owner, so this has to precede every other read.
    if (refuseWithoutOwner("MonitoringTorque", "MonitoringTorque::check", result))
        return;
    const double t = tool.getToolMaximumTorque();
    const double r = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const int32_t kind = getStopConditionType();
    const TorqueRules rules = rulesFor(kind, getStrategyType(), getRCtxAbortTorqueMax());
    if (rules == TorqueRules::None)
        return;
    const bool wrench = tool.isDigitalWrench();
    const bool external = getStepType() == 8;
    const double target = getRCtxTargetTorque();
    const double abort = getRCtxAbortTorque();
    const double breakAway = getRCtxBreakAwayTorque();
    const double threshold = getRCtxAngleThreshold();
    const double abortMax = getRCtxAbortTorqueMax();
    const double abortMin = getRCtxAbortTorqueMin();
    // The mandatory upper bound: the value itself in an external-tool step (never exceeded).
    auto upper = [external](double value, double bound) { return external ? value : bound; };

    TorqueBounds high{};
    TorqueBounds low{};
    const double hv = rMaxTorque;
    const double lv = rMinTorque;
    switch (rules) {
    case TorqueRules::A:
        if (wrench) {
            // For a wrench the mandatory and recommended bounds coincide: the maximum must lie
            // between target and r, the minimum between threshold and target. The external-step
            // exemption of upper() is not applied here.
            high = {r, r, target, target};
            low = {target, target, threshold, threshold};
        } else {
            // With t 50, r 60, target 40, rMinTorque 10 and kind 0, the maximum has a mandatory
            // range of 0.001 to 55 and a recommended one of 40 to 46. A value of 50 therefore
            // breaks only the recommended bound. Kind 3 takes the smaller of abort and r in place
            // of 1.15 times the target.
            high = {upper(hv, std::min(1.1 * t, r)), kind == 3 ? std::min(abort, r) : 1.15 * target, 0.001,
                    std::max(target, rMinTorque)};
            low = {upper(lv, std::min(t, r)),
                   kind == 3 ? std::min({target, rMaxTorque, abort}) : std::min(target, rMaxTorque), 0.0,
                   0.85 * target};
        }
        break;
    case TorqueRules::L:
        // The recommended ceiling is the smaller of break-away and abort torque, not a multiple of
        // the target as under rule set A.
        high = {upper(hv, std::min(1.1 * t, r)), std::min(breakAway, abort), 0.0, std::max(target, rMinTorque)};
        low = {upper(lv, std::min(t, r)), std::min({breakAway, abort, rMaxTorque, target}), 0.0, 0.0, false};
        break;
    case TorqueRules::P1: {
        const double continuous = tool.getToolContinuousTorque(true);
        const bool pulses = tool.isPulseSupported();
        const double el = wrench ? spindle.getItsMeasurementControl().getRCycleStartTorque() : 0.0;
        // For a pulse tool the continuous torque takes the place of the tool maximum, without the
        // ten percent margin. Only a wrench gets a mandatory floor above zero, from the cycle
        // start torque.
        high = {upper(hv, pulses ? std::min(continuous, r) : std::min(1.1 * t, r)), abortMax, el,
                std::max(abortMin, rMinTorque)};
        low = {upper(lv, pulses ? std::min(continuous, r) : std::min(t, r)), std::min(rMaxTorque, abortMax), el,
               abortMin};
        break;
    }
    case TorqueRules::P2:
        high = {upper(hv, std::min(1.1 * t, r)), target, 0.0, rMinTorque};
        low = {upper(lv, std::min(t, r)), rMaxTorque, 0.0, rMinTorque, false};
        break;
    case TorqueRules::G:
        if (wrench) {
            high = {r, r, rMinTorque, rMinTorque};
            // For a wrench, a minimum above rMaxTorque breaks the mandatory bound; for other
            // tools, in the branch below, it breaks only the recommended one.
            low = {rMaxTorque, rMaxTorque, threshold, threshold, false};
        } else {
            high = {upper(hv, std::min(t, r)), abort, 0.001, rMinTorque};
            low = {upper(lv, std::min(t, r)), std::min(abort, rMaxTorque), 0.0, rMinTorque, false};
        }
        break;
    case TorqueRules::None:
        break;
    }
    // Must follow the switch, since the brace assignments there rebuild the whole struct and set
    // warnMax to the warning bound again. Only the maximum carried by the warning entry changes;
    // the value that triggers it stays rMaxTorque.
    if (rules == TorqueRules::P2)
        low.warnMax = low.eh;

    ConditionCheck c(*this, "MonitoringTorque", "MonitoringTorque::check", getStepType(), result, report, reportOk);
    // Both limits share these tests: 0x100 marks a broken mandatory bound and 0x1 a broken
    // recommended one.
    auto run = [&c](const char* label, int32_t id, double value, const TorqueBounds& b) {
        if (b.testLow) {
            c.run({label, id, value, 3, b.el, b.eh},
                  {CheckTest::above(b.eh, 0x100, b.el, b.eh), CheckTest::above(b.wh, 0x1, b.wl, b.warnMax),
                   CheckTest::below(b.el, 0x100, b.el, b.eh), CheckTest::below(b.wl, 0x1, b.wl, b.warnMax)});
        } else {
            c.run({label, id, value, 3, b.el, b.eh},
                  {CheckTest::above(b.eh, 0x100, b.el, b.eh), CheckTest::above(b.wh, 0x1, b.wl, b.warnMax),
                   CheckTest::below(b.el, 0x100, b.el, b.eh)});
        }
    };
    run("MaxTorque: ", 542, rMaxTorque, high);
    run("MinTorque: ", 543, rMinTorque, low);
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringTorque)
