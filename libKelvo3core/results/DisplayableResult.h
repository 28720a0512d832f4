// DisplayableResult: what a user is shown for one spindle of a result: the report, the torque and the angle,
// chosen by the kind of the action result and, for a step, by the sensor that controlled it.
// Not thread-safe: a plain value.
#pragma once

#include <cstdint>

class Result;
class TighteningStepResultBySpindle;

class DisplayableResult {
public:
    DisplayableResult(int32_t report, double torque, double angle);
    // The step's report status, with the torque and angle of the step's sensor pair (see the sensor rule).
    explicit DisplayableResult(const TighteningStepResultBySpindle& stepResult);
    // By the kind of the result: a tightening shows the spindle's report with the values of its last executed
    // step result, a loosening its run reverse (report 1 when done); anything else report 0, torque 0, angle 0.
    DisplayableResult(const Result& result, uint32_t spindleId);
    virtual ~DisplayableResult() = default;

    int32_t getReport() const { return iReport; }
    double getTorque() const { return rDisplayTorque; }
    double getAngle() const { return rDisplayAngle; }

private:
    int32_t iReport;
    double rDisplayTorque;
    double rDisplayAngle;
};
