#include "conditions/ControlSelfTap.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <initializer_list>

void ControlSelfTap::declareTable(SerializableClassTable<ControlSelfTap>& table)
{
    table.name("ControlSelfTap")
        .numbersWithin(0.0)
        .attribute(101, "rEndAngle", &ControlSelfTap::rEndAngle, 0.0)
        .attribute(102, "rFadeOutAngle", &ControlSelfTap::rFadeOutAngle, 0.0)
        .attribute(103, "rMaxSelfTap1", &ControlSelfTap::rMaxSelfTap1, 0.0)
        .attribute(104, "rMaxSelfTap2", &ControlSelfTap::rMaxSelfTap2, 0.0)
        .attribute(105, "rMaxSelfTapAngle1", &ControlSelfTap::rMaxSelfTapAngle1, 0.0)
        .attribute(106, "rMaxSelfTapAngle2", &ControlSelfTap::rMaxSelfTapAngle2, 0.0)
        .attribute(107, "rMinSelfTap1", &ControlSelfTap::rMinSelfTap1, 0.0)
        .attribute(108, "rMinSelfTap2", &ControlSelfTap::rMinSelfTap2, 0.0)
        .attribute(109, "rMinSelfTapAngle1", &ControlSelfTap::rMinSelfTapAngle1, 0.0)
        .attribute(110, "rMinSelfTapAngle2", &ControlSelfTap::rMinSelfTapAngle2, 0.0)
        .attribute(111, "rSelfTapThreshold", &ControlSelfTap::rSelfTapThreshold, 0.0)
        .attribute(112, "rSelfTapThreshold1", &ControlSelfTap::rSelfTapThreshold1, 0.0)
        .attribute(113, "rSelfTapThreshold2", &ControlSelfTap::rSelfTapThreshold2, 0.0)
        .attribute(114, "rStartAngle", &ControlSelfTap::rStartAngle, 0.0)
        .attribute(115, "rTargetTorque", &ControlSelfTap::rTargetTorque, 0.0);
}

void ControlSelfTap::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortAngle(0.0);
    setRAbortTorque(tool.getToolMaximumTorque());
    rEndAngle = rFadeOutAngle = rMaxSelfTap1 = rMaxSelfTap2 = rMaxSelfTapAngle1 = rMaxSelfTapAngle2 = 0.0;
    rMinSelfTap1 = rMinSelfTap2 = rMinSelfTapAngle1 = rMinSelfTapAngle2 = 0.0;
    rSelfTapThreshold = rSelfTapThreshold1 = rSelfTapThreshold2 = rStartAngle = rTargetTorque = 0.0;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

namespace {
// One rule of the check: the value against its bound, both rounded, compared plainly.
struct SelfTapRule {
    double value;
    double bound;
    int32_t code;
    int32_t parameterId;
    int32_t info;
    const char* label;
    const char* boundLabel;
};

constexpr int32_t kStandard = 3;
constexpr int32_t kAdvanced = 4;

void runRules(ConditionCheck& c, std::initializer_list<SelfTapRule> rules)
{
    for (const SelfTapRule& r : rules) {
        if (!(r.value > r.bound))
            continue;
        const int32_t level = r.code >= 32 ? Loggable::ERROR : Loggable::WARNING;
        c.log(level, OMString::format("%s%.10g%s%.10g", r.label, r.value, r.boundLabel, r.bound));
        c.add(r.code, r.parameterId, r.info, -1.0, -1.0);
    }
}
} // namespace

