#include "conditions/ControlPrevailing.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

#include <algorithm>

void ControlPrevailing::declareTable(SerializableClassTable<ControlPrevailing>& table)
{
    table.name("ControlPrevailing")
        .numbersWithin(0.0)
        .attribute(101, "bDisplayOnNok", &ControlPrevailing::bDisplayOnNok, false)
        .attribute(102, "rAbortTorqueMax", &ControlPrevailing::rAbortTorqueMax, 0.0)
        .attribute(103, "rAbortTorqueMin", &ControlPrevailing::rAbortTorqueMin, 0.0)
        .attribute(104, "rBackAngle1", &ControlPrevailing::rBackAngle1, 0.0)
        .attribute(105, "rBackAngle2", &ControlPrevailing::rBackAngle2, 0.0)
        .attribute(106, "rEndValue", &ControlPrevailing::rEndValue, 0.0)
        .attribute(107, "rPrevailingThreshold", &ControlPrevailing::rPrevailingThreshold, 0.0)
        .attribute(108, "rPrevailingTorqueConstantValue", &ControlPrevailing::rPrevailingTorqueConstantValue, 0.0)
        .attribute(109, "rStartValue", &ControlPrevailing::rStartValue, 0.0)
        .attribute(110, "rTargetTorque", &ControlPrevailing::rTargetTorque, 0.0)
        .attribute(111, "tEnumEnd", &ControlPrevailing::tEnumEnd, 0)
        .attribute(112, "tEnumPrevailingTorqueOffset", &ControlPrevailing::tEnumPrevailingTorqueOffset, 0)
        .attribute(113, "tEnumResult", &ControlPrevailing::tEnumResult, 3)
        .attribute(114, "tEnumStart", &ControlPrevailing::tEnumStart, 0)
        .attribute(115, "tPrevailingTorqueOffsetValue", &ControlPrevailing::tPrevailingTorqueOffsetValue, 0)
        .attribute(116, "tPrevailingOffsetLevelType", &ControlPrevailing::tPrevailingOffsetLevelType, 2)
        .attribute(117, "rAngleDelay", &ControlPrevailing::rAngleDelay, 0.0)
        .attribute(118, "uiAngularSample", &ControlPrevailing::uiAngularSample, 16u);
}

