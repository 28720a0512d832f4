/*
 * Reduces a tightening step or a whole result to the one report, torque and angle shown for a
 * spindle. The step constructor picks the sensor pair; the result constructor looks up the
 * spindle's records by the kind of the action result and goes through the step constructor for a
 * tightening. The numbers are copied at construction, so later changes to the result do not show
 * here.
 */
#include "results/DisplayableResult.h"

#include "results/LooseningResult.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/TighteningResult.h"

DisplayableResult::DisplayableResult(int32_t report, double torque, double angle)
    : iReport(report), rDisplayTorque(torque), rDisplayAngle(angle)
{
}

DisplayableResult::DisplayableResult(const TighteningStepResultBySpindle& stepResult)
    : iReport(stepResult.getTighteningReportStatus()), rDisplayTorque(0.0), rDisplayAngle(0.0)
{
    // Shown second sensor: the pair that did not control the step; otherwise the controlling pair.
    const SpindleActionResult& values = stepResult.getItsSpindleActionResult();
    const bool showOther = values.getTEnumSecondSensorMode() == SECOND_SENSOR_MODE_DISPLAY;
    rDisplayTorque = showOther ? values.getOtherSensorTorque() : values.getControlSensorTorque();
    rDisplayAngle = showOther ? values.getOtherSensorAngle() : values.getControlSensorAngle();
}

DisplayableResult::DisplayableResult(const Result& result, uint32_t spindleId)
    : iReport(0), rDisplayTorque(0.0), rDisplayAngle(0.0)
{
    if (const TighteningResult* tightening = result.getTighteningResult()) {
        const TighteningStepResultBySpindle* last = tightening->findItsLastExecutedStepResultBySpindle(spindleId);
        const TighteningResultBySpindle* spindle = tightening->findItsTighteningResultBySpindle(spindleId);
        // Both records are needed: when either is absent the zeros from the initializer list stay,
        // so no torque appears without its report.
        if (last != nullptr && spindle != nullptr) {
            // The temporary applies the sensor rule of the step constructor. Its own report is
            // dropped, because the report shown is the spindle's and not the step's.
            const DisplayableResult values(*last);
            iReport = spindle->getTReport();
            rDisplayTorque = values.rDisplayTorque;
            rDisplayAngle = values.rDisplayAngle;
        }
    } else if (const LooseningResult* loosening = result.getLooseningResult()) {
        // Loosening records hold a signed spindle id, hence the cast.
        const LooseningResultBySpindle* spindle = loosening->findItsLooseningResultBySpindle(
            static_cast<int32_t>(spindleId));
        if (spindle != nullptr) {
            const RunReverseReport& report = spindle->getItsRunReverseReport();
            iReport = report.getBRunReverseDone() ? 1 : 0;
            rDisplayTorque = report.getRTorque();
            rDisplayAngle = report.getRAngle();
        }
    }
}