void ControlSelfTap::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                           CheckReport& report, bool reportOk)
{
    using C = ConditionCheck;
    const double t = C::r3(tool.getToolMaximumTorque());
    const double t11 = C::r3(1.1 * tool.getToolMaximumTorque());
    const char* const kToolMax = "  > ToolMaxTorque: ";
    // Passing rules give no entry, whatever reportOk says.
    ConditionCheck c(*this, "ControlSelfTap", "ControlSelfTap::check", getStepType(), result, report, false);
    const int32_t strategy = getStrategyType();
    if (strategy == kStandard) {
        runRules(c, {{C::r3(rSelfTapThreshold), t, 0x100, 419, 0, "SelfTap Threshold: ", kToolMax},
                     {C::r1(rStartAngle), C::r1(rEndAngle), 0x2, 420, 10, "Start Angle: ", "  > End Angle: "},
                     {C::r3(getRAbortTorque()), t11, 0x100, 401, 0, "Abort Torque: ", kToolMax}});
    } else if (strategy == kAdvanced) {
        runRules(c, {{C::r3(rTargetTorque), t, 0x100, 414, 0, "Target Torque: ", kToolMax},
                     {C::r3(getRAbortTorque()), t11, 0x100, 401, 0, "Abort Torque: ", kToolMax}});
    }
    runRules(c, {{C::r3(rMinSelfTap1), C::r3(rMaxSelfTap1), 0x1, 529, 8, "Min SelfTap1: ", "  > Max SelfTap1: "},
                 {C::r3(rMinSelfTap1), t, 0x1, 529, 0, "Min SelfTap1: ", kToolMax},
                 {C::r3(rMaxSelfTap1), t, 0x1, 525, 0, "Max SelfTap1: ", kToolMax},
                 {C::r1(rMinSelfTapAngle1), C::r1(rMaxSelfTapAngle1), 0x2, 531, 12,
                  "Min SelfTapAngle1: ", "  > Max SelfTapAngle1: "},
                 {C::r3(rSelfTapThreshold1), t, 0x1, 533, 8, "SelfTap Threshold1: ", kToolMax},
                 {C::r3(rMinSelfTap2), C::r3(rMaxSelfTap2), 0x1, 530, 8, "Min SelfTap2: ", "  > Max SelfTap2: "},
                 {C::r3(rMinSelfTap2), t, 0x1, 530, 0, "Min SelfTap2: ", kToolMax},
                 {C::r3(rMaxSelfTap2), t, 0x1, 526, 0, "Max SelfTap2: ", kToolMax},
                 {C::r1(rMinSelfTapAngle2), C::r1(rMaxSelfTapAngle2), 0x2, 532, 12,
                  "Min SelfTapAngle2: ", "  > Max SelfTapAngle2: "},
                 {C::r3(rSelfTapThreshold2), t, 0x1, 534, 0, "SelfTap Threshold2: ", kToolMax}});
    // The listed monitorings only, without a context; the embedded ones are not checked here.
    checkAdditionalMonitorings(tool, spindle, result, report, reportOk, [](MonitoringCondition&) {});
}

ConditionParameter ControlSelfTap::ownParameterById(int32_t id) const
{
    auto& self = const_cast<ControlSelfTap&>(*this);
    if (getStrategyType() == kStandard) {
        switch (id) {
        case 401:
            return StopCondition::ownParameterById(id);
        case 417:
            return ConditionParameter::real(self.rEndAngle);
        case 419:
            return ConditionParameter::real(self.rSelfTapThreshold);
        case 420:
            return ConditionParameter::real(self.rStartAngle);
        default:
            return ConditionParameter::none();
        }
    }
    switch (id) {
    case 400:
    case 401:
        return StopCondition::ownParameterById(id);
    case 414:
        return ConditionParameter::real(self.rTargetTorque);
    case 418:
        return ConditionParameter::real(self.rFadeOutAngle);
    default:
        return ConditionParameter::none();
    }
}

ConditionParameter ControlSelfTap::parameterLookup(int32_t id, bool reading) const
{
    if (id >= 525 && id <= 534 && getStrategyType() == kAdvanced) {
        auto& self = const_cast<ControlSelfTap&>(*this);
        double* const windows[] = {&self.rMaxSelfTap1,      &self.rMaxSelfTap2,      &self.rMaxSelfTapAngle1,
                                   &self.rMaxSelfTapAngle2, &self.rMinSelfTap1,      &self.rMinSelfTap2,
                                   &self.rMinSelfTapAngle1, &self.rMinSelfTapAngle2, &self.rSelfTapThreshold1,
                                   &self.rSelfTapThreshold2};
        return ConditionParameter::real(*windows[id - 525]);
    }
    return StopCondition::parameterLookup(id, reading);
}

bool ControlSelfTap::searchesKind(int32_t kind, bool reading) const
{
    return searchesWithoutRates(kind, reading);
}

void ControlSelfTap::logUnknownParameter(int32_t id, bool writing) const
{
    if (writing && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ControlSelfTap", __LINE__, true, "findAndSet", OMString::format("unable to find %i", id));
}

SERIALIZABLE_TABLE_INSTANCE(ControlSelfTap)
