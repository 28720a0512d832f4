/*
 * Implements the behaviour that two stop conditions share through a class template: stored rows,
 * defaults, parameter lookup and plausibility check. The check reads the limits of the embedded
 * angle and torque monitorings, tests the targets against them and the tool, then hands the same
 * values back to the monitorings as context before running their own checks. Parameter access goes
 * the other way: the base lookup asks these overrides for an id and for the kinds of listed
 * condition to search.
 */
#include "conditions/TorqueAngleControl.h"

#include "conditions/ConditionCheck.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/TargetGroups.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <string>

// The casts turn pointers to members of this template into pointers to members of C, the type the
// table is declared for.
template <typename C>
void TorqueAngleControl<C>::declareRows(SerializableClassTable<C>& table, const char* className)
{
    // (the members stand in this level: as rows of C they are named through C)
    typedef TorqueAngleControl<C> T;
    table.name(className)
        .numbersWithin(0.0)
        .attribute(101, "bHoldTorqueEnabled", static_cast<bool C::*>(&T::bHoldTorqueEnabled), false)
        .attribute(102, "bSynchronisation", static_cast<bool C::*>(&T::bSynchronisation), false)
        .attribute(103, "rHoldTime", static_cast<double C::*>(&T::rHoldTime), 0.5)
        .attribute(104, "rHoldTorqueValue", static_cast<double C::*>(&T::rHoldTorqueValue), 0.0)
        .attribute(105, "rTargetAngle", static_cast<double C::*>(&T::rTargetAngle), 0.0)
        .attribute(106, "rTargetTorque", static_cast<double C::*>(&T::rTargetTorque), 0.0)
        .attribute(107, "rTorsionValue", static_cast<double C::*>(&T::rTorsionValue), 0.0);
}

// Scales the torques to the tool: a maximum of 50 gives an abort torque of 50 and a target of 25.
// The angles are fixed at 1000 and 150, so the target starts below the abort value.
template <typename C>
void TorqueAngleControl<C>::setDefault(const ToolParameters& tool, bool flag)
{
    const double t = tool.getToolMaximumTorque();
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    this->setRAbortAngle(1000.0);
    rTargetAngle = 150.0;
    this->setRAbortTorque(t);
    rTargetTorque = 0.5 * t;
    this->setDefaultEmbeddedMonitorings(tool, flag);
    this->setDefaultAdditionalMonitorings(tool, flag);
}

