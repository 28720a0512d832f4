/*
 * Compares two PSets on a chosen set of values and gives up at the first difference. Per-spindle
 * sets are paired by spindle number, macro steps by key, and the entries inside a rotation step by
 * spindle number again. Where both spindles run a tightening step, their stop conditions are
 * turned into a list of value pairs that one loop compares. The PSets keep their content; just the
 * two step counts are refreshed, and the walk over the steps relies on that.
 */
#include "pset/Cycle.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/StopCondition.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/TighteningStep.h"

#include <string>

namespace {
constexpr const char* kCycleAdvancedComparisonUnit = "Cycle";
constexpr const char* kMethod = "compareLUNETAdvancedParameters";

// One compared value: the text logged when the two differ (compared exactly: a NaN equals nothing).
struct Compared {
    const char* text;
    double mine;
    double theirs;
};

// The values compared for a torque (kind 0) or an angle (kind 1) stop condition, in their order.
std::vector<Compared> comparedValues(const StopCondition& a, const StopCondition& b)
{
    // Both conditions must have their torque and angle monitoring objects, because the pointers
    // are dereferenced here without a test.
    const MonitoringTorque& ta = *a.getItsMonitoringTorque();
    const MonitoringTorque& tb = *b.getItsMonitoringTorque();
    const MonitoringAngle& aa = *a.getItsMonitoringAngle();
    const MonitoringAngle& ab = *b.getItsMonitoringAngle();
    // The type is read from a alone. The caller must already have established that b has the same
    // type and that it is 0 or 1, since the static casts in both branches rely on it.
    if (a.getType() == 0) {
        const auto& ca = static_cast<const ControlTorque&>(a);
        const auto& cb = static_cast<const ControlTorque&>(b);
        // The order decides which text is logged: if both the target torque and the minimum angle
        // differ, the log shows the target torque.
        return {{"TargetTorque differents", ca.getRTargetTorque(), cb.getRTargetTorque()},
                {"AbortAngle differents", a.getRAbortAngle(), b.getRAbortAngle()},
                {"MinTorque differents", ta.getRMinTorque(), tb.getRMinTorque()},
                {"MaxTorque differents", ta.getRMaxTorque(), tb.getRMaxTorque()},
                {"AngleThreshold differents", aa.getRAngleThreshold(), ab.getRAngleThreshold()},
                {"MinAngle differents", aa.getRMinAngle(), ab.getRMinAngle()},
                {"MaxAngle differents", aa.getRMaxAngle(), ab.getRMaxAngle()}};
    }
    const auto& ca = static_cast<const ControlAngle&>(a);
    const auto& cb = static_cast<const ControlAngle&>(b);
    // An angle condition is compared on its abort torque where a torque condition has its abort
    // angle. The angle threshold is not in this list, so a difference in it alone does not count
    // here.
    return {{"TargetAngle differents", ca.getRTargetAngle(), cb.getRTargetAngle()},
            {"AbortTorque differents", a.getRAbortTorque(), b.getRAbortTorque()},
            {"MinTorque differents", ta.getRMinTorque(), tb.getRMinTorque()},
            {"MaxTorque differents", ta.getRMaxTorque(), tb.getRMaxTorque()},
            {"MinAngle differents", aa.getRMinAngle(), ab.getRMinAngle()},
            {"MaxAngle differents", aa.getRMaxAngle(), ab.getRMaxAngle()}};
}

// Null when the action is not a TighteningStep or its strategy holds no stop condition. The
// strategy itself must exist, as it is dereferenced untested.
const StopCondition* tighteningStopCondition(SpindleAction& action)
{
    auto* tightening = dynamic_cast<TighteningStep*>(&action);
    return tightening != nullptr ? tightening->getItsTighteningStrategy()->getItsStopCondition() : nullptr;
}
} // namespace

