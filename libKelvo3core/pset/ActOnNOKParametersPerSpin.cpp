/*
 * Holds, validates and applies the NOK settings of one spindle. The table gives each attribute its
 * number and default, check tests the loosening values against limits taken from the tool, and
 * isSpindleResultOk judges a spindle result by the chosen criteria. The last two are independent:
 * judging a result does not look at the loosening values.
 */
#include "pset/ActOnNOKParametersPerSpin.h"

#include "conditions/ConditionCheck.h"
#include "results/SpindleActionResult.h"
#include "toolparams/ToolParameters.h"

namespace {
// Trend values of a step result.
const int32_t kTrendLow = 1;
// The criteria test for equality with these two values, so a trend of any other value never makes
// the spindle NOK.
const int32_t kTrendHigh = 3;
} // namespace

void ActOnNOKParametersPerSpin::declareTable(SerializableClassTable<ActOnNOKParametersPerSpin>& table)
{
    typedef ActOnNOKParametersPerSpin C;
    table.name("ActOnNOKParametersPerSpin")
        .attribute(0, "bAngleMax", &C::bAngleMax, false)
        .attribute(1, "bAngleMin", &C::bAngleMin, false)
        .attribute(2, "bStepReport", &C::bStepReport, false)
        .attribute(3, "bTorqueMax", &C::bTorqueMax, false)
        .attribute(4, "bTorqueMin", &C::bTorqueMin, false)
        .attribute(5, "bTorqueRateMax", &C::bTorqueRateMax, false)
        .attribute(6, "bTorqueRateMin", &C::bTorqueRateMin, false)
        .attribute(7, "bYieldPointDetected", &C::bYieldPointDetected, false)
        .attribute(8, "rRunReverseAngle", &C::rRunReverseAngle, 0.0)
        .attribute(9, "rRunReverseSpeed", &C::rRunReverseSpeed, 0.0)
        .attribute(10, "rRunReverseTransitionTime", &C::rRunReverseTransitionTime, 0.4)
        .attribute(11, "tEnumRunReverseRotationDirection", &C::tEnumRunReverseRotationDirection, kCounterClockwise)
        .attribute(12, "uiSpindleNumber", &C::uiSpindleNumber, 0u);
}

int32_t ActOnNOKParametersPerSpin::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    // The checker is given result and adds its finding codes there; this method only starts it at
    // 0 and returns it.
    ConditionCheck c(*this, "ActOnNOKParametersPerSpin", "check", -1, result, report, reportOk);

    const double angleMax = ConditionCheck::valueLimit(tool);
    c.run({"RotationAngle : ", 201, rRunReverseAngle, 1, 0.0, angleMax},
          {CheckTest::above(angleMax, ConditionCheck::kAngleError, 0.0, angleMax),
           CheckTest::below(0.0, ConditionCheck::kAngleError, 0.0, angleMax)});

    // The upper limit comes from the tool, so the same speed can pass for one tool and fail for
    // another.
    const double speedMax = tool.getToolMaximumSpeed();
    c.run({"Speed : ", 204, rRunReverseSpeed, 2, 0.01, speedMax},
          {CheckTest::above(speedMax, ConditionCheck::kSpeedError, 0.01, speedMax),
           CheckTest::below(0.01, ConditionCheck::kSpeedError, 0.01, speedMax)});

    // A transition time of 150 exceeds the limit of a battery tool; for another tool it is under
    // 600 and only meets the warning that starts at 2.
    const double timeMax = tool.isBatteryTool() ? 99.0 : 600.0;
    c.run({"TransitionTime : ", 205, rRunReverseTransitionTime, 3, 0.05, timeMax},
          {CheckTest::above(timeMax, ConditionCheck::kTimeError, 0.05, timeMax),
           CheckTest::atLeast(2.0, ConditionCheck::kTimeWarning, 0.2, 2.0, " should be <= "),
           CheckTest::below(0.05, ConditionCheck::kTimeError, 0.05, timeMax),
           CheckTest::atMost(0.2, ConditionCheck::kTimeWarning, 0.2, 2.0, " should be >= ")});
    return result;
}

bool ActOnNOKParametersPerSpin::isSpindleResultOk(bool stepResultOk, const SpindleActionResult& result) const
{
    const SpindleActionTrend& trend = result.getItsSpindleActionTrend();
    // Without bStepReport the step result is ignored, so a failed step can still leave the spindle
    // OK.
    bool ok = bStepReport ? stepResultOk : true;
    // Each row pairs a flag with the trend it watches and the value that counts as NOK; a new
    // criterion needs only a new row.
    const struct {
        bool chosen;
        int32_t trend;
        int32_t nok;
    } criteria[] = {
        {bTorqueMin, trend.getTEnumTorqueTrend(), kTrendLow},
        {bTorqueMax, trend.getTEnumTorqueTrend(), kTrendHigh},
        {bAngleMin, trend.getTEnumAngleTrend(), kTrendLow},
        {bAngleMax, trend.getTEnumAngleTrend(), kTrendHigh},
        {bTorqueRateMin, trend.getTEnumTorqueRateTrend(), kTrendLow},
        {bTorqueRateMax, trend.getTEnumTorqueRateTrend(), kTrendHigh},
    };
    for (const auto& criterion : criteria) {
        // With only bTorqueMin chosen, a torque trend of 1 makes the spindle NOK and a trend of 3
        // does not. A later row can never turn the result back to OK.
        if (criterion.chosen && criterion.trend == criterion.nok)
            ok = false;
    }
    return ok;
}

SERIALIZABLE_TABLE_INSTANCE(ActOnNOKParametersPerSpin)