template <typename C>
void TorqueAngleControl<C>::checkTargets(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                         int32_t& result, CheckReport& report, bool reportOk, bool withAborts)
{
    MonitoringAngle& angle = *this->getItsMonitoringAngle();
    MonitoringTorque& torque = *this->getItsMonitoringTorque();
    const double mt = torque.getRMaxTorque();
    const double mint = torque.getRMinTorque();
    const double at = angle.getRAngleThreshold();
    const double ma = angle.getRMaxAngle();
    const double mina = angle.getRMinAngle();
    const double t = tool.getToolMaximumTorque();
    const double limit = ConditionCheck::valueLimit(tool);
    const double abortAngle = this->getRAbortAngle();
    const double abortTorque = this->getRAbortTorque();
    // Both strings are named locals because the check object is given raw pointers into them and
    // is used until the end of the method.
    const std::string className = this->getClassName().c_str();
    const std::string method = className + "::check";
    ConditionCheck c(*this, className.c_str(), method.c_str(), this->getStepType(), result, report, reportOk);
    if (withAborts) {
        const bool external = this->getStepType() == 8;
        // For step type 8 the mandatory torque maximum is the target itself, so the tool's maximum
        // does not limit it. The recommended range narrows to the stricter limit: with t 50, mt
        // 40, abort torque 30 and mint 5 it runs from 7.5 to 30.
        runTargetGroups(c, rTargetTorque, external ? rTargetTorque : t, std::min(mt, abortTorque),
                        std::max(0.15 * t, mint), rTargetAngle, limit, std::min(ma, abortAngle), mina);
        // An abort angle should not cut in before the target or the monitored maximum is reached,
        // so the larger of the two, passed through r1, sets the recommended minimum, and mina can
        // only raise it.
        const double angleRecMin = std::max(ConditionCheck::r1(std::max(rTargetAngle, ma)), mina);
        c.run({"AbortAngle: ", 400, abortAngle, 1, 0.0, limit},
              {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit),
               CheckTest::below(angleRecMin, 0x2, angleRecMin, limit)});
        // Outside step type 8 the tool may be exceeded by a tenth, unless the spindle's fastener
        // removal limit is lower: t 50 and a limit of 52 give 52, not 55. In step type 8 the value
        // is its own maximum, leaving the lower bounds to test it.
        const double torqueMax = external
                                     ? abortTorque
                                     : std::min(1.1 * t,
                                                spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
        const double torqueRecMin = std::max(ConditionCheck::r3(std::max(rTargetTorque, mt)), mint);
        c.run({"AbortTorque: ", 401, abortTorque, 3, 0.001, torqueMax},
              {CheckTest::above(torqueMax, 0x100, 0.001, torqueMax), CheckTest::below(0.001, 0x100, 0.001, torqueMax),
               CheckTest::below(torqueRecMin, 0x1, torqueRecMin, torqueMax)});
        angle.setRCtxAbortAngle(abortAngle);
        torque.setRCtxAbortTorque(abortTorque);
    } else {
        runTargetGroups(c, rTargetTorque, t, mt, std::max(0.15 * t, mint), rTargetAngle, limit, ma, mina);
    }
    // The context must be in place before checkMonitorings, which checks the embedded pair first.
    // The callback then fills each listed condition just before its check.
    angle.setRCtxMaxTorque(mt);
    angle.setRCtxMinTorque(mint);
    angle.setRCtxTargetTorque(rTargetTorque);
    angle.setRCtxTargetAngle(rTargetAngle);
    torque.setRCtxTargetTorque(rTargetTorque);
    this->checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxMaxTorque(mt);
        m.setRCtxMinTorque(mint);
        m.setRCtxTargetTorque(rTargetTorque);
        m.setRCtxTargetAngle(rTargetAngle);
        // Without aborts the abort context is not written, so a monitoring keeps whatever it held
        // before.
        if (withAborts) {
            m.setRCtxAbortAngle(abortAngle);
            m.setRCtxAbortTorque(abortTorque);
        }
        m.setRCtxAngleThreshold(at);
    });
}

// These ids are separate from the stored row ids: rTargetAngle is 404 here but row 105. The
// const_cast lets one const lookup serve both reading and writing. An id answered with none can
// still be found in the monitorings.
template <typename C>
ConditionParameter TorqueAngleControl<C>::ownParameterById(int32_t id) const
{
    auto& self = const_cast<TorqueAngleControl<C>&>(*this);
    switch (id) {
    case 404:
        return ConditionParameter::real(self.rTargetAngle);
    case 414:
        return ConditionParameter::real(self.rTargetTorque);
    case 421:
        return ConditionParameter::boolean(self.bHoldTorqueEnabled);
    case 422:
        return ConditionParameter::boolean(self.bSynchronisation);
    case 424:
        return ConditionParameter::real(self.rHoldTime);
    case 425:
        return ConditionParameter::real(self.rHoldTorqueValue);
    case 441:
        return ConditionParameter::real(self.rTorsionValue);
    default:
        return ConditionParameter::none();
    }
}

// Adds kind 5 to the kinds the base accepts, for reading and writing alike.
template <typename C>
bool TorqueAngleControl<C>::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || StopCondition::searchesKind(kind, reading);
}

// A failed read stays silent here; only a failed write is logged. Testing the level first avoids
// formatting a message nobody receives.
template <typename C>
void TorqueAngleControl<C>::logUnknownParameter(int32_t id, bool writing) const
{
    if (writing && Loggable::isLevelEnabled(Loggable::ERROR))
        this->log(Loggable::ERROR, this->getClassName().c_str(), __LINE__, true, "findAndSet",
                  OMString::format("unable to find %i", id));
}

// The member definitions live in this source file, so another class built on the template needs
// its own instantiation line here, or its use fails at link time.
template class TorqueAngleControl<ControlTorqueANDAngle>;
template class TorqueAngleControl<ControlTorqueORAngle>;