bool Cycle::compareLUNETAdvancedParameters(Cycle& other)
{
    // Logs the first difference (the unit tagged with the spindle when one is given) and answers false.
    auto differs = [this](int32_t level, const OMString& text, int32_t spindle = -1) {
        // Spindle 3 gives the unit "[TU:3]Cycle", and a negative number gives plain "Cycle".
        // Spindle 0 is still tagged.
        const std::string unit = spindle < 0 ? std::string(kCycleAdvancedComparisonUnit)
                                             : "[TU:" + std::to_string(spindle) + "]" + kCycleAdvancedComparisonUnit;
        KLOG(level, unit.c_str(), kMethod, text);
        return false;
    };
    // Puts the step index behind the text, for example "MacStep NULL for index 2".
    auto differsAt = [&differs](int32_t level, const char* text, uint32_t index) {
        return differs(level, OMString::format("%s%u", text, index));
    };

    // The counts have to be compared first: the loop looks up this PSet's spindles in the other
    // one, so spindles 1 and 2 against 1, 2 and 3 would otherwise pass unnoticed.
    if (itsCycleParameterPerSpindle.getCount() != other.itsCycleParameterPerSpindle.getCount())
        return differs(Loggable::WARNING, "NbCycleParameterPerSpindle differents");
    for (const CycleParameterPerSpindle* mine : itsCycleParameterPerSpindle) {
        const uint32_t number = mine->getUiSpindleNumber();
        const int32_t tag = static_cast<int32_t>(number);
        // The lookup by number makes the order of the two lists irrelevant.
        const CycleParameterPerSpindle* theirs = other.getCycleParameterPerSpindle(number);
        if (theirs == nullptr)
            return differs(Loggable::WARNING, "CycleParameterPerSpindle for comparison NULL", tag);
        if (mine->getItsCalibrationFactorsParameters().getTRunReverseDirection()
            != theirs->getItsCalibrationFactorsParameters().getTRunReverseDirection())
            return differs(Loggable::WARNING, "CycleParameterPerSpindle:RunReverseDirection differents", tag);
        const ErgoStopParameters& ea = mine->getItsErgoStopParameters();
        const ErgoStopParameters& eb = theirs->getItsErgoStopParameters();
        if (ea.getBErgoStopEnabled() != eb.getBErgoStopEnabled())
            return differs(Loggable::WARNING, "ErgoStopEnable differents", tag);
        // The time is compared even when the ergo stop is off in both PSets, and without a
        // tolerance.
        if (!(ea.getRErgoStopTime() == eb.getRErgoStopTime()))
            return differs(Loggable::WARNING, "ErgoStopTime differents", tag);
        const MeasurementControl& ma = mine->getItsMeasurementControl();
        const MeasurementControl& mb = theirs->getItsMeasurementControl();
        if (!(ma.getRRemoveFastenerTorqueLimit() == mb.getRRemoveFastenerTorqueLimit()))
            return differs(Loggable::WARNING, "MeasurementControl:RemoveFastenerTorqueLimit differents", tag);
        if (!(ma.getRCycleStartTorque() == mb.getRCycleStartTorque()))
            return differs(Loggable::WARNING, "MeasurementControl:CycleStartTorque differents", tag);
        // A pulse threshold that differs ends the comparison as well; it has no text of its own.
        if (!(ma.getRPulseThreshold() == mb.getRPulseThreshold()))
            return false;
    }

    // The refresh is the reason why other is not const. Once the counts agree, one bound serves
    // both maps.
    const uint32_t count = updateNbMacStep();
    if (count != other.updateNbMacStep())
        return differs(Loggable::WARNING, "NbMacStep differents");
    for (uint32_t i = 0; i < count; ++i) {
        const MacStep* a = getMacStep(i);
        const MacStep* b = other.getMacStep(i);
        // A gap in the keys ends up here: with steps under 0 and 2 the count is 2, and key 1 finds
        // nothing.
        if (a == nullptr)
            return differsAt(Loggable::ERROR, "MacStep NULL for index ", i);
        if (b == nullptr)
            return differsAt(Loggable::ERROR, "MacStep for comparison NULL for index ", i);
        const auto* ra = dynamic_cast<const RotationMacStep*>(a);
        const auto* rb = dynamic_cast<const RotationMacStep*>(b);
        // A pair without a rotation step has no spindle steps to compare, so neither its kinds nor
        // its contents are looked at.
        if (ra == nullptr && rb == nullptr)
            continue;
        // From here on at most one of the two pointers is null, so each test below means that a
        // rotation step faces a step of another kind.
        if (ra == nullptr)
            return differsAt(Loggable::WARNING, "RotationMacStep NULL for index ", i);
        if (rb == nullptr)
            return differsAt(Loggable::WARNING, "RotationMacStep for comparison NULL for index ", i);
        for (const IdBroche* p : ra->getItsIdBroche()) {
            const int32_t tag = p->getISpindleNb();
            const IdBroche* q = rb->getIdBrocheOfSpindle(tag);
            if (q == nullptr)
                return differs(Loggable::WARNING, "IdBroche for comparison NULL", tag);
            SpindleAction* sa = p->getItsSpindleAction();
            SpindleAction* sb = q->getItsSpindleAction();
            // A spindle without a step object on both sides counts as equal; on one side alone it
            // is a difference.
            if (sa == nullptr && sb == nullptr)
                continue;
            if (sa == nullptr)
                return differs(Loggable::WARNING, "SpindleAction NULL", tag);
            if (sb == nullptr)
                return differs(Loggable::WARNING, "SpindleAction for comparison NULL", tag);
            if (sa->getStepKind() != sb->getStepKind())
                return differs(Loggable::WARNING, "Enum_SpindleAction differents", tag);
            // Only a tightening step has a tightening strategy: other kinds are compared by their kind alone.
            if (sa->getStepKind() != 0)
                continue;
            // Both step kinds are 0 at this point, so a null result means a missing stop
            // condition, which is logged as an error and not as a plain difference.
            const StopCondition* ca = tighteningStopCondition(*sa);
            const StopCondition* cb = tighteningStopCondition(*sb);
            if (ca == nullptr)
                return differs(Loggable::ERROR, "StopCondition is NULL", tag);
            if (cb == nullptr)
                return differs(Loggable::ERROR, "StopCondition for comparison is NULL", tag);
            if (ca->getType() != cb->getType())
                return differs(Loggable::WARNING, "StopCondition differents", tag);
            // Testing one side is enough because the types were just found equal. This keeps other
            // types away from the casts in comparedValues.
            if (ca->getType() != 0 && ca->getType() != 1)
                return differs(Loggable::ERROR, OMString::format("Unexpected StopCondition: %i", ca->getType()));
            for (const Compared& value : comparedValues(*ca, *cb)) {
                if (!(value.mine == value.theirs))
                    return differs(Loggable::WARNING, value.text, tag);
            }
        }
    }
    return true;
}
