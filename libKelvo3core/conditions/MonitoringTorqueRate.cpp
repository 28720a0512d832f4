/*
 * Holds the torque-rate settings of a step and judges them against a limit derived from the tool's
 * raw torque unit. The owner's kind decides how much is checked: kind 10 skips the two rate limits
 * and kind 9 stops before the threshold, while the sample count is judged for both. Values are
 * also judged against each other, the two rates mutually and the back angle against the sample
 * count. A winch tool is refused before any value is looked at.
 */
#include "conditions/MonitoringTorqueRate.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void MonitoringTorqueRate::declareTable(SerializableClassTable<MonitoringTorqueRate>& table)
{
    table.name("MonitoringTorqueRate")
        .numbersWithin(0.0)
        .attribute(1, "rAbortMaxTorqueRate", &MonitoringTorqueRate::rAbortMaxTorqueRate, 0.0)
        .attribute(2, "rAbortMinTorqueRate", &MonitoringTorqueRate::rAbortMinTorqueRate, 0.0)
        .attribute(3, "uiTorqueRateSamplesNb", &MonitoringTorqueRate::uiTorqueRateSamplesNb, 16u)
        .attribute(4, "rTorqueRateThreshold", &MonitoringTorqueRate::rTorqueRateThreshold, 0.0)
        .attribute(5, "bBackwardTorqueRate", &MonitoringTorqueRate::bBackwardTorqueRate, false)
        .attribute(6, "uiTorqueRateBackAngle", &MonitoringTorqueRate::uiTorqueRateBackAngle, 60u);
}

ConditionParameter MonitoringTorqueRate::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringTorqueRate&>(*this);
    switch (id) {
    case 545:
        return ConditionParameter::real(self.rAbortMaxTorqueRate);
    case 546:
        return ConditionParameter::real(self.rAbortMinTorqueRate);
    case 548:
        return ConditionParameter::unsignedInteger(self.uiTorqueRateSamplesNb);
    case 562:
        return ConditionParameter::real(self.rTorqueRateThreshold);
    case 567:
        return ConditionParameter::boolean(self.bBackwardTorqueRate);
    case 568:
        return ConditionParameter::unsignedInteger(self.uiTorqueRateBackAngle);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringTorqueRate::setDefault(const ToolParameters& tool, bool)
{
    rAbortMaxTorqueRate = 0.0;
    rAbortMinTorqueRate = 0.0;
    uiTorqueRateSamplesNb = 16;
    // Only kind 10 starts with a threshold, five percent of the tool maximum: 2.0 for a 40.0 tool.
    rTorqueRateThreshold = getStopConditionType() == 10 ? 0.05 * tool.getToolMaximumTorque() : 0.0;
    bBackwardTorqueRate = false;
    uiTorqueRateBackAngle = 60;
}

// A larger raw unit gives a smaller limit: u 1 yields about 32768.5, u 1000 about 32.77. Zero is
// handled first because it would make the divisor zero.
double MonitoringTorqueRate::torqueRateLimitForRawUnit(uint32_t u)
{
    if (u == 0)
        return std::numeric_limits<double>::infinity();
    // The cast has to apply to u before the multiplication; widening the finished product would be
    // too late. For u 65538 the product is 4295032830, already beyond 32 bits.
    const uint64_t product = static_cast<uint64_t>(u) * 65535u;
    return 2147483647.0 / static_cast<double>(product);
}

double MonitoringTorqueRate::getTorqueRateLimit(const ToolParameters& tool)
{
    return torqueRateLimitForRawUnit(tool.getVELUTorqueAsUInt(1.0));
}

void MonitoringTorqueRate::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                 CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "MonitoringTorqueRate", "check", getStepType(), result, report, reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Option not authorized for ZARKO tool");
        return;
    }
    const int32_t kind = getStopConditionType();
    // The permitted range is symmetric about zero, so negative rates are accepted down to the
    // negated limit.
    if (kind != 10) {
        const double limit = getTorqueRateLimit(tool);
        const double rp = Kelvo3Converter::roundToDecimals(limit, 4);
        const double rn = Kelvo3Converter::roundToDecimals(-limit, 4);
        const double lo = Kelvo3Converter::roundToDecimals(rAbortMinTorqueRate, 4);
        const double hi = Kelvo3Converter::roundToDecimals(rAbortMaxTorqueRate, 4);
        // The last test compares with the other rate and only warns. With a minimum of 5.0 and a
        // maximum of 3.0, this entry finds the maximum too low and the next one finds the minimum
        // too high.
        c.run({"Max TorqueRate: ", 545, rAbortMaxTorqueRate, 4, rn, rp},
              {CheckTest::above(rp, 0x100, rn, rp), CheckTest::below(rn, 0x100, rn, rp),
               CheckTest::below(lo, 0x1, lo, rp)});
        c.run({"Min TorqueRate: ", 546, rAbortMinTorqueRate, 4, rn, rp},
              {CheckTest::above(rp, 0x100, rn, rp), CheckTest::below(rn, 0x100, rn, rp),
               CheckTest::above(hi, 0x1, rn, hi)});
    }
    const double samples = uiTorqueRateSamplesNb;
    c.run({"TorqueRateSamplesNb: ", 548, samples, 0, 1.0, 999.0},
          {CheckTest::above(999.0, 0x100, 1.0, 999.0), CheckTest::below(1.0, 0x100, 1.0, 999.0)});
    if (bBackwardTorqueRate) {
        // The sample count serves as the lower bound: with 16 samples a back angle of 10 is too
        // small, while the default 60 fits. The angle is left unjudged when the backward rate is
        // off.
        c.run({"uiTorqueRateBackAngle: ", 568, static_cast<double>(uiTorqueRateBackAngle), 0, samples, 999.0},
              {CheckTest::below(samples, 0x100, samples, 999.0), CheckTest::above(999.0, 0x100, samples, 999.0)});
    }
    if (kind == 9)
        return;
    const double t = std::min(tool.getToolMaximumTorque(),
                              spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    const double a = getRCtxAngleThreshold();
    // The recommended ceiling follows the context threshold when there is one, so 10.0 gives 15.0.
    // With a threshold of zero that product would be zero too, so 0.9 of the tool maximum is used:
    // 45.0 for a 50.0 tool.
    const double w = a != 0.0 ? 1.5 * a : 0.9 * tool.getToolMaximumTorque();
    // The warning entry carries the group's lower bound A, as the group's other entries do.
    c.run({"TorqueRateThreshold: ", 562, rTorqueRateThreshold, 3, a, t},
          {CheckTest::above(t, 0x100, a, t), CheckTest::below(a, 0x100, a, t), CheckTest::above(w, 0x1, a, w)});
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringTorqueRate)
