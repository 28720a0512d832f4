/*
 * Holds the yield-point settings of a step and checks two things: that the abort rates are in
 * order, and that the target plastic angle fits the tool and the angles of the owning stop
 * condition. The owner's embedded angle monitoring supplies one bound and the abort angle in the
 * context the other, so the check needs both the owner link and a current context.
 */
#include "conditions/MonitoringYieldPoint.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

#include <algorithm>

void MonitoringYieldPoint::declareTable(SerializableClassTable<MonitoringYieldPoint>& table)
{
    table.name("MonitoringYieldPoint")
        .numbersWithin(0.0)
        .attribute(1, "rAbortMaxTorqueRate", &MonitoringYieldPoint::rAbortMaxTorqueRate, 0.0)
        .attribute(2, "rAbortMinTorqueRate", &MonitoringYieldPoint::rAbortMinTorqueRate, 0.0)
        .attribute(3, "rTargetPlasticAngle", &MonitoringYieldPoint::rTargetPlasticAngle, 0.0)
        .attribute(4, "rTorqueRateSamplesNb", &MonitoringYieldPoint::rTorqueRateSamplesNb, 16.0)
        .attribute(5, "rYieldRatio", &MonitoringYieldPoint::rYieldRatio, 50.0)
        .attribute(6, "tEnumYieldPointMonitoring", &MonitoringYieldPoint::tEnumYieldPointMonitoring, 2)
        .attribute(7, "tEnumYieldRatio", &MonitoringYieldPoint::tEnumYieldRatio, 0);
}

ConditionParameter MonitoringYieldPoint::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringYieldPoint&>(*this);
    switch (id) {
    case 545:
        return ConditionParameter::real(self.rAbortMaxTorqueRate);
    case 546:
        return ConditionParameter::real(self.rAbortMinTorqueRate);
    case 550:
        return ConditionParameter::real(self.rTargetPlasticAngle);
    // Ids 545, 546 and 548 are also answered by MonitoringTorqueRate. A lookup that meets both
    // objects takes the first usable one, so their order in the list matters.
    case 548:
        return ConditionParameter::real(self.rTorqueRateSamplesNb);
    case 552:
        return ConditionParameter::real(self.rYieldRatio);
    case 553:
        return ConditionParameter::integer(self.tEnumYieldPointMonitoring, 2);
    case 554:
        return ConditionParameter::integer(self.tEnumYieldRatio, 1);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringYieldPoint::setDefault(const ToolParameters&, bool)
{
    rAbortMaxTorqueRate = 0.0;
    rAbortMinTorqueRate = 0.0;
    rTargetPlasticAngle = 0.0;
    rTorqueRateSamplesNb = 16.0;
    // The table declares 50.0 for this field, so applying tool defaults does not give the same
    // state as the declared ones.
    rYieldRatio = 0.0;
    tEnumYieldPointMonitoring = 2;
    tEnumYieldRatio = 0;
}

void MonitoringYieldPoint::check(const ToolParameters& tool, const CycleParameterPerSpindle&, int32_t& result,
                                 CheckReport& report, bool reportOk)
{
    const StopCondition* owner = getItsStopCondition();
    // The owner is dereferenced below for its maximum angle. Without one, the result is marked as
    // unable to run and no value is judged.
    if (owner == nullptr) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            log(Loggable::ERROR, "MonitoringYieldPoint", __LINE__, true, "MonitoringYieldPoint::check",
                "getItsStopCondition is NULL");
        result |= ConditionCheck::kToolCannotRun;
        return;
    }
    ConditionCheck c(*this, "MonitoringYieldPoint", "MonitoringYieldPoint::check", getStepType(), result, report,
                     reportOk);
    const double maxAngle = owner->getItsMonitoringAngle()->getRMaxAngle();
    const double mn = Kelvo3Converter::roundToDecimals(rAbortMinTorqueRate, 4);
    const double mx = Kelvo3Converter::roundToDecimals(rAbortMaxTorqueRate, 4);
    // Comparing rounded values keeps differences beyond the fourth decimal from warning: 5.00004
    // against 5.00001 compares as equal.
    if (mn > mx) {
        c.log(Loggable::WARNING,
              OMString::format("Min TorqueRate: %.10g > MaxTorqueRate: %.10g", mn, rAbortMaxTorqueRate));
        c.add(0x1, 546, 13, -1.0, -1.0);
    }
    const double limit = ConditionCheck::valueLimit(tool);
    // The stricter of the two angles becomes the recommended ceiling. With a maximum angle of 90
    // and an abort angle of 60, a target of 70 draws the warning, though it may still be within
    // the tool's mandatory limit.
    const double w = std::min(maxAngle, getRCtxAbortAngle());
    c.run({"rTargetPlasticAngle: ", 431, rTargetPlasticAngle, 1, 0.0, limit},
          {CheckTest::above(limit, 0x100, 0.0, limit), CheckTest::above(w, 0x1, 0.0, w),
           CheckTest::below(0.0, 0x100, 0.0, limit)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringYieldPoint)