void ControlPrevailing::setDefault(const ToolParameters& tool, bool flag)
{
    bDisplayOnNok = false;
    tEnumEnd = 0;
    tEnumStart = 0;
    rPrevailingTorqueConstantValue = 0.0;
    tEnumPrevailingTorqueOffset = 0;
    tEnumResult = 3;
    tPrevailingTorqueOffsetValue = 0;
    tPrevailingOffsetLevelType = 2;
    rAbortTorqueMin = 0.0;
    rBackAngle1 = 0.0;
    rBackAngle2 = 300.0;
    rStartValue = 0.0;
    rEndValue = 500.0;
    setRAbortAngle(1000.0);
    uiAngularSample = 16;
    rAngleDelay = 0.0;
    const double t = tool.getToolMaximumTorque();
    rPrevailingThreshold = 0.05 * t;
    rTargetTorque = 0.5 * t;
    setRAbortTorque(t);
    rAbortTorqueMax = t;
    if (tool.isPulseSupported()) {
        const double c = tool.getToolContinuousTorque(true);
        rPrevailingThreshold = 0.05 * c;
        setRAbortTorque(c);
        rAbortTorqueMax = c;
    }
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

namespace {
constexpr int32_t kForward = 6;
constexpr int32_t kBackward = 7;
constexpr int32_t kControlTorque = 9;

bool isPrevailingKind(int32_t strategy)
{
    return strategy == kForward || strategy == kBackward || strategy == kControlTorque;
}
} // namespace

void ControlPrevailing::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                              CheckReport& report, bool reportOk)
{
    using T = CheckTest;
    MonitoringTorque& torque = *getItsMonitoringTorque();
    const double mMax = torque.getRMaxTorque();
    const double mMin = torque.getRMinTorque();
    ConditionCheck c(*this, "ControlPrevailing", "ControlPrevailing::check", getStepType(), result, report, reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
    } else {
        const double limit = ConditionCheck::valueLimit(tool);
        const double t = tool.getToolMaximumTorque();
        const bool pulse = tool.isPulseSupported();
        const double cont = pulse ? tool.getToolContinuousTorque(true) : t;
        const MeasurementControl& measurement = spindle.getItsMeasurementControl();
        const double r = measurement.getRRemoveFastenerTorqueLimit();
        const double thr = rPrevailingThreshold;
        // The tool's usable torque: its maximum, or its continuous torque for a pulse tool.
        const double h = pulse ? cont : t;
        c.run({"PrevailingTorqueConstantValue : ", 436, rPrevailingTorqueConstantValue, 3, 0.0, h},
              {T::above(h, 0x100, 0.0, h), T::below(0.0, 0x100, 0.0, h)});

        switch (getStrategyType()) {
        case kForward: {
            const bool wrench = tool.isDigitalWrench();
            const double hiTool = std::min(h, r);
            if (!wrench) {
                const double hi = pulse ? std::min(cont, r) : std::min(1.1 * t, r);
                const double lo = std::max({rAbortTorqueMin, mMin, thr});
                c.run({"AbortTorqueMax: ", 407, rAbortTorqueMax, 3, 0.0, hi},
                      {T::above(hi, 0x100, 0.0, hi), T::below(0.0, 0x100, 0.0, hi), T::above(h, 0x1, lo, h),
                       T::below(lo, 0x1, lo, h)});
                const double u = std::min({mMin, thr, mMax, rAbortTorqueMax});
                c.run({"AbortTorqueMin: ", 408, rAbortTorqueMin, 3, 0.0, hiTool},
                      {T::above(hiTool, 0x100, 0.0, hiTool), T::above(u, 0x1, 0.0, u),
                       T::below(0.0, 0x100, 0.0, hiTool)});
            }
            checkMeasuringWindow(c, limit);
            const double min = wrench ? measurement.getRCycleStartTorque() : 0.0;
            const double u = std::min(mMax, rAbortTorqueMax);
            c.run({"PrevailingThreshold: ", 412, thr, 3, min, hiTool},
                  {T::above(hiTool, 0x100, min, hiTool), T::above(u, 0x1, min, u), T::below(min, 0x100, min, hiTool)});
            break;
        }
        case kBackward: {
            const double abortAngle = getRAbortAngle();
            c.run({"AbortAngle: ", 400, abortAngle, 1, rBackAngle2, limit},
                  {T::above(limit, 0x200, rBackAngle2, limit), T::below(rBackAngle2, 0x200, rBackAngle2, limit)});
            c.run({"BackAngle1: ", 409, rBackAngle1, 1, 0.0, rBackAngle2},
                  {T::atLeast(rBackAngle2, 0x200, 0.0, rBackAngle2, " should be < "),
                   T::below(0.0, 0x200, 0.0, rBackAngle2)});
            c.run({"BackAngle2: ", 410, rBackAngle2, 1, rBackAngle1, abortAngle},
                  {T::above(abortAngle, 0x200, rBackAngle1, abortAngle),
                   T::atMost(rBackAngle1, 0x200, rBackAngle1, abortAngle, " should be > ")});
            const double hi = std::min(t, r);
            const double u = std::min(mMax, rTargetTorque);
            c.run({"PrevailingThreshold: ", 412, thr, 3, 0.0, hi},
                  {T::above(hi, 0x100, 0.0, hi), T::above(u, 0x1, 0.0, u), T::below(0.0, 0x100, 0.0, hi)});
            const double lo = std::max({mMin, thr, mMax});
            c.run({"TargetTorque: ", 414, rTargetTorque, 3, 0.0, hi},
                  {T::above(hi, 0x100, 0.0, hi), T::below(0.0, 0x100, 0.0, hi), T::below(lo, 0x1, lo, hi)});
            break;
        }
        case kControlTorque: {
            c.run({"AbortAngle: ", 400, getRAbortAngle(), 1, 1.0, limit},
                  {T::above(limit, 0x200, 1.0, limit), T::below(1.0, 0x200, 1.0, limit)});
            const double hiMax = std::min(1.1 * t, r);
            const double loMax = std::max({rTargetTorque, rAbortTorqueMin, mMin, thr});
            c.run({"AbortTorqueMax: ", 407, rAbortTorqueMax, 3, 0.0, hiMax},
                  {T::above(hiMax, 0x100, 0.0, hiMax), T::below(0.0, 0x100, 0.0, hiMax), T::above(t, 0x1, loMax, t),
                   T::below(loMax, 0x1, loMax, t)});
            const double hi = std::min(t, r);
            const double uMin = std::min({mMin, thr, mMax, rAbortTorqueMax, rTargetTorque});
            c.run({"AbortTorqueMin: ", 408, rAbortTorqueMin, 3, 0.0, hi},
                  {T::above(hi, 0x100, 0.0, hi), T::above(uMin, 0x1, 0.0, uMin), T::below(0.0, 0x100, 0.0, hi)});
            const double uThr = std::min(mMax, rAbortTorqueMax);
            c.run({"PrevailingThreshold: ", 412, thr, 3, 0.0, hi},
                  {T::above(hi, 0x100, 0.0, hi), T::above(uThr, 0x1, 0.0, uThr), T::below(0.0, 0x100, 0.0, hi)});
            const double loTarget = std::max(thr, mMin);
            c.run({"TargetTorque: ", 414, rTargetTorque, 3, 0.0, hi},
                  {T::above(hi, 0x100, 0.0, hi), T::below(0.0, 0x100, 0.0, hi), T::above(mMax, 0x1, loTarget, mMax),
                   T::below(loTarget, 0x1, loTarget, mMax)});
            c.run({"AngleDelay: ", 450, rAngleDelay, 1, 0.0, limit},
                  {T::above(limit, 0x200, 0.0, limit), T::below(0.0, 0x200, 0.0, limit)});
            c.run({"AngularSample: ", 449, double(uiAngularSample), 0, 1.0, 999.0},
                  {T::above(999.0, 0x200, 1.0, 999.0), T::below(1.0, 0x200, 1.0, 999.0)});
            break;
        }
        default:
            break;
        }
    }

    torque.setRCtxAbortTorqueMax(rAbortTorqueMax);
    torque.setRCtxAbortTorqueMin(rAbortTorqueMin);
    torque.setRCtxTargetTorque(rTargetTorque);
    torque.check(tool, spindle, result, report, reportOk);
    checkAdditionalMonitorings(tool, spindle, result, report, reportOk, [this](MonitoringCondition& m) {
        m.setRCtxAbortTorqueMax(rAbortTorqueMax);
        m.setRCtxAbortTorqueMin(rAbortTorqueMin);
        m.setRCtxTargetTorque(rTargetTorque);
    });
}

void ControlPrevailing::checkMeasuringWindow(ConditionCheck& c, double limit) const
{
    using T = CheckTest;
    const int32_t ks = tEnumStart;
    const int32_t ke = tEnumEnd;
    if (ks != ke || ks < 0 || ks > 2) {
        c.log(Loggable::ERROR, OMString::format("typeOf(EnumStart) %i should be equal typeOf(EnumEnd) %i", ks, ke));
        c.add(0x20, 416, ConditionCheck::kCheckInfo, ks, ke);
        c.add(0x20, 415, ConditionCheck::kCheckInfo, ks, ke);
        return;
    }
    if (ks == 2)
        return;
    // An angle window to 1 decimal within the value limit, a time window to 3 decimals within 99.99 s.
    const bool angle = ks == 0;
    const int32_t digits = angle ? 1 : 3;
    const double bound = angle ? limit : 99.99;
    const int32_t error = angle ? 0x200 : 0x1000;
    const int32_t warning = angle ? 0x2 : 0x8;
    const double s = Kelvo3Converter::roundToDecimals(rStartValue, digits);
    const double e = Kelvo3Converter::roundToDecimals(rEndValue, digits);
    c.run({"StartValue: ", 413, s, digits, 0.0, bound},
          {T::above(bound, error, 0.0, bound), T::above(e, warning, 0.0, e), T::below(0.0, error, 0.0, bound)});
    c.run({"EndValue: ", 411, e, digits, 0.0, bound},
          {T::above(bound, error, 0.0, bound), T::below(0.0, error, 0.0, bound), T::below(s, warning, s, bound)});
}

ConditionParameter ControlPrevailing::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlPrevailing&>(*this);
    switch (id) {
    case 435:
        return ConditionParameter::boolean(self.bDisplayOnNok);
    case 436:
        return ConditionParameter::real(self.rPrevailingTorqueConstantValue);
    case 437:
        return ConditionParameter::integer(self.tEnumPrevailingTorqueOffset);
    case 438:
        return ConditionParameter::integer(self.tEnumResult);
    case 439:
        return ConditionParameter::integer(self.tPrevailingTorqueOffsetValue);
    case 440:
        return ConditionParameter::integer(self.tPrevailingOffsetLevelType);
    default:
        break;
    }
    const int32_t strategy = getStrategyType();
    const bool forward = strategy == kForward;
    const bool backward = strategy == kBackward;
    const bool controlTorque = strategy == kControlTorque;
    switch (id) {
    case 400:
        return backward || controlTorque ? StopCondition::ownParameterById(id) : ConditionParameter::none();
    case 407:
        return forward || controlTorque ? ConditionParameter::real(self.rAbortTorqueMax) : ConditionParameter::none();
    case 408:
        return forward || controlTorque ? ConditionParameter::real(self.rAbortTorqueMin) : ConditionParameter::none();
    case 409:
        return backward ? ConditionParameter::real(self.rBackAngle1) : ConditionParameter::none();
    case 410:
        return backward ? ConditionParameter::real(self.rBackAngle2) : ConditionParameter::none();
    case 411:
        return forward ? ConditionParameter::real(self.rEndValue) : ConditionParameter::none();
    case 412:
        return isPrevailingKind(strategy) ? ConditionParameter::real(self.rPrevailingThreshold)
                                          : ConditionParameter::none();
    case 413:
        return forward ? ConditionParameter::real(self.rStartValue) : ConditionParameter::none();
    case 414:
        return backward || controlTorque ? ConditionParameter::real(self.rTargetTorque) : ConditionParameter::none();
    case 415:
        return forward ? ConditionParameter::integer(self.tEnumEnd) : ConditionParameter::none();
    case 416:
        return forward ? ConditionParameter::integer(self.tEnumStart) : ConditionParameter::none();
    case 449:
        return controlTorque ? ConditionParameter::unsignedInteger(self.uiAngularSample) : ConditionParameter::none();
    case 450:
        return controlTorque ? ConditionParameter::real(self.rAngleDelay) : ConditionParameter::none();
    default:
        return ConditionParameter::none();
    }
}

bool ControlPrevailing::searchesKind(int32_t kind, bool reading) const
{
    return searchesWithoutRates(kind, reading);
}

void ControlPrevailing::logUnknownParameter(int32_t id, bool writing) const
{
    if (writing && isPrevailingKind(getStrategyType()) && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ControlPrevailing", __LINE__, true, "findAndSet",
            OMString::format("unable to find %i", id));
}

SERIALIZABLE_TABLE_INSTANCE(ControlPrevailing)
